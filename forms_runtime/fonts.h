#pragma once

#include <QFont>

namespace forms {

// A font as a design names it: face name, size in points, weight and slant.
// The character set is kept for completeness; every text shows in Cyrillic.
struct FontDesign {
    const char* name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    int charset = 0;
};

// A design font made ready to draw with: the face that stands in for the
// design's, at the design's size on a 96 dpi screen, and the line metrics
// that the designs were laid out with.
struct StandInFont {
    QFont font;
    // A line reaches this far above and below its baseline: the face's full
    // ascent and descent, which leave room for every mark above a capital
    // (Й, Ї) and below the lowest descender.
    int ascent = 0;
    int descent = 0;
    // Pixels by which a bold text's stems are widened where the stand-in's
    // bold face has the stems of its regular one.
    int emboldening = 0;

    int lineHeight() const { return ascent + descent; }
};

StandInFont standInFont(const FontDesign& design);

} // namespace forms
