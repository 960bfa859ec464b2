/*
 * Encodes a QImage as an uncompressed 24-bit Windows bitmap. The image is first converted to
 * 32-bit RGB, then the 14-byte file header and the 40-byte info header are written through the
 * little-endian appenders, followed by the pixel rows from the bottom up in blue, green, red
 * order, each padded to four bytes.
 */
#include "bmp_writer.h"

#include "byte_writer.h"

namespace image_writers {

namespace {
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, rounded to 3780.
constexpr uint32_t kPixelsPerMetreAt96Dpi = 3780;
} // namespace

QByteArray encodeBmp24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rounds width*3 up to a multiple of four: width 5 gives 15 bytes, and (15 + 3) & ~3 = 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(pixelOffset + pixelBytes));
    out.append("BM");
    // File size field: both headers plus every padded row.
    appendU32(out, pixelOffset + pixelBytes);
    appendU32(out, 0); // reserved
    appendU32(out, pixelOffset);

    appendU32(out, kInfoHeaderSize);
    appendU32(out, static_cast<uint32_t>(width));
    appendU32(out, static_cast<uint32_t>(height)); // positive: bottom-up rows
    appendU16(out, 1);                             // planes
    appendU16(out, 24);                            // bits per pixel
    appendU32(out, 0);                             // BI_RGB, uncompressed
    appendU32(out, pixelBytes);
    appendU32(out, kPixelsPerMetreAt96Dpi);
    appendU32(out, kPixelsPerMetreAt96Dpi);
    appendU32(out, 0); // colours used: no palette
    appendU32(out, 0); // important colours

    // Starts at the last scanline because the positive height in the header declares bottom-up
    // rows.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            appendU8(out, qBlue(line[x]));
            appendU8(out, qGreen(line[x]));
            appendU8(out, qRed(line[x]));
        }
        // Fills each row from width*3 up to rowBytes; width 5 gets one zero byte after its 15
        // pixel bytes.
        for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad)
            appendU8(out, 0);
    }
    return out;
}

} // namespace image_writers
