#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace image_writers {

// How one image of an icon file is stored.
enum class IcoStorage {
    Dib24WithMask,  // 24-bit colour; a pixel is transparent where its alpha is below half
    Dib32WithAlpha, // 32-bit BGRA with its alpha, plus the matching AND mask
    Png,            // the whole image as an RGBA PNG stream
};

struct IcoImage {
    QImage image; // square, at most 256 pixels; any format with alpha
    IcoStorage storage;
};

// A Windows icon file holding the images in the order given.
QByteArray encodeIco(const QList<IcoImage>& images);

} // namespace image_writers
