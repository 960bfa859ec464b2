#pragma once

#include <QByteArray>
#include <QImage>

namespace forms {

// A picture stored as the pixels a window paints (32-bit RGB, rows top down),
// behind a small header: showing it needs no decoder and no conversion, only
// the resource's own decompression, straight into the picture's buffer.
QByteArray storedPixels(const QImage& image);
// The picture over the bytes themselves, without copying them; a null image
// where the bytes are not stored pixels of a whole picture.
QImage readStoredPixels(const QByteArray& bytes);

} // namespace forms
