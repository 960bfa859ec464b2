#include "stored_pixels.h"

#include "resource_pages.h"

#include <QResource>
#include <QtEndian>
#include <cstdint>
#include <cstring>

namespace forms {

namespace {

// The magic, the width and the height as 32-bit little-endian numbers; the
// header's size keeps the pixels aligned to 32 bits. The magic says whether
// the pixels are opaque or carry premultiplied alpha (a transparent picture).
struct Kind {
    char magic[4];
    QImage::Format format;
};
constexpr Kind opaque = {{'P', 'I', 'X', '1'}, QImage::Format_RGB32};
constexpr Kind transparent = {{'P', 'I', 'X', 'A'}, QImage::Format_ARGB32_Premultiplied};
constexpr qsizetype headerSize = 12;

const Kind* kindOf(const QByteArray& bytes)
{
    for (const Kind* kind : {&opaque, &transparent})
        if (bytes.size() >= headerSize && std::memcmp(bytes.constData(), kind->magic, 4) == 0)
            return kind;
    return nullptr;
}

} // namespace

QByteArray storedPixels(const QImage& image)
{
    const Kind& kind = image.hasAlphaChannel() ? transparent : opaque;
    const QImage pixels = image.convertToFormat(kind.format);
    QByteArray bytes(headerSize, '\0');
    std::memcpy(bytes.data(), kind.magic, 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data() + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 8);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return bytes;
}

QImage readStoredPixels(const QByteArray& bytes)
{
    const Kind* kind = kindOf(bytes);
    if (!kind)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000 ||
        bytes.size() - headerSize != qsizetype(width) * height * 4)
        return {};
    // A picture's rows must be aligned to 32 bits; bytes that are not are copied.
    const bool aligned = reinterpret_cast<std::uintptr_t>(bytes.constData()) % 4 == 0;
    // The image keeps its own reference to the bytes for as long as it lives.
    auto* held = new QByteArray(aligned ? bytes : QByteArray(bytes.constData(), bytes.size()));
    return QImage(
        reinterpret_cast<const uchar*>(held->constData() + headerSize), int(width), int(height), int(width) * 4,
        kind->format, [](void* data) { delete static_cast<QByteArray*>(data); }, held);
}

QImage readStoredPicture(const QString& resourcePath)
{
    // Stored uncompressed, the pixels are drawn from where they lie in the
    // program file: showing a picture copies and unpacks nothing.
    const QResource resource(resourcePath);
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    QImage picture = readStoredPixels(bytes);
    if (!picture.isNull())
        noteResourcePages(bytes.constData(), std::size_t(bytes.size()));
    return picture;
}

} // namespace forms
