#include "fonts.h"

#include "resource_pages.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QString>
#include <cmath>
#include <cstring>
#include <optional>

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
// A face no design names is drawn with DejaVu Sans. A sign that a face lacks
// (Wine's Tahoma has no lower-case Greek) comes from the face the system's
// font configuration finds for it, looked up only when needed.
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

QByteArray faceBytes(const FaceFile& face)
{
    // The resources are stored uncompressed, so the font is read in place.
    const QResource resource(QString::fromLatin1(face.resource));
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
}

// A big-endian 16-bit value of a font file.
int uint16At(const QByteArray& bytes, qsizetype offset)
{
    return (std::uint8_t(bytes[offset]) << 8) | std::uint8_t(bytes[offset + 1]);
}

std::uint32_t uint32At(const QByteArray& bytes, qsizetype offset)
{
    return (std::uint32_t(uint16At(bytes, offset)) << 16) | std::uint32_t(uint16At(bytes, offset + 2));
}

// A table of a font file, empty where the file has none or is cut short.
QByteArray fontTable(const QByteArray& file, const char (&tag)[5])
{
    if (file.size() < 12)
        return {};
    const int tableCount = uint16At(file, 4);
    for (qsizetype record = 12; record < 12 + 16 * qsizetype(tableCount) && record + 16 <= file.size(); record += 16) {
        if (std::memcmp(file.constData() + record, tag, 4) != 0)
            continue;
        const std::uint32_t offset = uint32At(file, record + 8);
        const std::uint32_t length = uint32At(file, record + 12);
        if (offset > std::uint32_t(file.size()) || length > std::uint32_t(file.size()) - offset)
            return {};
        return QByteArray::fromRawData(file.constData() + offset, qsizetype(length));
    }
    return {};
}

// The face's full ascent and descent (the OS/2 table's usWinAscent and
// usWinDescent) in font units: Qt's own line metrics come from the face's
// typographic values, which leave marks above capitals outside the line.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int unitsPerEm = 0;

    bool known() const { return unitsPerEm > 0; }
};

FaceMetrics faceMetrics(const QByteArray& os2, const QByteArray& head)
{
    if (os2.size() < 78 || head.size() < 20)
        return {};
    return {uint16At(os2, 74), uint16At(os2, 76), uint16At(head, 18)};
}

// A face that goes with the program is registered and its metrics read from
// its file once, the first time a design asks for it.
const FaceMetrics& registerFace(const FaceFile& face)
{
    static std::optional<FaceMetrics> registered[std::size(faceFiles)];
    std::optional<FaceMetrics>& metrics = registered[&face - faceFiles];
    if (!metrics) {
        const QByteArray file = faceBytes(face);
        QFontDatabase::addApplicationFontFromData(file);
        noteResourcePages(file.constData(), std::size_t(file.size()));
        metrics = faceMetrics(fontTable(file, "OS/2"), fontTable(file, "head"));
    }
    return *metrics;
}

// Line metrics in pixels, rounded as the designs' platform rounds them; a
// face without them (the last resort, from the system) gives Qt's own.
void setLineMetrics(StandInFont& standIn, const FaceMetrics& face, int pixelSize)
{
    if (face.known()) {
        standIn.ascent = int(std::lround(double(face.ascent) * pixelSize / face.unitsPerEm));
        standIn.descent = int(std::lround(double(face.descent) * pixelSize / face.unitsPerEm));
        return;
    }
    const QRawFont raw = QRawFont::fromFont(standIn.font);
    const FaceMetrics rawMetrics = faceMetrics(raw.fontTable("OS/2"), raw.fontTable("head"));
    if (rawMetrics.known()) {
        setLineMetrics(standIn, rawMetrics, pixelSize);
    } else {
        standIn.ascent = int(std::ceil(raw.ascent()));
        standIn.descent = int(std::ceil(raw.descent()));
    }
}

} // namespace

StandInFont standInFont(const FontDesign& design)
{
    const StandIn& standIn = standInFor(design.name);
    const FaceFile* face = faceFileFor(standIn.family, design.bold, design.italic);
    const FaceMetrics metrics = face ? registerFace(*face) : FaceMetrics();
    const int pixelSize = int(std::lround(design.size * 96.0 / 72.0));

    StandInFont result;
    result.font.setFamily(QString::fromLatin1(standIn.family));
    result.font.setPixelSize(pixelSize);
    result.font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    result.font.setItalic(design.italic);
    result.font.setHintingPreference(QFont::PreferFullHinting);
    setLineMetrics(result, metrics, pixelSize);
    if (design.bold)
        result.emboldening = int(std::lround(standIn.emboldening * pixelSize));
    return result;
}

} // namespace forms
