#pragma once

#include <QImage>

#include <optional>

namespace image_writers {

// The image as 8-bit indexed colour, its colours chosen by median cut; the
// result is the same on every run.
// Without a transparent colour, alpha is ignored and the palette has at most
// maxColours entries (1 to 256). With one, pixels less than half covered take
// palette index maxColours (1 to 255), which holds the transparent colour;
// the other pixels share at most maxColours entries before it.
QImage reduceToPalette(const QImage& image, int maxColours, std::optional<QRgb> transparentColour = std::nullopt);

} // namespace image_writers
