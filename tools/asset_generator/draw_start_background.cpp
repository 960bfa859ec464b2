/*
 * Paints the 642-by-461 start-window background in layers: a sky gradient with stars, a ringed
 * planet with cloud belts, a lit rim and a glint, six cloud banks from far to near, a towered city
 * on a cloud, and a rocket with its trail. Each stage paints over the ones before it, so the call
 * order in drawStartBackground decides what covers what. A single seeded QRandomGenerator is
 * handed through the stages that need it, so their draws follow one fixed sequence and the picture
 * is the same on every run.
 */
#include "paint_effects.h"
#include "pictures.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 642;
constexpr int kHeight = 461;
// Fixed seed, so the stars and cloud shapes repeat exactly between runs.
constexpr quint32 kSeed = 19570404;

// The planet in the upper right, kept clear of the text in the middle of the window.
const QPointF kPlanetCentre(544, 84);
constexpr qreal kPlanetRadius = 70;
constexpr qreal kRingTilt = -14; // degrees
// The city floats at the lower left; the rocket has climbed away from it.
const QPointF kCityBase(96, 404);
const QPointF kRocket(46, 104);
constexpr qreal kRocketHeading = 14; // degrees right of straight up

// Fills the whole image with the sky, which is why drawStartBackground never clears the image
// first.
void paintSpace(QPainter& painter, QRandomGenerator& random)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0, 0, 4));
    sky.setColorAt(0.12, QColor(4, 6, 26));
    sky.setColorAt(0.3, QColor(10, 28, 96));
    sky.setColorAt(0.5, QColor(28, 70, 164));
    sky.setColorAt(1, QColor(70, 124, 206));
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), sky);

    // Stars, thinning out as the sky turns blue.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        // Raising to the power 1.8 crowds stars towards the top: a draw of 0.5 gives 0.5^1.8 ≈
        // 0.287, so y ≈ 55 out of a possible 190.
        const qreal y = std::pow(random.bounded(1.0), 1.8) * 190;
        const qreal x = random.bounded(static_cast<double>(kWidth));
        // Stars lower down are fainter: with y below 190, 255 - y stays above 65 before the random
        // factor of 0.4 to 1 scales it.
        const int alpha = static_cast<int>((255 - y) * (0.4 + random.bounded(0.6)));
        // Multiplying two random draws favours small stars; the radius ranges from 0.5 to just
        // under 1.7.
        const qreal size = 0.5 + random.bounded(1.0) * random.bounded(1.2);
        painter.setBrush(QColor(230, 236, 255, std::clamp(alpha, 0, 255)));
        painter.drawEllipse(QPointF(x, y), size, size);
    }
}

// A four-pointed glint with a soft halo.
void paintGlint(QPainter& painter, QPointF centre, qreal length)
{
    paintGlow(painter, centre, length * 0.8, QColor(200, 230, 255, 200));
    painter.setPen(Qt::NoPen);
    for (int ray = 0; ray < 8; ++ray) {
        // Eight rays 45 degrees apart: the even ones are long and wide, the odd diagonals 0.4 as
        // long and narrower, giving the four-pointed look.
        const qreal angle = ray * std::numbers::pi / 4;
        const qreal reach = ray % 2 == 0 ? length : length * 0.4;
        const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
        // The perpendicular to the ray gives the half-width of each thin triangle drawn from the
        // centre to the tip.
        const QPointF side = QPointF(-std::sin(angle), std::cos(angle)) * (ray % 2 == 0 ? 1.8 : 1.1);
        QLinearGradient fade(centre, tip);
        fade.setColorAt(0, Qt::white);
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(fade);
        painter.drawPolygon(QPolygonF{centre + side, tip, centre - side});
    }
    paintGlow(painter, centre, length * 0.22, Qt::white);
}

QPainterPath ringBand(qreal radiusX, qreal width)
{
    QPainterPath band;
    // Both ellipses are flattened to 0.22 of their width; for the first ring the outer one is 98.2
    // by about 21.6.
    band.addEllipse(QPointF(0, 0), radiusX + width, (radiusX + width) * 0.22);
    band.addEllipse(QPointF(0, 0), radiusX, radiusX * 0.22);
    return band; // odd-even fill leaves the hole
}

void paintRings(QPainter& painter, bool frontHalf)
{
    painter.save();
    painter.translate(kPlanetCentre);
    painter.rotate(kRingTilt);
    // The planet hides the far half of the rings: draw them in two halves.
    painter.setClipRect(frontHalf ? QRectF(-400, 0, 800, 200) : QRectF(-400, -200, 800, 200));
    painter.setPen(Qt::NoPen);
    const struct {
        qreal radius;
        qreal width;
        int alpha;
    } rings[] = {{96, 2.2, 200}, {102, 5, 120}, {110, 1.4, 230}, {116, 3, 90}, {124, 1.2, 170}};
    for (const auto& ring : rings) {
        painter.setBrush(QColor(255, 255, 255, ring.alpha));
        painter.drawPath(ringBand(ring.radius, ring.width));
    }
    painter.restore();
}

void paintPlanet(QPainter& painter)
{
    // The halo reaches 1.45 times the radius, about 101.5 pixels.
    paintGlow(painter, kPlanetCentre, kPlanetRadius * 1.45, QColor(90, 200, 220, 90));
    paintRings(painter, false);

    QPainterPath planet;
    planet.addEllipse(kPlanetCentre, kPlanetRadius, kPlanetRadius);
    // The gradient centre sits up and to the left of the planet's middle, so that side is
    // brightest; its radius is 105.
    QRadialGradient body(kPlanetCentre + QPointF(-26, -30), kPlanetRadius * 1.5);
    body.setColorAt(0, QColor(150, 236, 214));
    body.setColorAt(0.35, QColor(54, 170, 172));
    body.setColorAt(0.7, QColor(20, 92, 128));
    body.setColorAt(1, QColor(6, 30, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(planet);

    // Cloud belts following the tilt of the rings.
    painter.save();
    // The clip is set before the translate, so it stays on the planet in picture coordinates while
    // the belts are drawn in the tilted frame.
    painter.setClipPath(planet);
    painter.translate(kPlanetCentre);
    painter.rotate(kRingTilt);
    const struct {
        qreal y;
        qreal height;
        QColor colour;
    } belts[] = {{-44, 8, QColor(200, 255, 235, 50)},
                 {-22, 12, QColor(20, 80, 110, 60)},
                 {-4, 6, QColor(210, 255, 240, 45)},
                 {14, 14, QColor(10, 60, 90, 60)},
                 {38, 7, QColor(190, 250, 230, 40)}};
    for (const auto& belt : belts) {
        QPainterPath band;
        // Each belt is 2.4 radii wide, wider than the disc, so only the clip shapes its ends.
        band.addRoundedRect(QRectF(-kPlanetRadius * 1.2, belt.y, kPlanetRadius * 2.4, belt.height), 4, 4);
        painter.fillPath(band, belt.colour);
    }
    painter.restore();

    // A thin lit rim of atmosphere on the sunward side.
    painter.setBrush(Qt::NoBrush);
    // The rim is bright around the gradient's 135-degree start and fades to nothing a quarter turn
    // either way, the 0.25 and 0.75 stops.
    QConicalGradient rim(kPlanetCentre, 135);
    rim.setColorAt(0, QColor(190, 255, 255, 220));
    rim.setColorAt(0.25, QColor(120, 220, 255, 0));
    rim.setColorAt(0.75, QColor(120, 220, 255, 0));
    rim.setColorAt(1, QColor(190, 255, 255, 220));
    painter.setPen(QPen(QBrush(rim), 2.5));
    // Radius 69 keeps the 2.5-wide pen hugging the inside of the edge.
    painter.drawEllipse(kPlanetCentre, kPlanetRadius - 1, kPlanetRadius - 1);

    paintRings(painter, true);

    // cos(-112°) ≈ -0.375 and sin(-112°) ≈ -0.927, so the glint lands on the edge near (518, 19),
    // up and to the left of the top.
    const qreal edgeAngle = -112 * std::numbers::pi / 180;
    paintGlint(painter, kPlanetCentre + QPointF(std::cos(edgeAngle), std::sin(edgeAngle)) * kPlanetRadius, 30);
}

// A bank of cloud reaching down to the foot of the picture: a ridge of round
// tops, white where the light falls and shaded below, with soft edges.
void paintCloudBank(QPainter& painter, QRandomGenerator& random, qreal ridge, qreal bump, const QColor& light,
                    const QColor& shade)
{
    // Each bank gets its own transparent layer, so the blur below softens only that bank before it
    // is laid over the ones already drawn.
    QImage layer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QPainterPath bank;
    bank.setFillRule(Qt::WindingFill);
    QList<QRectF> tops;
    // Tops start one to two bumps left of the picture and continue past its right edge by a bump,
    // so the ridge runs off both sides.
    for (qreal x = -bump - random.bounded(bump); x < kWidth + bump;) {
        const qreal radius = bump * (0.55 + random.bounded(0.8));
        // Each top sits below the ridge by half its radius plus up to half a bump, so the ridge
        // line is uneven.
        const QPointF centre(x, ridge + radius * 0.5 + random.bounded(bump * 0.5));
        const QRectF top(centre.x() - radius * 1.2, centre.y() - radius, radius * 2.4, radius * 2);
        bank.addEllipse(top);
        tops.append(top);
        // The next top is placed 1.1 to 1.9 radii further along.
        x += radius * (1.1 + random.bounded(0.8));
    }
    // The rectangle fills everything below the tops, 10 pixels past each side; winding fill is
    // what lets the overlapping ellipses and this rectangle merge without cancelling each other
    // out.
    bank.addRect(QRectF(-10, ridge + bump * 0.5, kWidth + 20, kHeight - ridge));

    // With ridge 322 and bump 30 the gradient runs from y 292 to 412, staying light until about y
    // 346.
    QLinearGradient body(0, ridge - bump, 0, ridge + bump * 3);
    body.setColorAt(0, light);
    body.setColorAt(0.45, light);
    body.setColorAt(1, shade);
    p.setBrush(body);
    p.drawPath(bank);

    // Each round top catches the light on its upper left and falls into shade on its lower right.
    p.setClipPath(bank);
    for (const QRectF& top : tops) {
        QRadialGradient lit(top.center() + QPointF(-top.width() * 0.18, -top.height() * 0.28), top.height() * 0.6);
        lit.setColorAt(0, QColor(255, 255, 255, 210));
        lit.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(lit);
        p.drawEllipse(top);
    }
    for (const QRectF& top : tops) {
        QRadialGradient dim(top.center() + QPointF(top.width() * 0.3, top.height() * 0.45), top.height() * 0.55);
        QColor deep = shade;
        deep.setAlpha(120);
        dim.setColorAt(0, deep);
        dim.setColorAt(1, QColor(shade.red(), shade.green(), shade.blue(), 0));
        p.setBrush(dim);
        // The shaded ellipse is moved down a quarter of its height, so the shade gathers at each
        // top's lower part.
        p.drawEllipse(top.translated(0, top.height() * 0.25));
    }
    p.end();
    blurImage(layer, 1);
    painter.drawImage(0, 0, layer);
}

void paintClouds(QPainter& painter, QRandomGenerator& random)
{
    // Far banks are dimmer and bluer; each nearer one is whiter and has bigger tops.
    const struct {
        qreal ridge;
        qreal bump;
        QColor light;
        QColor shade;
    } banks[] = {
        {150, 15, QColor(226, 234, 250), QColor(120, 150, 210)},
        {182, 18, QColor(234, 240, 252), QColor(136, 164, 218)},
        {220, 22, QColor(242, 246, 255), QColor(150, 176, 224)},
        {266, 26, QColor(248, 250, 255), QColor(164, 186, 228)},
        {322, 30, QColor(252, 253, 255), QColor(176, 196, 232)},
        {388, 34, QColor(255, 255, 255), QColor(188, 204, 236)},
    };
    // Banks are listed far to near and drawn in that order, so each nearer bank covers the foot of
    // the one behind it.
    for (const auto& bank : banks)
        paintCloudBank(painter, random, bank.ridge, bank.bump, bank.light, bank.shade);
}

void paintTower(QPainter& painter, qreal x, qreal width, qreal height, const QColor& roof)
{
    // Every tower stands on the same base line, y 404.
    const qreal base = kCityBase.y();
    const QRectF wall(x - width / 2, base - height, width, height);
    QLinearGradient stone(wall.left(), 0, wall.right(), 0);
    stone.setColorAt(0, QColor(250, 246, 255));
    stone.setColorAt(0.6, QColor(214, 206, 240));
    stone.setColorAt(1, QColor(150, 140, 196));
    painter.setPen(Qt::NoPen);
    painter.setBrush(stone);
    painter.drawRect(wall);

    // A pointed roof with a gold tip.
    QPainterPath spire;
    spire.moveTo(wall.left() - 2, wall.top());
    // The spire rises 1.5 times the wall's width: 30 pixels for the 20-wide keep.
    spire.lineTo(x, wall.top() - width * 1.5);
    spire.lineTo(wall.right() + 2, wall.top());
    spire.closeSubpath();
    QLinearGradient roofShade(wall.left(), 0, wall.right(), 0);
    roofShade.setColorAt(0, roof.lighter(140));
    roofShade.setColorAt(1, roof.darker(130));
    painter.setBrush(roofShade);
    painter.drawPath(spire);
    painter.setBrush(QColor(255, 214, 90));
    painter.drawEllipse(QPointF(x, wall.top() - width * 1.5), 1.4, 1.4);

    // Lit windows.
    painter.setBrush(QColor(255, 220, 120));
    // A window every 11 pixels from 6 below the top, stopping 10 above the base; the keep's wall,
    // from 280 to 404, gets ten.
    for (qreal y = wall.top() + 6; y < base - 10; y += 11)
        painter.drawRoundedRect(QRectF(x - 1.5, y, 3, 5), 1.5, 1.5);
}

void paintArch(QPainter& painter, qreal left, qreal right, qreal height)
{
    const qreal base = kCityBase.y();
    QPainterPath arch;
    arch.addRect(QRectF(left, base - height, right - left, height));
    // The opening spans 60 percent of the arch: 48 of the gate's 80 pixels.
    const qreal span = (right - left) * 0.6;
    QPainterPath opening;
    const qreal centre = (left + right) / 2;
    opening.moveTo(centre - span / 2, base);
    opening.lineTo(centre - span / 2, base - height * 0.45);
    // The half circle over the opening reaches base - 0.45h - span/2; for the gate that is 384.2 -
    // 24 = 360.2, just under the arch's top at 360.
    opening.arcTo(QRectF(centre - span / 2, base - height * 0.45 - span / 2, span, span), 180, -180);
    opening.lineTo(centre + span / 2, base);
    opening.closeSubpath();
    QLinearGradient stone(0, base - height, 0, base);
    stone.setColorAt(0, QColor(246, 240, 255));
    stone.setColorAt(1, QColor(184, 172, 222));
    painter.setPen(Qt::NoPen);
    painter.setBrush(stone);
    painter.drawPath(arch.subtracted(opening));
    painter.setBrush(QColor(255, 214, 90));
    // A gold band 3 pixels high sits on the arch, one pixel wider on each side.
    painter.drawRect(QRectF(left - 1, base - height - 3, right - left + 2, 3));
}

void paintCity(QPainter& painter, QRandomGenerator& random)
{
    paintGlow(painter, kCityBase + QPointF(0, -40), 110, QColor(255, 240, 210, 110));
    // Back to front: outer towers, the tall keep, the gate's flanking towers, the arched gate.
    paintTower(painter, 24, 12, 58, QColor(90, 120, 210));
    paintTower(painter, 166, 11, 50, QColor(90, 120, 210));
    paintTower(painter, 94, 20, 124, QColor(120, 100, 210));
    paintTower(painter, 70, 10, 84, QColor(90, 170, 210));
    paintTower(painter, 120, 10, 78, QColor(90, 170, 210));
    paintTower(painter, 46, 16, 96, QColor(70, 150, 200));
    paintTower(painter, 142, 16, 88, QColor(70, 150, 200));
    paintArch(painter, 54, 134, 44);
    // The cloud it stands on.
    const QColor shade(176, 190, 228);
    // The clouds are drawn after the towers so they cover the tower bases.
    paintCloud(painter, random, QRectF(-24, kCityBase.y() - 22, 130, 52), shade, 2);
    paintCloud(painter, random, QRectF(84, kCityBase.y() - 20, 130, 48), shade, 2);
    paintCloud(painter, random, QRectF(20, kCityBase.y() - 6, 150, 40), shade, 2);
}

void paintRocket(QPainter& painter)
{
    // The trail leaves the top of the keep, swings out to the left edge and climbs to the rocket.
    const QPointF start = kCityBase + QPointF(0, -128);
    const qreal heading = kRocketHeading * std::numbers::pi / 180;
    // (-sin, cos) of the heading points backwards along the rocket; 14 pixels back puts the tail
    // at about (42.6, 117.6).
    const QPointF tail = kRocket + QPointF(-std::sin(heading), std::cos(heading)) * 14;
    QPainterPath trail;
    trail.moveTo(start);
    // The curve ends 60 further back along the same line, near (28, 176), so the last straight
    // piece meets the rocket along its own axis.
    trail.cubicTo(start + QPointF(-50, -20), QPointF(4, 226),
                  tail + QPointF(-std::sin(heading), std::cos(heading)) * 60);
    trail.lineTo(tail);
    QLinearGradient fade(start, tail);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(0.4, QColor(255, 255, 255, 200));
    fade.setColorAt(1, QColor(255, 255, 255, 255));
    // The shadow fades out at both ends and is drawn offset by (1, 1.2) under the trail, which
    // fades in only from the start.
    QLinearGradient fadeShadow(start, tail);
    fadeShadow.setColorAt(0, QColor(90, 120, 190, 0));
    fadeShadow.setColorAt(0.4, QColor(90, 120, 190, 110));
    fadeShadow.setColorAt(1, QColor(90, 120, 190, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(fadeShadow), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(trail.translated(1, 1.2));
    painter.setPen(QPen(QBrush(fade), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(trail);

    painter.save();
    painter.translate(kRocket);
    painter.rotate(kRocketHeading);
    // In this frame the rocket points up; the rotation turns it to the heading, and the 1.3 scale
    // puts the nose at 15.6 pixels from kRocket.
    painter.scale(1.3, 1.3);
    // The glow goes first, so the flame, fins and body are drawn over it; the body then covers the
    // fins' roots.
    paintGlow(painter, QPointF(0, 14), 9, QColor(255, 190, 80, 230));
    QPainterPath flame;
    flame.moveTo(-2.5, 9);
    flame.quadTo(0, 22, 2.5, 9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 150));
    painter.drawPath(flame);
    QPainterPath fins;
    fins.moveTo(-3, 3);
    fins.lineTo(-7, 10);
    fins.lineTo(-3, 8);
    fins.moveTo(3, 3);
    fins.lineTo(7, 10);
    fins.lineTo(3, 8);
    painter.setBrush(QColor(220, 50, 60));
    painter.drawPath(fins);
    QPainterPath body;
    body.moveTo(0, -12);
    body.cubicTo(5, -6, 4, 4, 3, 9);
    body.lineTo(-3, 9);
    body.cubicTo(-4, 4, -5, -6, 0, -12);
    QLinearGradient metal(-4, 0, 4, 0);
    metal.setColorAt(0, Qt::white);
    metal.setColorAt(1, QColor(170, 180, 206));
    painter.setBrush(metal);
    painter.drawPath(body);
    painter.setBrush(QColor(60, 140, 220));
    painter.drawEllipse(QPointF(0, -3), 1.6, 1.6);
    painter.restore();
}

} // namespace

QImage drawStartBackground()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // The same generator is used by the space, cloud and city stages in that order, so changing
    // how many numbers an earlier stage draws changes everything drawn after it.
    QRandomGenerator random(kSeed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSpace(painter, random);
    paintPlanet(painter);
    paintClouds(painter, random);
    paintCity(painter, random);
    paintRocket(painter);
    painter.end();
    // Every pixel is opaque after the sky fill, so the conversion drops only the alpha channel.
    return image.convertToFormat(QImage::Format_RGB32);
}
