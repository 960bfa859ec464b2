#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QStringList>

class QPainter;

// The help picture's annotations: bold red words and arrows with a dark
// outline, readable over any part of the screenshot.
namespace red_marks {

// Each line of the text left-aligned from topLeft down.
QPainterPath words(const QStringList& lines, QPointF topLeft);
// A straight arrow with its head at `to`.
QPainterPath arrow(QPointF from, QPointF to);
// A plain bar of the arrows' width.
QPainterPath bar(QPointF from, QPointF to);

void paint(QPainter& painter, const QPainterPath& mark);

} // namespace red_marks
