#include "fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace forms {

namespace {

struct StandIn {
    const char* designName;
    const char* family;
    // Added to a bold text's stems, in ems: the Tahoma stand-in's bold face
    // has bold widths but the stems of its regular face.
    double emboldening;
};

// Faces with Cyrillic glyphs for the faces the designs name, each metric-
// compatible with the face it stands in for. MS Sans Serif's own stand-in
// draws odd Cyrillic letters, so its successor Tahoma takes its place.
constexpr StandIn standIns[] = {
    {"Tahoma", "Tahoma", 0.07},
    {"MS Sans Serif", "Tahoma", 0.07},
    {"Courier New", "Liberation Mono", 0},
    {"Comic Sans MS", "Comic Relief", 0},
};
constexpr StandIn lastResort = {"", "DejaVu Sans", 0};

// The stand-in faces go with the program (a machine may lack them); each is
// registered the first time a design asks for it. Where a slant has no file
// of its own, the upright face is slanted.
struct FaceFile {
    const char* family;
    bool bold;
    bool italic;
    const char* resource;
};

constexpr FaceFile faceFiles[] = {
    {"Tahoma", false, false, ":/stand_in_fonts/tahoma.ttf"},
    {"Tahoma", true, false, ":/stand_in_fonts/tahomabd.ttf"},
    {"Liberation Mono", false, false, ":/stand_in_fonts/LiberationMono-Regular.ttf"},
    {"Liberation Mono", true, false, ":/stand_in_fonts/LiberationMono-Bold.ttf"},
    {"Liberation Mono", false, true, ":/stand_in_fonts/LiberationMono-Italic.ttf"},
    {"Liberation Mono", true, true, ":/stand_in_fonts/LiberationMono-BoldItalic.ttf"},
    {"Comic Relief", false, false, ":/stand_in_fonts/ComicRelief-Regular.ttf"},
    {"Comic Relief", true, false, ":/stand_in_fonts/ComicRelief-Bold.ttf"},
};

const StandIn& standInFor(const char* designName)
{
    for (const StandIn& s : standIns)
        if (std::strcmp(s.designName, designName) == 0)
            return s;
    return lastResort;
}

const FaceFile* faceFileFor(const char* family, bool bold, bool italic)
{
    const FaceFile* upright = nullptr;
    for (const FaceFile& f : faceFiles) {
        if (std::strcmp(f.family, family) != 0 || f.bold != bold)
            continue;
        if (f.italic == italic)
            return &f;
        if (!f.italic)
            upright = &f;
    }
    return upright;
}

void registerFace(const FaceFile& face)
{
    static bool registered[std::size(faceFiles)] = {};
    bool& done = registered[&face - faceFiles];
    if (done)
        return;
    done = true;
    // The resources are stored uncompressed, so the font is read in place.
    const QResource resource(QString::fromLatin1(face.resource));
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
}

// A big-endian 16-bit value of a font table.
int tableValue(const QByteArray& table, qsizetype offset)
{
    return (std::uint8_t(table[offset]) << 8) | std::uint8_t(table[offset + 1]);
}

// The face's full ascent and descent from its OS/2 table (usWinAscent and
// usWinDescent), scaled and rounded to pixels as the designs' platform does;
// Qt's own line metrics come from the face's typographic values, which leave
// marks above capitals outside the line.
void setLineMetrics(StandInFont& standIn, int pixelSize)
{
    const QRawFont face = QRawFont::fromFont(standIn.font);
    const QByteArray os2 = face.fontTable("OS/2");
    const qreal unitsPerEm = face.unitsPerEm();
    if (os2.size() >= 78 && unitsPerEm > 0) {
        standIn.ascent = int(std::lround(tableValue(os2, 74) * pixelSize / unitsPerEm));
        standIn.descent = int(std::lround(tableValue(os2, 76) * pixelSize / unitsPerEm));
    } else {
        standIn.ascent = int(std::ceil(face.ascent()));
        standIn.descent = int(std::ceil(face.descent()));
    }
}

} // namespace

StandInFont standInFont(const FontDesign& design)
{
    const StandIn& standIn = standInFor(design.name);
    if (const FaceFile* face = faceFileFor(standIn.family, design.bold, design.italic))
        registerFace(*face);
    const int pixelSize = int(std::lround(design.size * 96.0 / 72.0));

    StandInFont result;
    result.font.setFamilies(QStringList{QString::fromLatin1(standIn.family), QString::fromLatin1(lastResort.family)});
    result.font.setPixelSize(pixelSize);
    result.font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    result.font.setItalic(design.italic);
    result.font.setHintingPreference(QFont::PreferFullHinting);
    setLineMetrics(result, pixelSize);
    if (design.bold)
        result.emboldening = int(std::lround(standIn.emboldening * pixelSize));
    return result;
}

} // namespace forms
