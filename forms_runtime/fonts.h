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

// The installed font that stands in for the design's face, at the design's
// size on a 96 dpi screen, whatever the screen's own resolution.
QFont toQFont(const FontDesign& design);

} // namespace forms
