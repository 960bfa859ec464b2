// Line metrics read once per face from the font file that goes with the
// program equal the ones Qt reads from the face it draws with, for every font
// of the designs and for the last resort.
#include "fonts.h"
#include "form1_design.h"
#include "form2_design.h"
#include "form3_design.h"

#include <QRawFont>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace forms {

void PrintTo(const FontDesign& font, std::ostream* out)
{
    *out << font.name << ' ' << font.size << " pt" << (font.bold ? " bold" : "") << (font.italic ? " italic" : "");
}

} // namespace forms

namespace {

std::vector<forms::FontDesign> designFonts()
{
    std::vector<forms::FontDesign> fonts;
    for (const forms::FormDesign* design : {&form1Design, &form2Design, &form3Design})
        for (const forms::ControlDesign& control : design->controls)
            fonts.push_back(control.font);
    // A face no design names falls to the system's last resort.
    fonts.push_back({"Arial", 12, false, false, 204});
    fonts.push_back({"Arial", 12, true, true, 204});
    return fonts;
}

int bigEndian16(const QByteArray& table, qsizetype offset)
{
    return (std::uint8_t(table[offset]) << 8) | std::uint8_t(table[offset + 1]);
}

class LineMetrics : public ::testing::TestWithParam<forms::FontDesign> {};

TEST_P(LineMetrics, EqualTheDrawnFacesFullAscentAndDescent)
{
    const forms::StandInFont standIn = forms::standInFont(GetParam());
    const QRawFont face = QRawFont::fromFont(standIn.font);
    const QByteArray os2 = face.fontTable("OS/2");
    ASSERT_GE(os2.size(), 78);
    const double scale = standIn.font.pixelSize() / face.unitsPerEm();
    EXPECT_EQ(standIn.ascent, std::lround(bigEndian16(os2, 74) * scale));
    EXPECT_EQ(standIn.descent, std::lround(bigEndian16(os2, 76) * scale));
}

INSTANTIATE_TEST_SUITE_P(DesignFonts, LineMetrics, ::testing::ValuesIn(designFonts()));

} // namespace
