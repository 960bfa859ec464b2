// Pictures decoded in idle time: nothing is decoded before the event loop
// turns, and what is decoded is the same picture a control would decode
// itself.
#include "controls.h"
#include "pictures_ahead.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmapCache>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// The pixmap cache is keyed by these resource paths, so a path also serves as the key that
// decoded() looks up.
constexpr const char* greyBackground = ":/assets/test_background_grey.pixels";
constexpr const char* arrow = ":/assets/arrow_green.ico";

// Each picture belongs to one control, visible or not, so each decode function below should put
// exactly one of the two into the cache.
constexpr ControlDesign controls[] = {
    {.name = "Shown", .kind = ControlClass::Image, .picture = arrow},
    {.name = "Hidden", .kind = ControlClass::Image, .visible = false, .picture = greyBackground},
};
constexpr FormDesign design = {.name = "Pictures", .controls = controls};

// Reports whether the cache already holds the picture under its path, without decoding anything
// itself.
bool decoded(const char* path)
{
    QPixmap picture;
    return QPixmapCache::find(QString::fromLatin1(path), &picture);
}

class PicturesAhead : public testing::Test {
protected:
    // Clearing the cache on both sides keeps a picture decoded in one test from passing a check in
    // another.
    void SetUp() override { QPixmapCache::clear(); }
    void TearDown() override { QPixmapCache::clear(); }
};

TEST_F(PicturesAhead, HiddenPicturesAreDecodedOnlyOnceTheEventLoopTurns)
{
    decodeHiddenPicturesWhenIdle(design);
    // Checked before the event loop turns: the call only queues the work.
    EXPECT_FALSE(decoded(greyBackground));
    QCoreApplication::processEvents();
    EXPECT_TRUE(decoded(greyBackground));
    EXPECT_FALSE(decoded(arrow));
}

TEST_F(PicturesAhead, ShownPicturesOfAWindowOpenedLaterAreDecoded)
{
    decodeShownPicturesWhenIdle(design);
    QCoreApplication::processEvents();
    EXPECT_TRUE(decoded(arrow));
    EXPECT_FALSE(decoded(greyBackground));
}

TEST_F(PicturesAhead, APictureDecodedAheadIsThePictureItself)
{
    decodeWhenIdle(greyBackground);
    QCoreApplication::processEvents();
    // The idle-time picture is compared with the JPEG of the same name read straight from disk,
    // both converted to one pixel format so that only the pixels count.
    const QImage ahead = loadPicture(greyBackground).toImage();
    EXPECT_EQ(ahead.convertToFormat(QImage::Format_RGB32),
              QImage(QStringLiteral(ASSETS_DIR "/test_background_grey.jpg")).convertToFormat(QImage::Format_RGB32));
}

} // namespace
