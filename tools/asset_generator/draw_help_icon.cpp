/*
 * Paints a 24-pixel help icon: a radially shaded disc, a bold white question mark over a
 * translucent darker copy that serves as its shadow, a gloss, and a thin dark outline, all
 * flattened onto the help icon backdrop colour.
 */
#include "paint_effects.h"
#include "pictures.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kSize = 24;

} // namespace

QImage drawHelpIcon()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The disc is inset 1.5 on each side, 21 pixels across, so its 1.1-wide outline stays inside
    // the image.
    const QRectF discRect(1.5, 1.5, kSize - 3, kSize - 3);
    QPainterPath disc;
    disc.addEllipse(discRect);

    QRadialGradient body(QPointF(12, 15), 13);
    body.setColorAt(0, QColor(120, 205, 255));
    body.setColorAt(0.7, QColor(50, 150, 235));
    body.setColorAt(1, QColor(24, 96, 196));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(disc);

    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(17);
    QPainterPath mark;
    mark.addText(0, 0, font, "?");
    const QRectF markBounds = mark.boundingRect();
    // The glyph is laid out at the origin, then moved so its bounding box centres on the disc,
    // nudged 0.3 up.
    mark.translate(discRect.center() - markBounds.center() + QPointF(0, -0.3));
    painter.setBrush(QColor(20, 70, 150, 120));
    // The shadow copy is drawn first, offset by (0.6, 0.8), so the white mark drawn next covers
    // all but its lower-right edge.
    painter.drawPath(mark.translated(0.6, 0.8));
    painter.setBrush(Qt::white);
    painter.drawPath(mark);

    paintGloss(painter, disc, 0.75);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(16, 62, 150), 1.1));
    painter.drawEllipse(discRect);
    painter.end();

    return flattenOntoMatte(image, QColor(kHelpIconBackdrop));
}
