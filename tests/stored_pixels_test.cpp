// Pictures stored as the pixels the windows paint: they show the same pixels
// as the picture they were made from, and bytes that are not stored pixels of
// a whole picture show nothing.
#include "stored_pixels.h"

#include "controls.h"
#include "resource_pages.h"

#include <QImage>
#include <QResource>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using forms::readStoredPixels;
using forms::storedPixels;

// Each picture stored as pixels, beside the picture of the designs it is made from.
struct StoredPicture {
    // Names the test case.
    const char* name;
    // Path of the image file the stored pixels were made from.
    const char* design;
    // Qt resource path of the stored pixels: the 12-byte header that header() below builds, then
    // the pixels.
    const char* resource;
};

class StoredPictures : public testing::TestWithParam<StoredPicture> {};

// Stored pixels are compared with the design decoded by QImage, both in the same format. The
// loaded picture must point into the resource itself, just past its 12-byte header of magic, width
// and height.
TEST_P(StoredPictures, ShowThePixelsOfTheirPicture)
{
    const QImage read(QString::fromLatin1(GetParam().design));
    ASSERT_FALSE(read.isNull());
    // A design with alpha is compared as premultiplied ARGB32 and one without as RGB32; the stored
    // picture must be in the same format.
    const QImage design =
        read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const QImage stored = forms::readStoredPicture(QString::fromLatin1(GetParam().resource));
    EXPECT_EQ(stored.format(), design.format());
    EXPECT_EQ(stored, design);
    // A window draws it from the program file in place, not from a copy.
    EXPECT_EQ(forms::loadPicture(GetParam().resource).toImage().constBits(),
              QResource(QString::fromLatin1(GetParam().resource)).data() + 12);
    // Its pages given back, as after a paint, it is read from the file again the same.
    forms::giveBackResourcePages();
    // Checks the pixels again after the resource pages have been given back.
    EXPECT_EQ(stored, design);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, StoredPictures,
    testing::Values(StoredPicture{"start", ASSETS_DIR "/start_background.bmp", ":/assets/start_background.pixels"},
                    StoredPicture{"test", ASSETS_DIR "/test_background.jpg", ":/assets/test_background.pixels"},
                    StoredPicture{"grey", ASSETS_DIR "/test_background_grey.jpg",
                                  ":/assets/test_background_grey.pixels"},
                    StoredPicture{"help_icon", ASSETS_DIR "/help_icon.gif", ":/assets/help_icon.pixels"},
                    StoredPicture{"help_picture", ASSETS_DIR "/help_picture.gif", ":/assets/help_picture.pixels"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a width of 7, an RGB888 row is 21 bytes, which QImage pads to 24. The channel values reach
// at most 180, 160 and 160, all within 0 to 255.
TEST(StoredPixels, AnOddSizedPictureComesBackPixelForPixel)
{
    QImage picture(7, 3, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 80, (x + y) * 20));
    const QImage stored = readStoredPixels(storedPixels(picture));
    // The result comes back as RGB32 whatever the input format was.
    EXPECT_EQ(stored, picture.convertToFormat(QImage::Format_RGB32));
}

TEST(StoredPixels, ATransparentPictureKeepsItsTransparency)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(1, 1, qRgba(200, 100, 50, 255));
    picture.setPixel(2, 0, qRgba(0, 0, 255, 128));
    const QImage stored = readStoredPixels(storedPixels(picture));
    // The half-transparent pixel at (2, 0) checks that alpha survives premultiplication.
    EXPECT_EQ(stored, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(StoredPixels, TheImageOutlivesTheBytesItWasReadFrom)
{
    QImage stored;
    {
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        stored = readStoredPixels(storedPixels(picture));
    }
    EXPECT_EQ(stored.pixel(1, 1), qRgb(10, 20, 30));
}

TEST(StoredPixels, BytesOffTheAlignmentOfRowsAreReadFromACopy)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(40, 50, 60));
    // One leading byte shifts the pixels one byte off the position they would otherwise have. The
    // image must still come back with 4-byte-aligned bits, so readStoredPixels has to copy them.
    const QByteArray buffer = QByteArray(1, '\0') + storedPixels(picture);
    const QImage stored = readStoredPixels(QByteArray::fromRawData(buffer.constData() + 1, buffer.size() - 1));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(stored.constBits()) % 4, 0u);
    EXPECT_EQ(stored, picture);
}

struct Malformed {
    const char* what;
    QByteArray bytes;
};

// Four magic bytes, then width and height as four little-endian bytes each; width 2 is written 02
// 00 00 00, making a 12-byte header in all.
QByteArray header(const char* magic, quint32 width, quint32 height)
{
    QByteArray bytes(magic, 4);
    for (quint32 value : {width, height})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

class MalformedStoredPixels : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedStoredPixels, ShowNothing)
{
    EXPECT_TRUE(readStoredPixels(GetParam().bytes).isNull());
}

// The short header has 6 of 12 bytes, and zero width is rejected. A 2x2 picture is given 12 bytes
// and a 1x1 picture 8, both wrong counts. With 0xFFFFFFFF each way, width times height alone
// exceeds a signed 64-bit size, so the size check must not wrap.
INSTANTIATE_TEST_SUITE_P(Bytes, MalformedStoredPixels,
                         testing::Values(Malformed{"empty", {}},
                                         Malformed{"short_header", QByteArray("PIX1\x02\x00", 6)},
                                         Malformed{"other_magic", header("BM\0\0", 1, 1) + QByteArray(4, '\xFF')},
                                         Malformed{"no_width", header("PIX1", 0, 1)},
                                         Malformed{"pixels_missing", header("PIX1", 2, 2) + QByteArray(12, '\xFF')},
                                         Malformed{"pixels_left_over", header("PIX1", 1, 1) + QByteArray(8, '\xFF')},
                                         Malformed{"size_overflowing", header("PIX1", 0xFFFFFFFF, 0xFFFFFFFF)}),
                         [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.what); });

} // namespace
