#pragma once

#include <QByteArray>
#include <QImage>

namespace forms {

// A picture stored as the pixels a window paints (32-bit RGB, or premultiplied
// ARGB for a picture with transparent parts, rows top down),
// behind a small header: showing it needs no decoder and no conversion.
QByteArray storedPixels(const QImage& image);
// The picture over the bytes themselves, without copying them; a null image
// where the bytes are not stored pixels of a whole picture.
QImage readStoredPixels(const QByteArray& bytes);
// The stored pixels of an uncompressed resource compiled into the program,
// drawn from the program file in place (see resource_pages.h).
QImage readStoredPicture(const QString& resourcePath);

} // namespace forms
