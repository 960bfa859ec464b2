/*
 * Builds annotation shapes as painter paths (lines of text, bars and arrows) and paints any of
 * them in one fixed style. arrow is a bar united with a triangular head. Callers can unite several
 * marks into one path before painting, so the overlaps show no outline. paint strokes the dark
 * outline first, then fills red over it.
 */
#include "red_marks.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QStringList>

namespace red_marks {

namespace {

const QColor kFill(230, 0, 0);
const QColor kOutline(70, 0, 0);
constexpr double kOutlineWidth = 2.0;
constexpr int kLetterSize = 18; // pixels
constexpr double kShaftWidth = 3.5;
constexpr double kHeadLength = 11;
constexpr double kHeadWidth = 12;

QFont letterFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kLetterSize);
    font.setBold(true);
    return font;
}

// The unit vector pointing from `from` to `to`.
QPointF direction(QPointF from, QPointF to)
{
    const QLineF unit = QLineF(from, to).unitVector();
    return unit.p2() - unit.p1();
}

} // namespace

QPainterPath words(const QStringList& lines, QPointF topLeft)
{
    const QFont font = letterFont();
    const QFontMetricsF metrics(font);
    QPainterPath path;
    // The first baseline sits one ascent below topLeft, making topLeft the top of the text; each
    // later line moves down by the font's line spacing.
    QPointF baseline = topLeft + QPointF(0, metrics.ascent());
    for (const QString& line : lines) {
        path.addText(baseline, font, line);
        baseline.ry() += metrics.lineSpacing();
    }
    return path;
}

QPainterPath arrow(QPointF from, QPointF to)
{
    const QPointF forward = direction(from, to);
    // side is forward turned a quarter turn and scaled only where it is used.
    const QPointF side(-forward.y(), forward.x());
    // The head's base lies kHeadLength back from the tip; an arrow pointing right to (100, 50)
    // gets base corners at (89, 56) and (89, 44).
    const QPointF headBase = to - forward * kHeadLength;

    QPainterPath head;
    head.moveTo(to);
    head.lineTo(headBase + side * (kHeadWidth / 2));
    head.lineTo(headBase - side * (kHeadWidth / 2));
    head.closeSubpath();
    // The shaft reaches a pixel into the head, so no seam shows between them.
    return bar(from, headBase + forward).united(head);
}

QPainterPath bar(QPointF from, QPointF to)
{
    const QPointF forward = direction(from, to);
    // The bar is a rectangle of width kShaftWidth, centred on the line from `from` to `to`.
    const QPointF side = QPointF(-forward.y(), forward.x()) * (kShaftWidth / 2);
    QPainterPath path;
    path.moveTo(from + side);
    path.lineTo(to + side);
    path.lineTo(to - side);
    path.lineTo(from - side);
    path.closeSubpath();
    return path;
}

void paint(QPainter& painter, const QPainterPath& mark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is stroked first so the fill covers its inner half.
    painter.strokePath(mark, QPen(kOutline, kOutlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(mark, kFill);
    painter.restore();
}

} // namespace red_marks
