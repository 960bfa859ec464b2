#include "stored_pixels.h"

#include <QtEndian>
#include <cstring>

namespace forms {

namespace {

// The magic, the width and the height as 32-bit little-endian numbers; the
// header's size keeps the pixels aligned to 32 bits.
constexpr char magic[4] = {'P', 'I', 'X', '1'};
constexpr qsizetype headerSize = 12;
constexpr QImage::Format storedFormat = QImage::Format_RGB32;

} // namespace

QByteArray storedPixels(const QImage& image)
{
    const QImage pixels = image.convertToFormat(storedFormat);
    QByteArray bytes(headerSize, '\0');
    std::memcpy(bytes.data(), magic, sizeof magic);
    qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 8);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return bytes;
}

QImage readStoredPixels(const QByteArray& bytes)
{
    if (bytes.size() < headerSize || std::memcmp(bytes.constData(), magic, sizeof magic) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000 ||
        bytes.size() - headerSize != qsizetype(width) * height * 4)
        return {};
    // The image keeps its own reference to the bytes for as long as it lives.
    auto* held = new QByteArray(bytes);
    return QImage(
        reinterpret_cast<const uchar*>(held->constData() + headerSize), int(width), int(height), int(width) * 4,
        storedFormat, [](void* data) { delete static_cast<QByteArray*>(data); }, held);
}

} // namespace forms
