/*
 * Builds a Windows .ico file in memory from a list of images. Each image is stored as a 24-bit or
 * 32-bit bitmap followed by an AND mask, or as an embedded PNG. encodeIco encodes every body first
 * so that sizes are known, then writes the 6-byte header and one 16-byte directory entry per
 * image, carrying a running file offset. The bodies follow in the same order. A bitmap body has a
 * 40-byte info header with doubled height, colour rows stored bottom-up and padded to 4 bytes, and
 * a 1-bit mask set where alpha is below 128.
 */
#include "ico_writer.h"

#include "byte_writer.h"

#include <QBuffer>

namespace image_writers {

namespace {

constexpr uint32_t kDirectoryHeaderSize = 6;
constexpr uint32_t kDirectoryEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;

uint32_t paddedRowBytes(int width, int bitsPerPixel)
{
    // Rows are rounded up to whole 32-bit words. Width 16 needs 48 bytes at 24 bits and 4 bytes
    // for the mask; width 5 at 24 bits needs 16 bytes.
    return ((static_cast<uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) < 128;
}

// The AND mask: one bit per pixel, set where the pixel is transparent, rows bottom-up.
void appendAndMask(QByteArray& out, const QImage& argb)
{
    const uint32_t rowBytes = paddedRowBytes(argb.width(), 1);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // The row starts zeroed, so opaque pixels and padding bits stay clear.
        QByteArray row(static_cast<qsizetype>(rowBytes), '\0');
        for (int x = 0; x < argb.width(); ++x) {
            // Bit 7 of each byte is the leftmost pixel: x 0 sets 0x80 in byte 0, and x 9 sets 0x40
            // in byte 1.
            if (isTransparent(line[x]))
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
}

// The colour rows, bottom-up. Transparent pixels of a 24-bit image are black
// so that the screen shows through them unchanged.
void appendColourRows(QByteArray& out, const QImage& argb, int bitsPerPixel)
{
    const uint32_t rowBytes = paddedRowBytes(argb.width(), bitsPerPixel);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            QRgb pixel = line[x];
            // Only 24-bit rows are blackened. 32-bit rows keep their colour and write alpha as a
            // fourth byte.
            if (bitsPerPixel == 24 && isTransparent(pixel))
                pixel = qRgba(0, 0, 0, 0);
            appendU8(out, qBlue(pixel));
            appendU8(out, qGreen(pixel));
            appendU8(out, qRed(pixel));
            if (bitsPerPixel == 32)
                appendU8(out, qAlpha(pixel));
        }
        // Padding starts after the bytes already used; width 5 at 24 bits uses 15 of 16, so one
        // zero byte is added.
        for (uint32_t pad = static_cast<uint32_t>(argb.width()) * bitsPerPixel / 8; pad < rowBytes; ++pad)
            appendU8(out, 0);
    }
}

QByteArray dibBytes(const QImage& image, int bitsPerPixel)
{
    // Converting to straight ARGB32 makes every scan line an array of QRgb with unpremultiplied
    // channels.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const uint32_t colourBytes = paddedRowBytes(argb.width(), bitsPerPixel) * argb.height();
    const uint32_t maskBytes = paddedRowBytes(argb.width(), 1) * argb.height();

    QByteArray out;
    appendU32(out, kInfoHeaderSize);
    appendU32(out, static_cast<uint32_t>(argb.width()));
    // The height field counts the colour rows and the mask rows.
    appendU32(out, static_cast<uint32_t>(argb.height()) * 2); // colour rows plus mask rows
    appendU16(out, 1);                                        // planes
    appendU16(out, static_cast<uint16_t>(bitsPerPixel));
    appendU32(out, 0); // BI_RGB
    // The size field counts both the colour data and the mask.
    appendU32(out, colourBytes + maskBytes);
    // Resolution and palette counts are all left at zero.
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0);
    // Colour rows come first; the mask follows directly after them.
    appendColourRows(out, argb, bitsPerPixel);
    appendAndMask(out, argb);
    return out;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}

QByteArray imageBytes(const IcoImage& entry)
{
    switch (entry.storage) {
    case IcoStorage::Dib24WithMask:
        return dibBytes(entry.image, 24);
    case IcoStorage::Dib32WithAlpha:
        return dibBytes(entry.image, 32);
    case IcoStorage::Png:
        return pngBytes(entry.image);
    }
    // This is reached only for a value that is not one of the enumerators, and yields an empty
    // body.
    return {};
}

uint16_t bitsPerPixel(IcoStorage storage)
{
    // PNG entries are reported as 32 bits per pixel.
    return storage == IcoStorage::Dib24WithMask ? 24 : 32;
}

// Width and height of 256 are written as 0 in the directory.
uint8_t directorySize(int pixels)
{
    return static_cast<uint8_t>(pixels == 256 ? 0 : pixels);
}

} // namespace

QByteArray encodeIco(const QList<IcoImage>& images)
{
    // Bodies are encoded before the directory, because each entry needs its body's size and
    // offset.
    QList<QByteArray> bodies;
    for (const IcoImage& entry : images)
        bodies.append(imageBytes(entry));

    QByteArray out;
    appendU16(out, 0); // reserved
    appendU16(out, 1); // type: icon
    appendU16(out, static_cast<uint16_t>(images.size()));

    // The first body follows the header and every entry; with five images it starts at 6 + 5 × 16
    // = 86.
    uint32_t offset = kDirectoryHeaderSize + kDirectoryEntrySize * static_cast<uint32_t>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        appendU8(out, directorySize(images[i].image.width()));
        appendU8(out, directorySize(images[i].image.height()));
        appendU8(out, 0);  // no palette
        appendU8(out, 0);  // reserved
        appendU16(out, 1); // planes
        appendU16(out, bitsPerPixel(images[i].storage));
        appendU32(out, static_cast<uint32_t>(bodies[i].size()));
        appendU32(out, offset);
        offset += static_cast<uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

} // namespace image_writers
