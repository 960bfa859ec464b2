// Icon files read with their transparency masks applied, as the windows draw them.
#include "file_bytes.h"
#include "icon_file.h"

#include <gtest/gtest.h>

using forms::readIconImages;

namespace {

// ASSETS_DIR is joined to the name at compile time as a string prefix.
QByteArray asset(const char* name)
{
    return readFileBytes(QStringLiteral(ASSETS_DIR "/") + QString::fromLatin1(name));
}

// Alpha of one pixel: 0 is fully transparent, 255 fully opaque.
int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

} // namespace

TEST(IconFile, ImagesComeInFileOrderWithTheirMasksAsAlpha)
{
    struct Case {
        const char* file;
        std::vector<int> sizes;
    };
    // Sizes are listed in the order the images are stored in each file, e.g. 128 first for
    // window_icon.ico, so the test also checks their order.
    const Case cases[] = {
        {"arrow_blue.ico", {134}},
        {"arrow_green.ico", {134}},
        {"window_icon.ico", {128, 48, 32, 24, 16}},
        {"app_icon.ico", {256, 128, 48, 32, 24, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<QImage> images = readIconImages(asset(c.file));
        ASSERT_EQ(images.size(), c.sizes.size());
        for (std::size_t i = 0; i < images.size(); ++i) {
            const QImage& image = images[i];
            EXPECT_EQ(image.size(), QSize(c.sizes[i], c.sizes[i]));
            // Two opposite corners must be transparent and the centre opaque, which is what
            // applying the mask produces.
            EXPECT_EQ(alphaAt(image, 0, 0), 0) << "corner of image " << i;
            EXPECT_EQ(alphaAt(image, image.width() - 1, image.height() - 1), 0) << "corner of image " << i;
            EXPECT_EQ(alphaAt(image, image.width() / 2, image.height() / 2), 255) << "centre of image " << i;
        }
    }
}

TEST(IconFile, DamagedFilesGiveNoImagesRatherThanReadingPastTheirEnd)
{
    const QByteArray arrow = asset("arrow_blue.ico");
    // Lengths from empty up to one byte short of the whole file. Each cut must give an empty
    // result rather than a partial image.
    for (qsizetype length : std::initializer_list<qsizetype>{0, 5, 6, 21, 22, 61, 1000, arrow.size() - 1}) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(readIconImages(arrow.left(length)).empty());
    }
    // Plain text with no icon header also gives no images.
    EXPECT_TRUE(readIconImages("not an icon at all").empty());
}
