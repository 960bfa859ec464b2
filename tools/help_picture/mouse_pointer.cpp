/*
 * Draws the standard arrow pointer as an antialiased white polygon outlined in black, shifted so
 * that its first corner lands on the tip.
 */
#include "mouse_pointer.h"

#include <QPainter>
#include <QPolygonF>

void drawArrowPointer(QPainter& painter, QPointF tip)
{
    // The classic 12 x 19 arrow, tip first.
    static const QPointF outline[] = {{0, 0}, {0, 16}, {4, 12}, {7, 18.5}, {9.5, 17.5}, {6.5, 11}, {11.5, 11}};
    QPolygonF arrow;
    for (const QPointF& corner : outline)
        arrow << tip + corner;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1-pixel mitred pen keeps the corners sharp.
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    painter.restore();
}
