// Writes every picture and icon of the quiz into the folder given as the only argument.

#include "bmp_writer.h"
#include "gif_writer.h"
#include "ico_writer.h"
#include "paint_effects.h"
#include "palette_reducer.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>
#include <stdexcept>

using image_writers::IcoImage;
using image_writers::IcoStorage;

namespace {

// Icon sizes for the .ico files, largest first. The theme PNGs use their own list, which includes
// 256.
const int kIconSizes[] = {128, 48, 32, 24, 16};
const int kThemeIconSizes[] = {16, 24, 32, 48, 128, 256};

// The window icon shows on title bars of any colour; its soft edge is blended
// towards the tile's own rim so no halo appears.
const QColor kWindowIconMatte(58, 130, 200);

// Resolves names against the output folder and creates missing subfolders, such as icons/16,
// before each write. Any failure throws runtime_error, and main reports it.
class AssetFolder {
public:
    explicit AssetFolder(const QString& path) : dir_(path) {}

    void write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A short write counts as a failure, the same as a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + path.toStdString());
    }

    void writeImage(const QString& name, const QImage& image, const char* format, int quality = -1) const
    {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, format, quality))
            throw std::runtime_error("cannot write " + path.toStdString());
    }

private:
    QDir dir_;
};

void writeTestWindowPictures(const AssetFolder& out)
{
    // The colour and grey backgrounds come from the same drawing, so they match pixel for pixel.
    const QImage background = drawTestBackground();
    out.writeImage("test_background.jpg", background, "JPEG", 90);
    out.writeImage("test_background_grey.jpg", drainColour(background), "JPEG", 90);

    // Each arrow is a single 24-bit image with an on/off mask.
    out.write("arrow_blue.ico", image_writers::encodeIco({{drawArrow(ArrowTint::Blue), IcoStorage::Dib24WithMask}}));
    out.write("arrow_green.ico", image_writers::encodeIco({{drawArrow(ArrowTint::Green), IcoStorage::Dib24WithMask}}));

    // The last palette entry is the transparent one; it holds the backdrop colour
    // for viewers that ignore transparency.
    const int transparentIndex = 255;
    // The reduced image is an 8-bit indexed picture, and its entry 255 is the one marked
    // transparent in the GIF.
    const QImage help = image_writers::reduceToPalette(drawHelpIcon(), transparentIndex, kHelpIconBackdrop);
    out.write("help_icon.gif", image_writers::encodeGif(help, transparentIndex));
}

void writeProgramIcons(const AssetFolder& out)
{
    QList<IcoImage> windowIcon;
    // The application icon starts with a 256 px PNG entry, then 32-bit copies at each size. The
    // window icon holds only 24-bit images flattened onto the matte, since their mask is only on
    // or off.
    QList<IcoImage> appIcon{{drawWindowIcon(256), IcoStorage::Png}};
    for (int size : kIconSizes) {
        const QImage icon = drawWindowIcon(size);
        windowIcon.append({flattenOntoMatte(icon, kWindowIconMatte), IcoStorage::Dib24WithMask});
        appIcon.append({icon, IcoStorage::Dib32WithAlpha});
    }
    out.write("window_icon.ico", image_writers::encodeIco(windowIcon));
    out.write("app_icon.ico", image_writers::encodeIco(appIcon));
    // The theme icons go into one subfolder per size, all named the same.
    for (int size : kThemeIconSizes)
        out.writeImage(QString("icons/%1/naxo-test.png").arg(size), drawWindowIcon(size), "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform must be set before QGuiApplication is constructed, so that the tool runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The application is created before the argument check, and on wrong usage the tool exits with
    // a failure code.
    if (argc != 2) {
        QTextStream(stderr) << "usage: asset-generator OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        // The folder path is decoded from the local 8-bit encoding.
        const AssetFolder out(QString::fromLocal8Bit(argv[1]));
        writeTestWindowPictures(out);
        out.write("start_background.bmp", image_writers::encodeBmp24(drawStartBackground()));
        writeProgramIcons(out);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "asset-generator: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
