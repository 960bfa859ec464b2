/*
 * Paints a lighthouse seascape with translucent text panels into a fixed-size image, and can turn
 * such a picture into a blue-tinted grey. drawTestBackground runs the paint helpers back to front
 * on one antialiased painter, so the lamp, digits and panels cover what lies below them. One
 * generator with a constant seed is passed to every helper that scatters shapes, so the picture
 * repeats exactly from run to run as long as the call order and the number of draws per helper
 * stay the same. Glows, halos and shadows are drawn on full-canvas transparent layers, blurred
 * with blurImage and composited at the origin.
 */
#include "paint_effects.h"
#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace {

// Every full-size layer below is allocated at this size, so drawing it at (0, 0) lines it up with
// the canvas.
constexpr int kWidth = 676;
constexpr int kHeight = 491;
// The sky fills the canvas above this y and the sea fills it below.
constexpr qreal kHorizon = 300;
// Changing the seed, or the order or number of random draws, moves every cloud, ripple and digit.
constexpr quint32 kSeed = 20240415;

// The lighthouse: the centre line of its tower, the foot of the tower and the lamp.
constexpr qreal kTowerX = 648;
// The foot lies at 306, just under the horizon at 300, so the islet and the reflection sit on the
// water.
constexpr qreal kTowerFoot = 306;
constexpr qreal kTowerTop = 134;
const QPointF kLamp(kTowerX, 110);

// Translucent panels behind the text: question, first answers, score block.
const QRectF kQuestionBand(60, 70, 360, 70);
// The answer panel starts at y 140, where the question band (70 + 70) ends, so the two unite into
// one card running from y 70 to 255.
const QRectF kAnswerPanel(60, 140, 360, 115);
const QRectF kScorePanel(520, 85, 115, 230);

void paintSky(QPainter& painter)
{
    // The gradient runs vertically from the top of the canvas to the horizon, matching the
    // rectangle it fills.
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor(16, 64, 170));
    sky.setColorAt(0.4, QColor(38, 112, 210));
    sky.setColorAt(0.78, QColor(112, 178, 238));
    sky.setColorAt(1, QColor(206, 234, 252));
    painter.fillRect(QRectF(0, 0, kWidth, kHorizon), sky);
    // The sky brightens around the lamp.
    paintGlow(painter, kLamp, 260, QColor(150, 210, 255, 120));
}

// Clouds are painted after the sea. The low bank (for example y 246 to 308) then overlaps the
// horizon at 300 instead of being hidden by the water.
void paintClouds(QPainter& painter, QRandomGenerator& random)
{
    const QColor shade(176, 204, 232);
    paintCloud(painter, random, QRectF(96, 160, 150, 44), shade, 3);
    paintCloud(painter, random, QRectF(300, 196, 190, 40), shade, 3);
    paintCloud(painter, random, QRectF(440, 150, 110, 32), shade, 3);
    // A low bank of clouds resting on the horizon.
    paintCloud(painter, random, QRectF(-40, 246, 250, 62), shade, 4);
    paintCloud(painter, random, QRectF(170, 258, 230, 50), shade, 4);
    paintCloud(painter, random, QRectF(360, 252, 240, 56), shade, 4);
}

// The ripple and reflection loops draw from the shared generator, so their draw counts fix what
// the clouds and digits receive later.
void paintSea(QPainter& painter, QRandomGenerator& random)
{
    QLinearGradient sea(0, kHorizon, 0, kHeight);
    sea.setColorAt(0, QColor(126, 198, 230));
    sea.setColorAt(0.35, QColor(70, 156, 214));
    sea.setColorAt(1, QColor(40, 118, 196));
    painter.fillRect(QRectF(0, kHorizon, kWidth, kHeight - kHorizon), sea);

    // Calm water: thin light ripples, shorter and denser towards the horizon.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        // Raising a uniform value to the power 1.6 pushes it towards 0, so most ripples land near
        // the horizon. For example, 0.5 becomes about 0.33, which gives y ≈ 300 + 3 + 0.33 × 191 ≈
        // 366.
        const qreal depth = std::pow(random.bounded(1.0), 1.6);
        const qreal y = kHorizon + 3 + depth * (kHeight - kHorizon);
        // Ripples near the horizon are about 8 px long; at full depth they reach 8 + 60 × 1.5 = 98
        // px.
        const qreal length = 8 + depth * 60 * (0.5 + random.bounded(1.0));
        // x runs from -20 to 696, so ripples may begin off the left edge or run past the right
        // one.
        const qreal x = random.bounded(kWidth + 40.0) - 20;
        painter.setBrush(QColor(235, 248, 255, 30 + random.bounded(60)));
        painter.drawEllipse(QRectF(x, y, length, 1 + depth * 2));
    }
    // Long low swells.
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        // The i × i spacing widens the gaps towards the viewer, from y 314 for i = 0 to about 468
        // for i = 8.
        const qreal y = kHorizon + 14 + i * i * 2.4;
        QPainterPath swell;
        swell.moveTo(-10, y);
        // Wavelength and height grow with i, from divisor 30 and amplitude 0.6 at i = 0 to divisor
        // 78 and amplitude 3.4 at i = 8. Adding i to the phase keeps neighbouring swells out of
        // step.
        for (qreal x = -10; x <= kWidth + 10; x += 8)
            swell.lineTo(x, y + std::sin(x / (30 + i * 6) + i) * (0.6 + i * 0.35));
        painter.setPen(QPen(QColor(20, 80, 160, 34), 1 + i * 0.5));
        painter.drawPath(swell);
    }
    // Without this reset, the last swell's pen would outline the reflection ellipses.
    painter.setPen(Qt::NoPen);
    // The lighthouse's broken reflection below the islet.
    for (int i = 0; i < 14; ++i) {
        // Rows run from y 336 to 414, starting just below the rock's lowest point at foot + 28.
        const qreal y = kTowerFoot + 30 + i * 6;
        const qreal half = 16 - i * 0.7 + random.bounded(5.0);
        // The pattern i % 4 < 2 gives two red rows, then two white, echoing the tower's bands.
        // Alpha falls by 4 per row, so row 13 of the red is down to 18.
        painter.setBrush(i % 4 < 2 ? QColor(230, 80, 80, 70 - i * 4) : QColor(255, 255, 255, 80 - i * 4));
        // Each row is jittered up to 3 px either side of the tower line, which breaks up the
        // reflection.
        painter.drawEllipse(QRectF(kTowerX - half + random.bounded(6.0) - 3, y, 2 * half, 3));
    }
}

void paintIslet(QPainter& painter)
{
    QPainterPath rock;
    // The rock runs from x 584 to 684, past the canvas edge at 676, so it leaves the picture on
    // the right.
    rock.moveTo(584, kTowerFoot + 26);
    rock.cubicTo(590, kTowerFoot + 4, 604, kTowerFoot - 6, 618, kTowerFoot - 6);
    rock.cubicTo(630, kTowerFoot - 12, 656, kTowerFoot - 12, 666, kTowerFoot - 4);
    rock.cubicTo(676, kTowerFoot, 684, kTowerFoot + 14, 684, kTowerFoot + 28);
    rock.closeSubpath();
    QLinearGradient stone(0, kTowerFoot - 12, 0, kTowerFoot + 28);
    stone.setColorAt(0, QColor(150, 138, 128));
    stone.setColorAt(0.5, QColor(96, 88, 86));
    stone.setColorAt(1, QColor(58, 58, 66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(stone);
    painter.drawPath(rock);
    // Boulders with lit tops.
    const QRectF boulders[] = {{590, 310, 30, 18}, {606, 300, 28, 20}, {652, 298, 26, 18}, {662, 308, 22, 16}};
    for (const QRectF& boulder : boulders) {
        // The gradient centre is shifted up and left by (4, 6), so each boulder is lightest at its
        // upper left.
        QRadialGradient lit(boulder.center() - QPointF(4, 6), boulder.width() * 0.7);
        lit.setColorAt(0, QColor(176, 164, 150));
        lit.setColorAt(1, QColor(84, 78, 78));
        painter.setBrush(lit);
        painter.drawEllipse(boulder);
    }
    // Foam where the sea touches the rock.
    painter.setBrush(QColor(255, 255, 255, 170));
    // The foam band covers foot + 22 to foot + 30, where the rock's base meets the sea.
    painter.drawEllipse(QRectF(578, kTowerFoot + 22, 110, 8));
}

void paintTower(QPainter& painter)
{
    // The tower is a trapezoid, 40 px wide at the foot and 24 px at the top.
    const qreal footHalf = 20;
    const qreal topHalf = 12;
    QPainterPath tower;
    tower.moveTo(kTowerX - footHalf, kTowerFoot);
    tower.lineTo(kTowerX - topHalf, kTowerTop);
    tower.lineTo(kTowerX + topHalf, kTowerTop);
    tower.lineTo(kTowerX + footHalf, kTowerFoot);
    tower.closeSubpath();

    // Bands and shading are filled as plain rectangles and trimmed to the tapered outline by the
    // clip. restore drops the clip before the gallery, which lies outside the tower.
    painter.save();
    painter.setClipPath(tower);
    const int bands = 6;
    // (306 − 134) / 6 ≈ 28.67 px per band. Band 0, at the top, is red; band 5, at the foot, is
    // white.
    const qreal bandHeight = (kTowerFoot - kTowerTop) / bands;
    for (int i = 0; i < bands; ++i) {
        const QColor colour = i % 2 == 0 ? QColor(214, 40, 40) : QColor(250, 250, 250);
        // Each band overlaps the next by half a pixel, so no gap shows at the fractional band
        // edges.
        painter.fillRect(QRectF(kTowerX - footHalf, kTowerTop + i * bandHeight, 2 * footHalf, bandHeight + 0.5),
                         colour);
    }
    // Round shading: lit from the left, shadowed on the right.
    QLinearGradient round(kTowerX - footHalf, 0, kTowerX + footHalf, 0);
    round.setColorAt(0, QColor(0, 0, 0, 50));
    round.setColorAt(0.3, QColor(255, 255, 255, 70));
    round.setColorAt(0.55, QColor(0, 0, 0, 0));
    round.setColorAt(1, QColor(0, 0, 40, 110));
    // The fill covers the whole bounding rectangle; the clip keeps it on the tower.
    painter.fillRect(tower.boundingRect(), round);
    painter.restore();

    // Gallery, lantern room and dome.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 50, 62));
    painter.drawRect(QRectF(kTowerX - 18, kTowerTop - 6, 36, 6));
    painter.setPen(QPen(QColor(50, 50, 62), 1.2));
    // Posts stand every 4.25 px from −17 to +17, which gives nine railing posts.
    for (qreal x = kTowerX - 17; x <= kTowerX + 17; x += 4.25)
        painter.drawLine(QPointF(x, kTowerTop - 6), QPointF(x, kTowerTop - 14));
    painter.drawLine(QPointF(kTowerX - 18, kTowerTop - 14), QPointF(kTowerX + 18, kTowerTop - 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 250, 255));
    // The lantern room spans from 10 px above the lamp (y 100) down to the gallery top (y 128).
    painter.drawRect(QRectF(kTowerX - 10, kLamp.y() - 10, 20, kTowerTop - 6 - (kLamp.y() - 10)));
    QPainterPath dome;
    dome.moveTo(kTowerX - 14, kLamp.y() - 10);
    dome.quadTo(kTowerX, kLamp.y() - 30, kTowerX + 14, kLamp.y() - 10);
    dome.closeSubpath();
    QLinearGradient domeShade(kTowerX - 14, 0, kTowerX + 14, 0);
    domeShade.setColorAt(0, QColor(236, 70, 60));
    domeShade.setColorAt(1, QColor(150, 20, 24));
    painter.setBrush(domeShade);
    painter.drawPath(dome);
    painter.setBrush(QColor(60, 60, 70));
    painter.drawEllipse(QPointF(kTowerX, kLamp.y() - 22), 2, 2);
}

// The lamp: a white starburst wrapped in glowing blue rings and swirls.
void paintLamp(QPainter& painter)
{
    // The swirls are stroked here, then blurred, so they can glow without blurring the rest of the
    // canvas.
    QImage glowLayer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    glowLayer.fill(Qt::transparent);
    QPainterPath swirls;
    // The rings are flat ellipses, 40 × 11 and 66 × 18, centred on the lamp.
    for (int ring = 0; ring < 2; ++ring)
        swirls.addEllipse(kLamp, 40 + ring * 26, 11 + ring * 7);
    // Two spirals winding out of the lamp.
    for (int arm = 0; arm < 2; ++arm) {
        QPainterPath spiral;
        for (int step = 0; step <= 120; ++step) {
            const qreal t = step / 120.0;
            // Arm 1 starts half a turn after arm 0, and each arm sweeps 1.7π. The radius grows
            // from 10 to 76, and y is squashed to 0.42, matching the flattened rings.
            const qreal angle = arm * std::numbers::pi + t * 1.7 * std::numbers::pi;
            const qreal radius = 10 + t * 66;
            const QPointF point(kLamp.x() + std::cos(angle) * radius, kLamp.y() + std::sin(angle) * radius * 0.42);
            if (step == 0)
                spiral.moveTo(point);
            else
                spiral.lineTo(point);
        }
        swirls.addPath(spiral);
    }
    {
        // The inner scope ends this painter before blurImage works on the layer.
        QPainter glow(&glowLayer);
        glow.setRenderHint(QPainter::Antialiasing);
        glow.setPen(QPen(QColor(60, 170, 255), 6, Qt::SolidLine, Qt::RoundCap));
        glow.drawPath(swirls);
    }
    blurImage(glowLayer, 3);
    painter.drawImage(0, 0, glowLayer);
    // Compositing the same blurred layer twice strengthens the glow.
    painter.drawImage(0, 0, glowLayer);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(210, 244, 255, 220), 1.3, Qt::SolidLine, Qt::RoundCap));
    // A thin bright stroke over the blur keeps the swirl lines sharp.
    painter.drawPath(swirls);

    paintGlow(painter, kLamp, 80, QColor(140, 210, 255, 110));
    // Rays of the starburst, long and short in turn.
    painter.setPen(Qt::NoPen);
    for (int ray = 0; ray < 16; ++ray) {
        // Sixteen rays stand π/8 apart, offset by π/16 so none lies exactly on an axis. Even rays
        // are 64 px long and odd ones 32.
        const qreal angle = ray * std::numbers::pi / 8 + std::numbers::pi / 16;
        const qreal length = ray % 2 == 0 ? 64 : 32;
        const QPointF tip = kLamp + QPointF(std::cos(angle), std::sin(angle)) * length;
        // The unit normal is scaled to 2.2, so each ray is a triangle with a 4.4 px base at the
        // lamp.
        const QPointF side = QPointF(-std::sin(angle), std::cos(angle)) * 2.2;
        QLinearGradient fade(kLamp, tip);
        fade.setColorAt(0, QColor(255, 255, 255, 240));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(fade);
        painter.drawPolygon(QPolygonF{kLamp + side, tip, kLamp - side});
    }
    // The white glow and dot are drawn last, so the core sits above the rays and swirls.
    paintGlow(painter, kLamp, 16, Qt::white);
    painter.setBrush(Qt::white);
    painter.drawEllipse(kLamp, 4, 4);
}

// White ones and noughts drifting in a loose stream across the upper middle.
void paintBinaryDigits(QPainter& painter, QRandomGenerator& random)
{
    QFont font("DejaVu Sans Mono");
    font.setBold(true);
    QImage haloLayer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    haloLayer.fill(Qt::transparent);
    QPainter halo(&haloLayer);
    halo.setRenderHint(QPainter::Antialiasing);
    struct Digit {
        QPainterPath path;
        int alpha;
    };
    QList<Digit> digits;
    // The 52 digits spread from x 120 to about 120 + 51 × 9.2 + 14 ≈ 603.
    for (int i = 0; i < 52; ++i) {
        const qreal x = 120 + i * 9.2 + random.bounded(14.0);
        // The sine makes the stream wander. The linear term lifts it 0.05 px per px to the right:
        // by x 580, it is 23 px higher.
        const qreal drift = 16 * std::sin(x / 44.0) - (x - 120) * 0.05;
        const qreal y = 52 + drift + random.bounded(40.0) - 20;
        // Pixel sizes range from 9 to 26, and each digit's own alpha from 80 to 239.
        font.setPixelSize(9 + random.bounded(18));
        QPainterPath path;
        path.addText(x, y, font, random.bounded(2) == 0 ? "0" : "1");
        digits.append({path, 80 + random.bounded(160)});
        halo.setPen(Qt::NoPen);
        halo.setBrush(QColor(180, 230, 255, 200));
        halo.drawPath(path);
    }
    // The halo painter must end before blurImage changes the layer it paints on.
    halo.end();
    blurImage(haloLayer, 3);
    painter.drawImage(0, 0, haloLayer);
    painter.setPen(Qt::NoPen);
    // Crisp digits are drawn over their blurred halos, each at its own alpha.
    for (const Digit& digit : digits) {
        painter.setBrush(QColor(255, 255, 255, digit.alpha));
        painter.drawPath(digit.path);
    }
}

// The shape is in canvas coordinates, because the shadow layer is canvas-sized. The shadow is
// offset by (3, 4) and blurred before the fill and the 1.4 px border are drawn over it.
void paintPanel(QPainter& painter, const QPainterPath& shape, const QColor& fill, const QColor& border)
{
    // A soft shadow lifts the panel off the picture.
    QImage shadowLayer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    shadowLayer.fill(Qt::transparent);
    {
        QPainter shadow(&shadowLayer);
        shadow.setRenderHint(QPainter::Antialiasing);
        shadow.fillPath(shape.translated(3, 4), QColor(0, 20, 60, 70));
    }
    blurImage(shadowLayer, 4);
    painter.drawImage(0, 0, shadowLayer);

    painter.fillPath(shape, fill);
    painter.setPen(QPen(border, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintPanels(QPainter& painter)
{
    // The question band and the answer panel join into one card: dark above, light below.
    const QPainterPath card = roundedRect(kQuestionBand.united(kAnswerPanel), 12);
    // The whole card is painted light first. The clip then limits the dark fill to the question
    // band, which keeps the card's rounded top corners.
    paintPanel(painter, card, QColor(255, 255, 255, 118), QColor(255, 255, 255, 170));
    painter.save();
    painter.setClipRect(kQuestionBand);
    painter.fillPath(card, QColor(8, 30, 96, 150));
    painter.restore();
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    // The divider sits at y 140, where the band meets the answer panel, inset 1 px from each side.
    painter.drawLine(QPointF(kQuestionBand.left() + 1, kQuestionBand.bottom()),
                     QPointF(kQuestionBand.right() - 1, kQuestionBand.bottom()));

    paintPanel(painter, roundedRect(kScorePanel, 12), QColor(255, 255, 255, 130), QColor(255, 255, 255, 190));
}

} // namespace

QImage drawTestBackground()
{
    // The image is not cleared: the sky (0 to 300) and the sea (300 to 491) together cover every
    // pixel.
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(kSeed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order of these calls is the stacking order, and it also fixes the sequence of random
    // draws.
    paintSky(painter);
    paintSea(painter, random);
    paintClouds(painter, random);
    paintIslet(painter);
    paintTower(painter);
    paintLamp(painter);
    paintBinaryDigits(painter, random);
    paintPanels(painter);
    painter.end();
    // The alpha channel is dropped, leaving an opaque RGB32 image.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage drainColour(const QImage& picture)
{
    // RGB32 gives 32-bit pixels, so each scan line can be read and written as QRgb.
    QImage grey = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Lifted a little, so text stays readable on the darker grey of the blues.
            const qreal light = 0.08 + 0.92 * qGray(line[x]) / 255.0;
            // Grey with a cool blue cast that is strongest in the mid tones.
            const qreal tint = 0.1 * std::sin(light * std::numbers::pi);
            // For grey 128: light ≈ 0.542 and tint ≈ 0.099, giving RGB (123, 133, 163). Tint is
            // zero at pure white and only about 0.025 at the darkest input.
            line[x] = qRgb(qRound(255 * std::clamp(light - tint * 0.6, 0.0, 1.0)),
                           qRound(255 * std::clamp(light - tint * 0.2, 0.0, 1.0)),
                           qRound(255 * std::clamp(light + tint, 0.0, 1.0)));
        }
    }
    return grey;
}
