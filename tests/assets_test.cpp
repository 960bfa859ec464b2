// The committed pictures and icons, checked from their bytes and as Qt reads
// them, and the GIF writer and palette reducer that later pictures rely on.

#include "gif_writer.h"
#include "palette_reducer.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "file_bytes.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

QString assetPath(const QString& name)
{
    // ASSETS_DIR must be a string literal, because it is pasted onto "/" at compile time. Names
    // may hold subfolders, such as icons/16/naxo-test.png.
    return QStringLiteral(ASSETS_DIR "/") + name;
}

QByteArray readAsset(const QString& name)
{
    return readFileBytes(assetPath(name));
}

// ---------------------------------------------------------------------------
// Every file as Qt reads it.

struct Picture {
    const char* file;
    const char* format; // as QImageReader names it
    QSize size;
    bool hasAlpha;
    // When this is 0, the size check at the end of the first test is skipped. Each nonzero value
    // is the exact size of a file whose layout fixes its length. For example, arrow_blue.ico is 6
    // header bytes + 16 directory bytes + 40 + (404 + 20) * 134 = 56878.
    qint64 exactBytes; // 0 where the size depends on the compressor
};

const Picture kPictures[] = {
    {"test_background.jpg", "jpeg", {676, 491}, false, 0},
    {"test_background_grey.jpg", "jpeg", {676, 491}, false, 0},
    {"arrow_blue.ico", "ico", {134, 134}, true, 56878},
    {"arrow_green.ico", "ico", {134, 134}, true, 56878},
    {"help_icon.gif", "gif", {24, 24}, true, 0},
    {"help_picture.gif", "gif", {625, 416}, true, 0},
    {"window_icon.ico", "ico", {128, 128}, true, 64638},
    {"start_background.bmp", "bmp", {642, 461}, false, 888862},
    {"app_icon.ico", "ico", {256, 256}, true, 0},
    {"icons/16/naxo-test.png", "png", {16, 16}, true, 0},
    {"icons/24/naxo-test.png", "png", {24, 24}, true, 0},
    {"icons/32/naxo-test.png", "png", {32, 32}, true, 0},
    {"icons/48/naxo-test.png", "png", {48, 48}, true, 0},
    {"icons/128/naxo-test.png", "png", {128, 128}, true, 0},
    {"icons/256/naxo-test.png", "png", {256, 256}, true, 0},
};

// Each row of kPictures is checked for the format QImageReader detects, the decoded size, whether
// it has alpha and, where it is given, the byte size. An ASSERT failure ends the whole test, so
// the pictures after a file that fails to decode go unchecked.
TEST(CommittedPictures, QtReadsEachInItsFormatAndSize)
{
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.file);
        QImageReader reader(assetPath(picture.file));
        EXPECT_EQ(reader.format(), QByteArray(picture.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_EQ(image.hasAlphaChannel(), picture.hasAlpha);
        if (picture.exactBytes != 0) {
            EXPECT_EQ(QFile(assetPath(picture.file)).size(), picture.exactBytes);
        }
    }
}

// The help button is see-through around its disc, and the help window's
// picture around the screenshot and its annotations; both are solid inside.
TEST(CommittedPictures, TransparentGifsAreClearAtTheCornersAndOpaqueInTheMiddle)
{
    for (const char* file : {"help_icon.gif", "help_picture.gif"}) {
        SCOPED_TRACE(file);
        // Converting to ARGB32 turns the GIF's transparent palette index into a real alpha of 0,
        // so qAlpha can read it.
        const QImage image = QImage(assetPath(file)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // For the 24-pixel icon, the centre is (12, 12).
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}

// ---------------------------------------------------------------------------
// Icon files: the directory, each image's storage and their order.

enum class Storage { Dib24, Dib32, Png };

struct IconImage {
    int size;
    Storage storage;
};

struct IconFile {
    const char* file;
    std::vector<IconImage> images;
};

// Each list is in the order of the file's own directory, because the test compares entry i with
// images[i].
const IconFile kIconFiles[] = {
    {"arrow_blue.ico", {{134, Storage::Dib24}}},
    {"arrow_green.ico", {{134, Storage::Dib24}}},
    {"window_icon.ico",
     {{128, Storage::Dib24}, {48, Storage::Dib24}, {32, Storage::Dib24}, {24, Storage::Dib24}, {16, Storage::Dib24}}},
    {"app_icon.ico",
     {{256, Storage::Png},
      {128, Storage::Dib32},
      {48, Storage::Dib32},
      {32, Storage::Dib32},
      {24, Storage::Dib32},
      {16, Storage::Dib32}}},
};

// DIB rows are padded to a whole number of 32-bit words. For example, width 134 at 24 bits gives
// (3216 + 31) / 32 = 101 words, which is 404 bytes; the same width at 1 bit gives 5 words, which
// is 20 bytes.
uint32_t rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// One DIB image of an icon file, read straight from its bytes (Qt 6.4 drops the
// AND mask of 24-bit icon images, so its decoder cannot show their transparency).
struct Dib {
    QByteArray body;
    int size;
    int bits;

    // Both the colour rows and the AND mask rows are stored bottom-up after the 40-byte header, so
    // the top row y = 0 is the last mask row. For 134 pixels at 24 bits, y = 0 starts at 40 + 404
    // * 134 + 20 * 133 = 56836.
    qsizetype maskRowStart(int y) const
    {
        const qsizetype colourBytes = static_cast<qsizetype>(rowBytes(size, bits)) * size;
        return 40 + colourBytes + static_cast<qsizetype>(rowBytes(size, 1)) * (size - 1 - y);
    }
    // The leftmost pixel of each byte is its high bit, and a set bit means the pixel is masked
    // out. For example, x = 133 tests byte 16 against 0x04.
    bool maskedOut(int x, int y) const { return body[maskRowStart(y) + x / 8] & (0x80 >> (x % 8)); }
    // Row size - 1 is the mask row stored first, so this returns every mask row to the end of the
    // body.
    QByteArray mask() const { return body.mid(maskRowStart(size - 1)); }
};

// The DIB images of an icon file, in file order; PNG images are left out.
std::vector<Dib> dibImages(const QByteArray& file)
{
    std::vector<Dib> dibs;
    // The image count is a 16-bit value at offset 4, right after the reserved and type fields.
    for (uint32_t i = 0; i < readU16(file, 4); ++i) {
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        // Each 16-byte directory entry keeps its image's byte length at +8 and the file offset at
        // +12.
        const QByteArray body = file.mid(readU32(file, entry + 12), readU32(file, entry + 8));
        if (!body.startsWith("\x89PNG"))
            dibs.push_back({body, static_cast<int>(readU32(body, 4)), static_cast<int>(readU16(body, 14))});
    }
    return dibs;
}

void expectDib(const QByteArray& body, const IconImage& expected)
{
    const int bits = expected.storage == Storage::Dib24 ? 24 : 32;
    ASSERT_GE(body.size(), 40);
    EXPECT_EQ(readU32(body, 0), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(readU32(body, 4), static_cast<uint32_t>(expected.size));
    // An icon DIB records twice the image height, because its colour rows and mask rows are
    // counted together.
    EXPECT_EQ(readU32(body, 8), static_cast<uint32_t>(expected.size) * 2); // colour and mask rows
    EXPECT_EQ(readU16(body, 12), 1u);
    EXPECT_EQ(readU16(body, 14), static_cast<uint32_t>(bits));
    EXPECT_EQ(readU32(body, 16), 0u); // uncompressed
    // For example, the 16-pixel 24-bit image of window_icon.ico is (48 + 4) * 16 = 832 bytes after
    // its header. Summing all five images plus 6 + 5 * 16 directory bytes gives that file's 64638.
    const uint32_t colourAndMask = (rowBytes(expected.size, bits) + rowBytes(expected.size, 1)) * expected.size;
    EXPECT_EQ(static_cast<uint32_t>(body.size()), 40 + colourAndMask);
}

void expectPng(const QByteArray& body, const IconImage& expected)
{
    EXPECT_TRUE(body.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage image = QImage::fromData(body, "PNG");
    EXPECT_EQ(image.size(), QSize(expected.size, expected.size));
    EXPECT_TRUE(image.hasAlphaChannel());
    // The PNG must be a colour image with alpha, not greyscale or a palette image.
    EXPECT_EQ(image.pixelFormat().colorModel(), QPixelFormat::RGB);
}

TEST(CommittedIcons, HoldTheirImagesInOrderWithTheirStorage)
{
    for (const IconFile& icon : kIconFiles) {
        SCOPED_TRACE(icon.file);
        const QByteArray bytes = readAsset(icon.file);
        ASSERT_GE(bytes.size(), 6);
        EXPECT_EQ(readU16(bytes, 0), 0u);
        // An ICO file has type 1 at offset 2, where a cursor file would have 2.
        EXPECT_EQ(readU16(bytes, 2), 1u); // icon, not cursor
        ASSERT_EQ(readU16(bytes, 4), icon.images.size());

        QImageReader reader(assetPath(icon.file));
        EXPECT_EQ(reader.imageCount(), static_cast<int>(icon.images.size()));
        for (size_t i = 0; i < icon.images.size(); ++i) {
            SCOPED_TRACE(i);
            const IconImage& expected = icon.images[i];
            const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
            // The width and height bytes hold sizes modulo 256, so the 256-pixel PNG image appears
            // as 0.
            EXPECT_EQ(static_cast<uint8_t>(bytes[entry]), expected.size % 256); // 256 is written as 0
            EXPECT_EQ(static_cast<uint8_t>(bytes[entry + 1]), expected.size % 256);
            // The directory's bit count must agree with the storage that expectDib or expectPng
            // then checks in the body.
            EXPECT_EQ(readU16(bytes, entry + 6), expected.storage == Storage::Dib24 ? 24u : 32u);
            const QByteArray body = bytes.mid(readU32(bytes, entry + 12), readU32(bytes, entry + 8));
            if (expected.storage == Storage::Png)
                expectPng(body, expected);
            else
                expectDib(body, expected);

            // The same index is also read through Qt, so a file that is well formed byte by byte
            // but that Qt reads at another size still fails.
            ASSERT_TRUE(reader.jumpToImage(static_cast<int>(i)));
            EXPECT_EQ(reader.read().size(), QSize(expected.size, expected.size));
        }
    }
}

// Every image of every icon: the mask (and a 32-bit image's alpha) clears the
// corners and keeps the centre.
TEST(CommittedIcons, AreTransparentAtTheCornersAndOpaqueInTheCentre)
{
    for (const IconFile& icon : kIconFiles) {
        // Only DIB images are walked here, so the 256-pixel PNG in app_icon.ico is checked through
        // Qt below.
        for (const Dib& dib : dibImages(readAsset(icon.file))) {
            SCOPED_TRACE(std::string(icon.file) + " at " + std::to_string(dib.size));
            const int last = dib.size - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_TRUE(dib.maskedOut(corner.x(), corner.y())) << corner.x() << "," << corner.y();
            EXPECT_FALSE(dib.maskedOut(dib.size / 2, dib.size / 2));
        }
    }
    const QImage appIcon = QImage(assetPath("app_icon.ico")).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(appIcon.pixel(0, 0)), 0);
    // (128, 128) is the centre only for a 256-pixel image, which is the size listed first for this
    // file.
    EXPECT_EQ(qAlpha(appIcon.pixel(128, 128)), 255);
}

TEST(CommittedIcons, BothArrowsShareOneShapeInDifferentColours)
{
    const std::vector<Dib> blue = dibImages(readAsset("arrow_blue.ico"));
    const std::vector<Dib> green = dibImages(readAsset("arrow_green.ico"));
    ASSERT_EQ(blue.size(), 1u);
    ASSERT_EQ(green.size(), 1u);
    // Equal masks mean the two arrows have the same outline. Unequal bodies then mean that only
    // the colour rows differ.
    EXPECT_EQ(blue[0].mask(), green[0].mask());
    EXPECT_NE(blue[0].body, green[0].body);
}

// ---------------------------------------------------------------------------
// The start window's bitmap, the JPEG backgrounds and the GIFs.

TEST(CommittedPictures, StartBackgroundIsAnUncompressed24BitBitmap)
{
    const QByteArray bytes = readAsset("start_background.bmp");
    // 888862 = 54 header bytes + 1928-byte padded rows * 461. For example, 642 * 3 = 1926 is
    // padded to 1928.
    ASSERT_EQ(bytes.size(), 888862);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(readU32(bytes, 2), 888862u);
    // 54 is the 14-byte file header plus the 40-byte info header.
    EXPECT_EQ(readU32(bytes, 10), 54u); // pixels right after the headers: no palette
    EXPECT_EQ(readU32(bytes, 14), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(readU32(bytes, 18), 642u);
    EXPECT_EQ(readU32(bytes, 22), 461u); // positive: bottom-up rows
    EXPECT_EQ(readU16(bytes, 26), 1u);
    EXPECT_EQ(readU16(bytes, 28), 24u);
    EXPECT_EQ(readU32(bytes, 30), 0u); // uncompressed
    EXPECT_EQ(readU32(bytes, 46), 0u); // no colours used from a palette
}

TEST(CommittedPictures, TestBackgroundsAreBaselineColourJpegs)
{
    for (const char* file : {"test_background.jpg", "test_background_grey.jpg"}) {
        SCOPED_TRACE(file);
        const QByteArray bytes = readAsset(file);
        ASSERT_TRUE(bytes.startsWith("\xFF\xD8"));
        // Walk the marker segments up to the frame header.
        qsizetype at = 2;
        uint8_t marker = 0;
        // Each segment begins with 0xFF and a marker, then a big-endian length that counts itself
        // but not the two marker bytes; hence the step of 2 + length.
        while (at + 4 <= bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xFF) {
            marker = static_cast<uint8_t>(bytes[at + 1]);
            // C0 to CF are start-of-frame markers, except C4, C8 and CC, which are other segment
            // kinds and must be skipped rather than mistaken for a frame.
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
                break;
            at += 2 + readU16BigEndian(bytes, at + 2);
        }
        ASSERT_EQ(marker, 0xC0) << "the frame must be baseline";
        // After the length at +2 and the sample precision at +4, the frame header holds the height
        // at +5, the width at +7 and the component count at +9.
        EXPECT_EQ(readU16BigEndian(bytes, at + 5), 491u);
        EXPECT_EQ(readU16BigEndian(bytes, at + 7), 676u);
        EXPECT_EQ(static_cast<uint8_t>(bytes[at + 9]), 3) << "three colour components";
    }
}

struct GifLayout {
    QByteArray version;
    int images = 0;
    bool interlaced = false;
    // This is left empty when no graphic control extension sets its transparency flag. If several
    // extensions set it, the last one wins.
    std::optional<int> transparentIndex;
    int paletteSize = 0;
};

// Walks the blocks of a GIF file without decoding its pixels.
GifLayout gifLayout(const QByteArray& bytes)
{
    GifLayout layout;
    layout.version = bytes.left(6);
    const uint8_t screenFlags = static_cast<uint8_t>(bytes[10]);
    // Scanning starts at 13, after the 6-byte signature and the 7-byte logical screen descriptor,
    // and then skips the global palette if there is one.
    qsizetype at = 13;
    if (screenFlags & 0x80) {
        // A palette has 2 to the power (n + 1) entries of 3 bytes each. For example, n = 7 gives
        // 256 entries and 768 bytes.
        layout.paletteSize = 2 << (screenFlags & 7);
        at += 3 * layout.paletteSize;
    }
    // Data is a chain of sub-blocks, each led by its length byte and ended by a zero byte; the
    // final ++at steps over that zero.
    auto skipSubBlocks = [&] {
        while (at < bytes.size() && bytes[at] != 0)
            at += 1 + static_cast<uint8_t>(bytes[at]);
        ++at;
    };
    while (at < bytes.size()) {
        const uint8_t introducer = static_cast<uint8_t>(bytes[at]);
        if (introducer == 0x3B)
            break;
        if (introducer == 0x21) {
            // In a graphic control extension, +3 holds the packed flags, whose low bit marks
            // transparency, and +6 holds the transparent index.
            if (static_cast<uint8_t>(bytes[at + 1]) == 0xF9 && (bytes[at + 3] & 1))
                layout.transparentIndex = static_cast<uint8_t>(bytes[at + 6]);
            at += 2;
            skipSubBlocks();
        } else if (introducer == 0x2C) {
            ++layout.images;
            const uint8_t imageFlags = static_cast<uint8_t>(bytes[at + 9]);
            // The file counts as interlaced if any one image descriptor sets the flag.
            layout.interlaced = layout.interlaced || (imageFlags & 0x40);
            // This steps over the 10-byte image descriptor, any local palette and the one byte of
            // LZW minimum code size, so skipSubBlocks starts at the first data length.
            at += 10 + ((imageFlags & 0x80) ? 3 * (2 << (imageFlags & 7)) : 0) + 1;
            skipSubBlocks();
        } else {
            ADD_FAILURE() << "unknown GIF block " << int(introducer);
            break;
        }
    }
    return layout;
}

struct GifFile {
    const char* file;
    QSize size;
};

const GifFile kGifFiles[] = {
    {"help_icon.gif", {24, 24}},
    {"help_picture.gif", {625, 416}},
};

TEST(CommittedPictures, GifsAreOneImageGif89aFilesWithATransparentColour)
{
    for (const GifFile& gif : kGifFiles) {
        SCOPED_TRACE(gif.file);
        const QByteArray bytes = readAsset(gif.file);
        const GifLayout layout = gifLayout(bytes);
        EXPECT_EQ(layout.version, "GIF89a");
        // The logical screen's width and height are little-endian 16-bit values at 6 and 8.
        EXPECT_EQ(readU16(bytes, 6), static_cast<uint32_t>(gif.size.width()));
        EXPECT_EQ(readU16(bytes, 8), static_cast<uint32_t>(gif.size.height()));
        EXPECT_EQ(layout.images, 1);
        EXPECT_FALSE(layout.interlaced);
        ASSERT_TRUE(layout.transparentIndex.has_value());
        // The transparent index must name an entry that the global palette actually has.
        EXPECT_LT(*layout.transparentIndex, layout.paletteSize);
    }
}

// The help window's picture: white is its transparent colour and no other
// entry's, so the heading's white letters stay visible.
TEST(CommittedPictures, HelpPictureKeepsWhiteAtIndex255ForTransparencyOnly)
{
    const QByteArray bytes = readAsset("help_picture.gif");
    const GifLayout layout = gifLayout(bytes);
    ASSERT_EQ(layout.paletteSize, 256);
    EXPECT_EQ(layout.transparentIndex, 255);
    // Entry i of the global palette starts at 13 + 3 * i, so entry 255 is at 778.
    EXPECT_EQ(bytes.mid(13 + 3 * 255, 3), QByteArray("\xFF\xFF\xFF"));
    for (int i = 0; i < 255; ++i)
        EXPECT_NE(bytes.mid(13 + 3 * i, 3), QByteArray("\xFF\xFF\xFF")) << "entry " << i << " is white too";
}

// ---------------------------------------------------------------------------
// The GIF writer: what it encodes, Qt decodes to the same pixels.

struct GifCase {
    const char* name;
    QSize size;
    int colours;
    std::optional<int> transparentIndex;
    // When this is false, pixels follow a fixed band pattern, which gives long runs instead.
    bool randomPixels; // noise fills the code table fast and forces table resets
};

const GifCase kGifCases[] = {
    {"one pixel, one colour", {1, 1}, 1, std::nullopt, false},
    {"two colours, smallest code size", {5, 3}, 2, std::nullopt, true},
    {"five colours with a transparent one", {7, 5}, 5, 4, true},
    {"long runs of one colour", {300, 200}, 3, 0, false},
    {"full palette, white transparent at 255", {625, 416}, 256, 255, true},
};

QImage indexedTestImage(const GifCase& test)
{
    QImage image(test.size, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < test.colours; ++i)
        palette.append(qRgb(i * 37 % 256, i * 91 % 256, 255 - i));
    if (test.transparentIndex)
        palette[*test.transparentIndex] = qRgb(255, 255, 255);
    image.setColorTable(palette);
    // The fixed seed of 7 makes the noise the same on every run, so a failure can be reproduced.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] =
                static_cast<uchar>(test.randomPixels ? random.bounded(test.colours) : (x / 50 + y / 40) % test.colours);
    }
    return image;
}

TEST(GifWriter, QtDecodesWhatItEncodes)
{
    for (const GifCase& test : kGifCases) {
        SCOPED_TRACE(test.name);
        const QImage source = indexedTestImage(test);
        const QImage decoded = QImage::fromData(image_writers::encodeGif(source, test.transparentIndex), "GIF")
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(decoded.size(), source.size());
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const int index = source.pixelIndex(x, y);
                // Comparing with an empty optional is always false, so cases without transparency
                // expect every colour exactly. A transparent pixel is compared only by alpha,
                // since its RGB after decoding is not fixed.
                const QRgb expected = index == test.transparentIndex ? qRgba(0, 0, 0, 0) : source.color(index);
                const QRgb actual = decoded.pixel(x, y);
                ASSERT_TRUE(qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected)
                    << "pixel " << x << "," << y << " index " << index;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The palette reducer: exact where the colours fit, one slot for transparency.

TEST(PaletteReducer, KeepsFewColoursExactlyAndGivesTransparencyTheSlotAfterThem)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    const QRgb colours[] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200), qRgb(250, 250, 250)};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 4 ? qRgba(0, 0, 0, 40) : colours[(x + y) % 4]);
    }
    for (const std::optional<QRgb> transparent : {std::optional<QRgb>(), std::optional<QRgb>(qRgb(255, 255, 255))}) {
        SCOPED_TRACE(transparent ? "with transparency" : "opaque");
        // With transparency, one index is kept back from the 256 so that the transparent colour
        // can have it.
        const int maxColours = transparent ? 255 : 256;
        const QImage indexed = image_writers::reduceToPalette(image, maxColours, transparent);
        ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
        for (int y = 0; y < image.height(); ++y) {
            // Starting at x = 4 leaves out the translucent columns, which are checked against
            // index 255 below.
            for (int x = 4; x < image.width(); ++x)
                ASSERT_EQ(indexed.pixel(x, y), image.pixel(x, y)) << x << "," << y;
        }
        if (transparent) {
            // The table is padded to 256 entries, and the alpha-40 pixel at (0, 0) must land on
            // index 255, which holds the given colour.
            EXPECT_EQ(indexed.colorCount(), 256);
            EXPECT_EQ(indexed.pixelIndex(0, 0), 255);
            EXPECT_EQ(indexed.color(255), *transparent);
        }
    }
}

TEST(PaletteReducer, StaysWithinTheLimitForManyColours)
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        // Each of the 4096 pixels gets its own red and green pair, which is far more colours than
        // the limit of 16.
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    }
    // No transparent colour is passed, so all 16 entries stay available for opaque colours.
    const QImage indexed = image_writers::reduceToPalette(image, 16);
    EXPECT_LE(indexed.colorCount(), 16);
    // Each pixel keeps close to its colour.
    for (int y = 0; y < 64; y += 7) {
        for (int x = 0; x < 64; x += 7) {
            const QRgb was = image.pixel(x, y);
            const QRgb now = indexed.pixel(x, y);
            // This samples every 7th pixel (0, 7, ..., 63), which is 100 points. Each must be
            // within a summed channel difference of 120 from its original colour.
            EXPECT_LE(std::abs(qRed(was) - qRed(now)) + std::abs(qGreen(was) - qGreen(now)) +
                          std::abs(qBlue(was) - qBlue(now)),
                      120)
                << x << "," << y;
        }
    }
}

} // namespace
