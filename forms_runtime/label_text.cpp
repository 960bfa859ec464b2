#include "label_text.h"

#include <QPainter>
#include <QTextLayout>
#include <limits>

namespace forms {

namespace {

QString withLineSeparators(QString text)
{
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Lays out the lines of `layout` that begin less than `height` pixels below
// the top, a full line height apart, each baseline the font's ascent below
// its line's top. Returns their number.
int layOutLines(QTextLayout& layout, int width, int height, const StandInFont& font, Alignment alignment)
{
    QTextOption option(alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // A line is made only once it is known to begin inside the box: Qt lays
    // out a line that is made but not placed as all the rest of the text.
    int lines = 0;
    for (int top = 0; top < height; top += font.lineHeight(), ++lines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top + font.ascent - line.ascent()));
    }
    layout.endLayout();
    return lines;
}

} // namespace

void drawLabelText(QPainter& painter, const QRect& box, const QString& text, const StandInFont& font,
                   Alignment alignment)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(withLineSeparators(text), font.font);
    layOutLines(layout, box.width(), box.height(), font, alignment);
    // A bold face without bold stems is widened by drawing it again, a pixel
    // further right each time.
    for (int dx = 0; dx <= font.emboldening; ++dx)
        layout.draw(&painter, box.topLeft() + QPointF(dx, 0));
}

int labelLineCount(const QString& text, int width, const StandInFont& font)
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(withLineSeparators(text), font.font);
    return layOutLines(layout, width, std::numeric_limits<int>::max() / 2, font, Alignment::Left);
}

} // namespace forms
