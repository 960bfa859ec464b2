/*
 * Draws the program icon, a rounded blue tile with a grid, a white line chart and a row of month
 * labels, at any pixel size. drawWindowIcon scales the painter by size / 128, so every helper
 * works in the 128-unit design square. Helpers get that scale to keep strokes at least one device
 * pixel wide (1/unit design units). They get the pixel size to drop detail: the grid coarsens
 * below 32 px, and below 48 px the chart loses its dots and the month names become bars. Helpers
 * paint back to front: tile, grid, chart, months.
 */
#include "paint_effects.h"
#include "pictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

// The design is laid out on a 128-unit square and scaled to each size.
constexpr qreal kDesignSize = 128;
// The tile is inset 3 units on every side, leaving room for its border stroke.
const QRectF kTile(3, 3, 122, 122);
const QRectF kChartArea(16, 15, 96, 72);
const QRectF kMonthRow(6, 98, 116, 16);
// Each value is a fraction of the chart height, measured up from its bottom edge.
const qreal kChartValues[] = {0.22, 0.48, 0.34, 0.62, 0.44, 0.78, 0.58, 0.92};
const char* const kMonths[] = {"Січ", "Лют", "Бер", "Кві"};
// Below this size letters would be mush: the month names become short strokes.
constexpr int kSmallestLettering = 48;

void paintTile(QPainter& painter, qreal unit)
{
    const qreal radius = 20;
    QPainterPath tile;
    tile.addRoundedRect(kTile, radius, radius);

    QLinearGradient fill(0, kTile.top(), 0, kTile.bottom());
    fill.setColorAt(0, QColor(160, 222, 255));
    fill.setColorAt(0.55, QColor(92, 176, 240));
    fill.setColorAt(1, QColor(58, 140, 218));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(tile);

    paintGloss(painter, tile, 0.35);

    painter.setBrush(Qt::NoBrush);
    // The border is 2 design units wide, or one device pixel if that is wider (at 16 px, 1/unit =
    // 8 units).
    painter.setPen(QPen(QColor(40, 112, 190), std::max(1.0 / unit, 2.0)));
    painter.drawPath(tile);
}

void paintGrid(QPainter& painter, qreal unit, int size)
{
    // At 16 and 24 px the grid has 3 × 2 cells; from 32 px it has 6 × 4 with fainter lines.
    const int columns = size >= 32 ? 6 : 3;
    const int rows = size >= 32 ? 4 : 2;
    painter.setPen(QPen(QColor(255, 255, 255, size >= 32 ? 70 : 90), std::max(1.0, 1.0 / unit)));
    for (int c = 0; c <= columns; ++c) {
        // The loop runs to c = columns, so both outer edges get a line.
        const qreal x = kChartArea.left() + kChartArea.width() * c / columns;
        painter.drawLine(QPointF(x, kChartArea.top()), QPointF(x, kChartArea.bottom()));
    }
    for (int r = 0; r <= rows; ++r) {
        const qreal y = kChartArea.top() + kChartArea.height() * r / rows;
        painter.drawLine(QPointF(kChartArea.left(), y), QPointF(kChartArea.right(), y));
    }
}

void paintChart(QPainter& painter, qreal unit, int size)
{
    QPolygonF line;
    const int count = static_cast<int>(std::size(kChartValues));
    for (int i = 0; i < count; ++i) {
        // Eight points are spaced 96/7 ≈ 13.7 units apart. y = 87 − 72 × value, so 0.92 sits at
        // about 20.8.
        line.append(QPointF(kChartArea.left() + kChartArea.width() * i / (count - 1),
                            kChartArea.bottom() - kChartArea.height() * kChartValues[i]));
    }
    const qreal width = std::max(6.0, 1.6 / unit);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 70, 150, 90), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A dark copy of the line, shifted down, is drawn first as its shadow.
    painter.drawPolyline(line.translated(0, std::max(2.5, 1.0 / unit)));
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    if (size >= kSmallestLettering) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (const QPointF& point : line)
            painter.drawEllipse(point, 5.5, 5.5);
    }
}

void paintMonths(QPainter& painter, qreal unit, int size)
{
    const qreal baseline = kMonthRow.bottom() - 3;
    // 116 / 4 = 29 units per month column.
    const qreal step = kMonthRow.width() / std::size(kMonths);
    if (size >= kSmallestLettering) {
        QFont font("DejaVu Sans");
        font.setBold(true);
        font.setPixelSize(11);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (size_t i = 0; i < std::size(kMonths); ++i) {
            QPainterPath name;
            name.addText(0, 0, font, QString::fromUtf8(kMonths[i]));
            const qreal centre = kMonthRow.left() + step * (i + 0.5);
            // addText puts the baseline at y 0. The translation centres each name in its column
            // and sets its baseline at y 111.
            painter.drawPath(name.translated(centre - name.boundingRect().center().x(), baseline));
        }
        return;
    }
    // Bars are at least 8 units or one pixel tall, each filling 60% of its column.
    const qreal thickness = std::max(8.0, 1.0 / unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    for (size_t i = 0; i < std::size(kMonths); ++i) {
        const qreal centre = kMonthRow.left() + step * (i + 0.5);
        painter.drawRect(QRectF(centre - step * 0.3, baseline - thickness, step * 0.6, thickness));
    }
}

} // namespace

QImage drawWindowIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Filling with transparent keeps the area outside the tile's rounded corners clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / kDesignSize;
    painter.scale(unit, unit);
    paintTile(painter, unit);
    paintGrid(painter, unit, size);
    paintChart(painter, unit, size);
    paintMonths(painter, unit, size);
    painter.end();
    // The result has straight, non-premultiplied alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}
