#pragma once

#include <QByteArray>
#include <QImage>

namespace forms {

// A picture stored as the pixels a window paints (32-bit RGB, or premultiplied
// ARGB for a picture with transparent parts, rows top down),
// behind a small header: showing it needs no decoder and no conversion, only
// the resource's own decompression, straight into the picture's buffer.
QByteArray storedPixels(const QImage& image);
// The picture over the bytes themselves, without copying them; a null image
// where the bytes are not stored pixels of a whole picture.
QImage readStoredPixels(const QByteArray& bytes);
// The stored pixels of a resource. A picture is unpacked once: the pages of
// the program file that hold its packed bytes are then given back, so that
// they no longer count in the program's memory (read again, they come back
// from the file).
QImage readStoredPicture(const QString& resourcePath);

} // namespace forms
