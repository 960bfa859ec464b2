/*
 * Painting helpers for generated pictures: a three-round box blur, radial glows, a gloss sheen
 * clipped to a shape, procedural clouds, and a flattening step for one-bit transparency.
 * paintCloud draws its puffs into a private premultiplied layer, blurs that layer with blurImage
 * and then draws it through the caller's painter, so the blur never touches what the caller has
 * already painted. blurImage edits its argument in place. flattenOntoMatte works on its own ARGB32
 * copy and returns it.
 */
#include "paint_effects.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box-blur pass along rows (or columns), on four 8-bit channels at once.
void boxPass(QImage& image, int radius, bool alongRows)
{
    // The image must be in a 32-bit format, because each scan line is read as QRgb values.
    const int length = alongRows ? image.width() : image.height();
    const int lines = alongRows ? image.height() : image.width();
    const int window = 2 * radius + 1;
    // Each line is copied first because the running sum reads pixels ahead of the write position;
    // reading from the image itself would feed already blurred pixels back into the sum.
    std::vector<QRgb> source(static_cast<size_t>(length));
    auto pixel = [&](int line, int i) -> QRgb& {
        const int x = alongRows ? i : line;
        const int y = alongRows ? line : i;
        return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
    };
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i)
            source[static_cast<size_t>(i)] = pixel(line, i);
        // Indices past either end clamp to the edge pixel, so border colours repeat instead of
        // fading in from black; with length 10, at(-2) gives pixel 0 and at(11) gives pixel 9.
        auto at = [&](int i) { return source[static_cast<size_t>(std::clamp(i, 0, length - 1))]; };
        int sum[4] = {0, 0, 0, 0};
        // Primes the sum with the window centred on pixel 0.
        for (int i = -radius; i <= radius; ++i) {
            const QRgb p = at(i);
            sum[0] += qAlpha(p), sum[1] += qRed(p), sum[2] += qGreen(p), sum[3] += qBlue(p);
        }
        // After pixel i is written, the window slides one step: pixel i+radius+1 enters and pixel
        // i-radius leaves, so each output costs the same whatever the radius.
        for (int i = 0; i < length; ++i) {
            // Integer division truncates the mean; qRgba takes alpha last, which is why sum[0]
            // comes at the end.
            pixel(line, i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            const QRgb in = at(i + radius + 1);
            const QRgb out = at(i - radius);
            sum[0] += qAlpha(in) - qAlpha(out);
            sum[1] += qRed(in) - qRed(out);
            sum[2] += qGreen(in) - qGreen(out);
            sum[3] += qBlue(in) - qBlue(out);
        }
    }
}

} // namespace

void blurImage(QImage& image, int radius)
{
    // A radius of zero or less leaves the image untouched.
    if (radius < 1)
        return;
    // Three rows-then-columns rounds: repeated box filters approach a Gaussian, and together they
    // reach 3 * radius pixels on each side.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
}

void paintGlow(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    QRadialGradient gradient(centre, radius);
    QColor edge = colour;
    edge.setAlpha(0);
    QColor middle = colour;
    // The middle stop keeps 35% of the colour's own alpha at 35% of the radius, e.g. alpha 200
    // becomes 70, so the glow drops quickly and then fades to zero at the rim.
    middle.setAlphaF(colour.alphaF() * 0.35);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.35, middle);
    gradient.setColorAt(1, edge);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void paintGloss(QPainter& painter, const QPainterPath& shape, qreal strength)
{
    const QRectF bounds = shape.boundingRect();
    // The gradient runs down from the top of the bounds to their middle and pads with its last
    // stop below that.
    QLinearGradient gradient(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.85 * strength));
    gradient.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.15 * strength));

    // The sheen is an ellipse over the top half whose lower edge curves down, like light on a bulge.
    QPainterPath sheen;
    // The ellipse starts 0.6 heights above the shape and is 1.08 heights tall, so its bottom lies
    // 0.48 of the way down: for a 100-pixel-tall shape the sheen ends 48 pixels below the top.
    const QRectF sheenRect(bounds.left() - bounds.width() * 0.25, bounds.top() - bounds.height() * 0.6,
                           bounds.width() * 1.5, bounds.height() * 1.08);
    sheen.addEllipse(sheenRect);
    painter.save();
    // IntersectClip narrows any clip the caller already set; restore() brings that clip back.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(sheen);
    painter.restore();
}

void paintCloud(QPainter& painter, QRandomGenerator& random, const QRectF& area, const QColor& shade, qreal softness)
{
    // Puffs rise above the area and bulge past its ends; the margin keeps them whole.
    const int margin = static_cast<int>(area.height() + softness * 3) + 2;
    // The softness * 3 part of the margin covers the reach of blurImage's three passes.
    const QRect layerRect = area.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage layer(layerRect.size(), QImage::Format_ARGB32_Premultiplied);
    // A QImage starts with uninitialised pixels, so the layer is cleared first.
    layer.fill(Qt::transparent);
    {
        // The painter lives in its own scope so that it ends before the layer is blurred.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // Translating by the layer's origin lets the drawing below use the caller's coordinates.
        p.translate(-layerRect.topLeft());
        p.setPen(Qt::NoPen);
        const QPointF centre = area.center();
        const qreal rx = area.width() / 2;
        const qreal ry = area.height() / 2;
        // The count is the width divided by a quarter of the height, never below six; a 200 x 40
        // area gives ry = 20 and 200 / 10 = 20 puffs.
        const int puffs = std::max(6, static_cast<int>(area.width() / (ry * 0.5)));
        // Puffs sit higher in the middle of the cloud and flatten towards its ends.
        for (int i = 0; i < puffs; ++i) {
            // t spans about -0.92 to 0.88 of the half-width, and each puff is jittered by up to
            // 0.6 of its slot; with 20 puffs and no jitter, puff 10 sits at t = 0.
            const qreal t = -0.92 + 1.84 * (i + random.bounded(1.0) * 0.6) / puffs;
            // hump is the height of a unit semicircle at t: 1 at the centre and about 0.39 at the
            // ends.
            const qreal hump = std::sqrt(std::max(0.0, 1 - t * t));
            const qreal radius = ry * (0.45 + 0.55 * hump) * (0.8 + random.bounded(0.4));
            // Each centre is lifted from the area's bottom by 0.55 to 1.15 radii, more where hump
            // is large.
            const QPointF puff(centre.x() + t * rx, centre.y() + ry - radius * (0.55 + 0.6 * hump));
            // The highlight sits up and to the left of the centre and reaches 1.3 radii, so the
            // tops come out white and the lower right fades to shade.
            QRadialGradient light(puff - QPointF(radius * 0.2, radius * 0.45), radius * 1.3);
            light.setColorAt(0, Qt::white);
            light.setColorAt(0.55, QColor(250, 252, 255));
            light.setColorAt(1, shade);
            p.setBrush(light);
            p.drawEllipse(puff, radius, radius * 0.92);
        }
        // A flat underside.
        QLinearGradient base(0, centre.y(), 0, area.bottom());
        base.setColorAt(0, QColor(248, 251, 255));
        base.setColorAt(1, shade);
        p.setBrush(base);
        // The rounded base fills the lower half of the area, inset 5% of the width at each side.
        p.drawRoundedRect(QRectF(area.left() + rx * 0.1, centre.y(), area.width() * 0.9, ry), ry * 0.5, ry * 0.5);
    }
    // softness is truncated to whole pixels, so values below 1 leave the layer unblurred.
    blurImage(layer, static_cast<int>(softness));
    painter.drawImage(layerRect.topLeft(), layer);
}

QImage flattenOntoMatte(const QImage& image, const QColor& matte)
{
    // Non-premultiplied ARGB32 gives straight colour values, which the blend below expects.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Alpha 127 is dropped and alpha 128 is kept.
            if (a < 128) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // Straight alpha compositing, rounded to nearest: colour 200 over matte 0 at alpha 128
            // gives (25600 + 127) / 255 = 100.
            auto blend = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            // qRgb sets alpha to 255, so every kept pixel becomes fully opaque.
            line[x] = qRgb(blend(qRed(p), matte.red()), blend(qGreen(p), matte.green()), blend(qBlue(p), matte.blue()));
        }
    }
    return out;
}
