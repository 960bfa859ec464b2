#pragma once

#include <QByteArray>
#include <QImage>

namespace image_writers {

// An uncompressed Windows bitmap: BITMAPINFOHEADER, 24 bits per pixel,
// rows bottom-up, each padded to a multiple of four bytes, no palette.
QByteArray encodeBmp24(const QImage& image);

} // namespace image_writers
