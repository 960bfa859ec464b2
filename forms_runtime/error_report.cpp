#include "error_report.h"

#include <QGuiApplication>
#include <cstdio>

namespace forms {

namespace {

bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString reportText(const RuntimeError& error, const QString& paragraphBreak)
{
    return QStringLiteral("Помилка виконання %1:%2%3").arg(error.number()).arg(paragraphBreak, error.message());
}

// A line breaks only where the text lets it, and a path (or one long folder
// name) may not let it for wider than the box: a zero-width space after each
// separator and within any long run of characters lets it wrap.
QString withLineBreaks(const QString& text)
{
    static constexpr int longestRun = 40;
    static const QChar zeroWidthSpace(0x200B);
    QString wrapped;
    int run = 0;
    for (const QChar ch : text) {
        wrapped += ch;
        run = ch.isSpace() ? 0 : run + 1;
        const bool separator = ch == QLatin1Char('/') || ch == QLatin1Char('\\');
        if ((separator || run >= longestRun) && !ch.isHighSurrogate()) {
            wrapped += zeroWidthSpace;
            run = 0;
        }
    }
    return wrapped;
}

} // namespace

std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& title, const RuntimeError& error)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title,
                                             withLineBreaks(reportText(error, QStringLiteral("\n\n"))));
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showErrorReport(const QString& title, const RuntimeError& error)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(reportText(error, QStringLiteral(" "))));
    std::fflush(stderr);
    if (hasDisplay())
        makeErrorReportBox(title, error)->exec();
}

} // namespace forms
