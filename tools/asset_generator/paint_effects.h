#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>

class QPainter;

// Painting helpers that several pictures share.

// An approximately Gaussian blur (three box passes) of a premultiplied ARGB image, in place.
void blurImage(QImage& image, int radius);

// A round glow fading from the colour at the centre to nothing at the radius.
void paintGlow(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);

// The white sheen across the upper part of a glossy shape, clipped to the shape.
void paintGloss(QPainter& painter, const QPainterPath& shape, qreal strength);

// A cloud of overlapping soft puffs filling roughly the given ellipse-shaped area,
// lit from above: white tops, the shade colour underneath. Painted onto its own
// layer and blurred, so its edges are soft.
void paintCloud(QPainter& painter, QRandomGenerator& random, const QRectF& area, const QColor& shade, qreal softness);

// The image with every pixel either opaque or fully transparent, as a one-bit
// transparency mask stores it: pixels at least half covered are blended over
// the matte colour, the rest are dropped.
QImage flattenOntoMatte(const QImage& image, const QColor& matte);
