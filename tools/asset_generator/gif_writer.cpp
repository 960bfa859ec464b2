#include "gif_writer.h"

#include "byte_writer.h"

#include <QHash>

#include <stdexcept>

namespace image_writers {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

// Bits of the colour table: the smallest power of two holding the palette, at least 2 entries.
int paletteBits(qsizetype colours)
{
    int bits = 1;
    while ((qsizetype{1} << bits) < colours)
        ++bits;
    return bits;
}

// Packs variable-width codes least significant bit first and cuts the
// stream into sub-blocks of at most 255 bytes.
class CodeStream {
public:
    void write(int code, int bits)
    {
        accumulator_ |= static_cast<uint32_t>(code) << pendingBits_;
        pendingBits_ += bits;
        while (pendingBits_ >= 8) {
            bytes_.append(static_cast<char>(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            pendingBits_ -= 8;
        }
    }

    QByteArray finishAsSubBlocks()
    {
        if (pendingBits_ > 0)
            bytes_.append(static_cast<char>(accumulator_ & 0xFF));
        QByteArray out;
        for (qsizetype start = 0; start < bytes_.size(); start += 255) {
            const QByteArray block = bytes_.mid(start, 255);
            appendU8(out, static_cast<uint8_t>(block.size()));
            out.append(block);
        }
        appendU8(out, 0); // block terminator
        return out;
    }

private:
    QByteArray bytes_;
    uint32_t accumulator_ = 0;
    int pendingBits_ = 0;
};

QByteArray lzwCompress(const QImage& indexed, int minCodeBits)
{
    const int clearCode = 1 << minCodeBits;
    const int endCode = clearCode + 1;

    CodeStream stream;
    QHash<uint32_t, int> table; // (prefix code << 8 | next index) -> code
    int codeBits = minCodeBits + 1;
    int nextCode = endCode + 1;
    int prefix = -1;

    stream.write(clearCode, codeBits);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int index = line[x];
            if (prefix < 0) {
                prefix = index;
                continue;
            }
            const uint32_t key = static_cast<uint32_t>(prefix) << 8 | static_cast<uint32_t>(index);
            const auto found = table.constFind(key);
            if (found != table.constEnd()) {
                prefix = *found;
                continue;
            }
            stream.write(prefix, codeBits);
            table.insert(key, nextCode++);
            // The decoder adds its entries one code later, so the width grows
            // once the code just added no longer fits.
            if (nextCode > (1 << codeBits) && codeBits < kMaxCodeBits)
                ++codeBits;
            if (nextCode == kMaxCodes) {
                stream.write(clearCode, codeBits);
                table.clear();
                codeBits = minCodeBits + 1;
                nextCode = endCode + 1;
            }
            prefix = index;
        }
    }
    stream.write(prefix, codeBits);
    // Reading that last code makes the decoder add one more entry, which may widen its codes.
    if (nextCode == (1 << codeBits) && codeBits < kMaxCodeBits)
        ++codeBits;
    stream.write(endCode, codeBits);
    return stream.finishAsSubBlocks();
}

} // namespace

QByteArray encodeGif(const QImage& indexed, std::optional<int> transparentIndex)
{
    const QList<QRgb> palette = indexed.colorTable();
    if (indexed.format() != QImage::Format_Indexed8 || palette.isEmpty() || palette.size() > 256)
        throw std::invalid_argument("encodeGif needs an 8-bit indexed image with 1 to 256 colours");
    if (transparentIndex && (*transparentIndex < 0 || *transparentIndex >= palette.size()))
        throw std::invalid_argument("encodeGif: transparent index outside the palette");

    const int bits = paletteBits(palette.size());
    QByteArray out("GIF89a");
    appendU16(out, static_cast<uint16_t>(indexed.width()));
    appendU16(out, static_cast<uint16_t>(indexed.height()));
    appendU8(out, static_cast<uint8_t>(0x80 | ((bits - 1) << 4) | (bits - 1))); // global table, its size
    appendU8(out, 0);                                                           // background colour index
    appendU8(out, 0);                                                           // square pixels
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        appendU8(out, qRed(colour));
        appendU8(out, qGreen(colour));
        appendU8(out, qBlue(colour));
    }

    if (transparentIndex) {
        out.append("\x21\xF9\x04", 3); // Graphic Control Extension, 4 bytes
        appendU8(out, 0x01);           // transparent colour flag
        appendU16(out, 0);             // no delay
        appendU8(out, static_cast<uint8_t>(*transparentIndex));
        appendU8(out, 0);
    }

    appendU8(out, 0x2C); // image descriptor
    appendU16(out, 0);
    appendU16(out, 0);
    appendU16(out, static_cast<uint16_t>(indexed.width()));
    appendU16(out, static_cast<uint16_t>(indexed.height()));
    appendU8(out, 0); // no local table, not interlaced

    const int minCodeBits = bits < 2 ? 2 : bits;
    appendU8(out, static_cast<uint8_t>(minCodeBits));
    out.append(lzwCompress(indexed, minCodeBits));
    appendU8(out, 0x3B); // trailer
    return out;
}

} // namespace image_writers
