#pragma once

#include <QImage>

// The quiz's pictures, each drawn from scratch; every call gives the same pixels.

// The test window's colour background, 676 x 491: lighthouse, sea and sky with
// translucent panels behind the text areas.
QImage drawTestBackground();

// The same picture drained of colour to grey-blue tones.
QImage drainColour(const QImage& picture);

enum class ArrowTint { Blue, Green };

// The 134 x 134 glossy arrow of the test window's button, pointing right. Its
// pixels are already opaque or fully transparent, for an icon with a one-bit mask.
QImage drawArrow(ArrowTint tint);

// The deep blue sky behind the help button at the top right of the test window.
inline constexpr QRgb kHelpIconBackdrop = qRgb(32, 86, 178);

// The 24 x 24 help button: a glossy light-blue disc with a white question
// mark, opaque or fully transparent pixels only, its edge blended into the backdrop.
QImage drawHelpIcon();

// The program's icon at any square size: a light-blue tile with a white line
// chart over a faint grid and month names along its foot; soft alpha edges.
QImage drawWindowIcon(int size);

// The start window's background, 642 x 461: a fantasy sky with a ringed
// planet, clouds, a city on a cloud and a climbing rocket.
QImage drawStartBackground();
