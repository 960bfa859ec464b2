#include "fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace forms {

namespace {

struct Substitute {
    const char* designName;
    const char* installedName;
    int stretch; // percent of the face's own width
};

// Faces with Cyrillic glyphs for the faces the designs name: metric-compatible
// ones where they exist. MS Sans Serif's own stand-in draws odd Cyrillic
// letters, so its successor Tahoma takes its place. Comfortaa runs wider than
// the casual face it stands in for, so it is condensed to keep the designs'
// captions on one line.
constexpr Substitute substitutes[] = {
    {"Tahoma", "Tahoma", 100},
    {"MS Sans Serif", "Tahoma", 100},
    {"Courier New", "Liberation Mono", 100},
    {"Comic Sans MS", "Comfortaa", 90},
};
constexpr const char* lastResort = "DejaVu Sans";

// The Tahoma stand-in is installed outside fontconfig's folders, so it is
// added to the program's own font list once.
void addBundledFaces()
{
    static const bool added = [] {
        for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        return true;
    }();
    (void)added;
}

Substitute substituteFor(const char* designName)
{
    for (const Substitute& s : substitutes)
        if (std::strcmp(s.designName, designName) == 0)
            return s;
    return {designName, lastResort, 100};
}

} // namespace

QFont toQFont(const FontDesign& design)
{
    addBundledFaces();
    const Substitute substitute = substituteFor(design.name);
    QFont font;
    font.setFamilies(QStringList{QString::fromLatin1(substitute.installedName), QString::fromLatin1(lastResort)});
    font.setStretch(substitute.stretch);
    font.setPixelSize(int(std::lround(design.size * 96.0 / 72.0)));
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(design.italic);
    return font;
}

} // namespace forms
