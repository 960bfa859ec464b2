/*
 * Paints a 134-pixel square button arrow in green or blue. coloursFor picks a palette,
 * arrowOutline builds a seven-point arrow with rounded corners, and drawArrow fills it with a
 * vertical gradient, adds a glow clipped to the shape and a gloss, strokes a dark rim and a faint
 * light inner line, then flattens the transparent picture onto the sea colour.
 */
#include "paint_effects.h"
#include "pictures.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr int kSize = 134;
// The sea behind the button, which the arrow's edge pixels blend into.
const QColor kSeaBehind(58, 138, 200);

struct ArrowColours {
    QColor light;
    QColor middle;
    QColor deep;
    QColor rim;
    QColor glow;
};

ArrowColours coloursFor(ArrowTint tint)
{
    // Any tint other than Green gets the blue palette.
    if (tint == ArrowTint::Green)
        return {QColor(196, 250, 170), QColor(88, 200, 70), QColor(28, 128, 36), QColor(16, 84, 24),
                QColor(170, 255, 140)};
    return {QColor(200, 238, 255), QColor(86, 176, 242), QColor(26, 104, 206), QColor(16, 62, 150),
            QColor(150, 225, 255)};
}

// A closed outline through the points with every corner rounded off.
QPainterPath roundedPolygon(const QPolygonF& points, qreal radius)
{
    QPainterPath path;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        const QPointF previous = points[(i + n - 1) % n];
        const QPointF corner = points[i];
        const QPointF next = points[(i + 1) % n];
        auto towards = [&](QPointF target) {
            const QPointF d = target - corner;
            const qreal length = std::hypot(d.x(), d.y());
            // Steps from the corner towards a neighbour by the radius, capped at half the edge so
            // the curves of two adjacent corners cannot cross; the edge from (72, 42) to (70, 12)
            // is about 30 long, so the full 7 is used.
            return corner + d * (std::min(radius, length / 2) / length);
        };
        if (i == 0)
            path.moveTo(towards(previous));
        else
            path.lineTo(towards(previous));
        // The corner itself is only the control point, so the outline bends past it instead of
        // touching it.
        path.quadTo(corner, towards(next));
    }
    path.closeSubpath();
    return path;
}

QPainterPath arrowOutline()
{
    const qreal mid = 64;
    // With mid 64 the shaft runs from y 42 to 86, the head from y 12 to 116, and the tip sits at x
    // 128.
    const QPolygonF points{
        {8, mid - 22}, {72, mid - 22}, {70, mid - 52}, {128, mid}, {70, mid + 52}, {72, mid + 22}, {8, mid + 22},
    };
    return roundedPolygon(points, 7);
}

} // namespace

QImage drawArrow(ArrowTint tint)
{
    const ArrowColours colours = coloursFor(tint);
    const QPainterPath arrow = arrowOutline();
    const QRectF bounds = arrow.boundingRect();

    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Body: light at the top, deep underneath, a little light bouncing back at the foot.
    QLinearGradient body(0, bounds.top(), 0, bounds.bottom());
    body.setColorAt(0, colours.light);
    body.setColorAt(0.42, colours.middle);
    body.setColorAt(0.8, colours.deep);
    body.setColorAt(1, colours.middle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(arrow);

    // Inner glow rising from the lower edge.
    painter.save();
    // Clipping keeps the glow's circle from spilling outside the arrow; save and restore drop the
    // clip afterwards.
    painter.setClipPath(arrow);
    paintGlow(painter, QPointF(70, bounds.bottom() + 6), 60, colours.glow);
    painter.restore();

    paintGloss(painter, arrow, 1.0);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.rim, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Shifting the outline 1.6 down and intersecting it with the original leaves a highlight line
    // that stays inside the arrow, just under its upper edge.
    painter.drawPath(arrow.translated(0, 1.6).intersected(arrow));
    painter.end();

    return flattenOntoMatte(image, kSeaBehind);
}
