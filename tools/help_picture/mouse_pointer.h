#pragma once

#include <QPointF>

class QPainter;

// The standard arrow pointer, white with a black outline, its tip at `tip`.
void drawArrowPointer(QPainter& painter, QPointF tip);
