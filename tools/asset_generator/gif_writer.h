#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace image_writers {

// A GIF89a file with one image: the palette of an indexed image (1 to 256
// colours) as the global colour table and its pixels LZW-compressed. With a
// transparent index, a Graphic Control Extension marks that palette entry as
// transparent.
QByteArray encodeGif(const QImage& indexed, std::optional<int> transparentIndex = std::nullopt);

} // namespace image_writers
