#include "error_report.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace forms {

namespace {

bool hasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

void showErrorReport(const QString& title, const RuntimeError& error)
{
    const QString text = QStringLiteral("Помилка виконання %1:\n\n%2").arg(error.number()).arg(error.message());
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title),
                 qUtf8Printable(QString(text).replace(QStringLiteral("\n\n"), QStringLiteral(" "))));
    std::fflush(stderr);
    if (hasDisplay())
        QMessageBox::critical(nullptr, title, text);
}

} // namespace forms
