/*
 * Parses an icon file's directory and turns each entry into a QImage. An entry that begins with
 * the PNG signature goes to Qt's PNG reader; any other entry is read as a 24- or 32-bit bitmap
 * whose one-bit mask becomes alpha. Bytes wraps the file for little-endian reads and a bounds
 * test. readIconImages checks each entry's range with has() before readBitmap reads inside it.
 * Entries that fail to read are dropped, and the rest keep their file order.
 */
#include "icon_file.h"

#include <QtEndian>

namespace forms {

namespace {

// Holds a reference, not a copy, so it must not outlive the array it reads; the readers u8 to i32
// make no bounds test of their own.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}

    bool has(qsizetype offset, qsizetype length) const
    {
        // Written as length <= size - offset so that offset + length is never formed: size 100,
        // offset 90, length 16 fails since 16 > 10.
        return offset >= 0 && length >= 0 && offset <= data_.size() && length <= data_.size() - offset;
    }
    quint8 u8(qsizetype offset) const { return quint8(data_[offset]); }
    quint16 u16(qsizetype offset) const { return qFromLittleEndian<quint16>(data_.constData() + offset); }
    quint32 u32(qsizetype offset) const { return qFromLittleEndian<quint32>(data_.constData() + offset); }
    qint32 i32(qsizetype offset) const { return qFromLittleEndian<qint32>(data_.constData() + offset); }
    QByteArray slice(qsizetype offset, qsizetype length) const { return data_.mid(offset, length); }

private:
    const QByteArray& data_;
};

constexpr qsizetype bitmapHeaderSize = 40;

// A bitmap entry: the colour rows, then the mask rows, both bottom-up and
// padded to four bytes; the header's height counts both.
QImage readBitmap(const Bytes& bytes, qsizetype at, qsizetype length)
{
    if (length < bitmapHeaderSize || bytes.u32(at) != bitmapHeaderSize)
        return {};
    const qint32 width = bytes.i32(at + 4);
    // The stored height counts colour and mask rows together, so a 32 by 32 icon stores 64 here.
    const qint32 height = bytes.i32(at + 8) / 2;
    const quint16 bitCount = bytes.u16(at + 14);
    // Only uncompressed bitmaps, whose field at offset 16 is zero, are read; the 1024 limits bound
    // the pixel loops.
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024 || bytes.u32(at + 16) != 0 ||
        (bitCount != 24 && bitCount != 32))
        return {};
    const qsizetype pixelBytes = bitCount / 8;
    // Rows are padded to four bytes: width 10 at 24 bits gives (240 + 31) / 32 * 4 = 32 bytes, and
    // its mask at one bit per pixel gives (10 + 31) / 32 * 4 = 4.
    const qsizetype colourStride = (qsizetype(width) * bitCount + 31) / 32 * 4;
    const qsizetype maskStride = (qsizetype(width) + 31) / 32 * 4;
    const qsizetype colours = at + bitmapHeaderSize;
    const qsizetype mask = colours + colourStride * height;
    if (bitmapHeaderSize + (colourStride + maskStride) * height > length)
        return {};

    // A 32-bit entry whose alpha bytes are all zero keeps its transparency only in the mask, so
    // alpha comes from the mask unless some pixel has a nonzero alpha byte.
    bool anyAlpha = false;
    if (bitCount == 32)
        for (qsizetype y = 0; y < height && !anyAlpha; ++y)
            for (qsizetype x = 0; x < width && !anyAlpha; ++x)
                anyAlpha = bytes.u8(colours + y * colourStride + x * 4 + 3) != 0;

    QImage image(width, height, QImage::Format_ARGB32);
    for (qsizetype y = 0; y < height; ++y) {
        const qsizetype row = height - 1 - y;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qsizetype x = 0; x < width; ++x) {
            const qsizetype p = colours + row * colourStride + x * pixelBytes;
            // Mask bits run from the high bit down, and a set bit makes the pixel transparent: x =
            // 9 tests bit 0x40 of the row's second byte.
            const bool masked = bytes.u8(mask + row * maskStride + x / 8) & (0x80 >> (x % 8));
            const int alpha = anyAlpha ? bytes.u8(p + 3) : (masked ? 0 : 255);
            // Pixels are stored blue, green, red.
            out[x] = qRgba(bytes.u8(p + 2), bytes.u8(p + 1), bytes.u8(p), alpha);
        }
    }
    return image;
}

} // namespace

std::vector<QImage> readIconImages(const QByteArray& file)
{
    const Bytes bytes(file);
    std::vector<QImage> images;
    // Needs the reserved word 0 and type 1 (icon); anything else, or a file shorter than six
    // bytes, gives an empty list.
    if (!bytes.has(0, 6) || bytes.u16(0) != 0 || bytes.u16(2) != 1)
        return images;
    const int count = bytes.u16(4);
    for (int i = 0; i < count; ++i) {
        // A six-byte header comes first, then one 16-byte entry per image, so entry 2 starts at
        // byte 38.
        const qsizetype entry = 6 + qsizetype(i) * 16;
        if (!bytes.has(entry, 16))
            break;
        const qsizetype length = bytes.u32(entry + 8);
        const qsizetype at = bytes.u32(entry + 12);
        // An entry whose data lies outside the file is skipped, and the entries after it are still
        // read.
        if (!bytes.has(at, length))
            continue;
        QImage image = length >= 8 && bytes.slice(at, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8)
                           ? QImage::fromData(bytes.slice(at, length), "PNG")
                           : readBitmap(bytes, at, length);
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

} // namespace forms
