#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace forms {

// The images of an icon file, in file order, with their transparency: PNG
// images as stored, and 24- and 32-bit bitmaps with their one-bit mask
// applied as alpha (Qt's own reader leaves such masks out). An image the
// reader does not understand is left out.
std::vector<QImage> readIconImages(const QByteArray& file);

} // namespace forms
