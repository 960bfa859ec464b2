// Every window design is a consistent table: one row per control, arrays
// numbered from 0, bindings to an existing data control, pictures that exist
// at the size the design gives them.
#include "controls.h"
#include "form1_design.h"
#include "form2_design.h"
#include "form3_design.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

using namespace forms;

namespace {

// Each row pairs a window's name, used only as the trace label, with its design; every test below
// walks all three designs.
const std::pair<const char*, const FormDesign*> designs[] = {
    {"Form1", &form1Design}, {"Form2", &form2Design}, {"Form3", &form3Design}};

// Reads the picture through the same loader the runtime uses and returns its pixel size, which is
// compared with the size the design gives an image control.
QSize pictureSize(const char* resource)
{
    return forms::readPicture(resource).size();
}

} // namespace

TEST(DesignTables, NamesAreUniqueAndArraysNumberedFromZero)
{
    for (const auto& [window, design] : designs) {
        SCOPED_TRACE(window);
        // Keyed by name and index together, so two rows with the same name and different indexes
        // are allowed but an exact repeat is not.
        std::set<std::pair<std::string, int>> rows;
        std::map<std::string, std::set<int>> arrays;
        for (const ControlDesign& c : design->controls) {
            // insert returns false in .second when the pair is already present, which reports the
            // duplicate row.
            EXPECT_TRUE(rows.insert({c.name, c.index}).second) << c.name << "(" << c.index << ") twice";
            if (c.index != noIndex)
                arrays[c.name].insert(c.index);
        }
        for (const auto& [name, indexes] : arrays) {
            // The set is sorted, so the first element is the lowest index. With {0, 1, 2} the
            // first is 0 and the last is 2, which equals size 3 minus 1. With {0, 1, 3} the last
            // is 3, not 2, so a gap fails.
            EXPECT_EQ(*indexes.begin(), 0) << name;
            EXPECT_EQ(*indexes.rbegin(), int(indexes.size()) - 1) << name;
            // A name that also has a row with noIndex would be addressed both as an array and as a
            // single control.
            EXPECT_FALSE(rows.count({name, noIndex})) << name << " is both an array and a single control";
        }
    }
}

TEST(DesignTables, BoundControlsNameADataControlOfTheirWindow)
{
    for (const auto& [window, design] : designs) {
        SCOPED_TRACE(window);
        for (const ControlDesign& c : design->controls) {
            // dataSource is dereferenced here, so every control row must hold a non-null string.
            // Only a string whose first character is the terminator is skipped.
            if (!*c.dataSource)
                continue;
            bool found = false;
            for (const ControlDesign& d : design->controls)
                found = found || (d.kind == ControlClass::Data && std::string(d.name) == c.dataSource);
            EXPECT_TRUE(found) << c.name << " is bound to a missing " << c.dataSource;
            EXPECT_TRUE(*c.dataField) << c.name;
        }
    }
}

TEST(DesignTables, PicturesExistAndImagesHaveTheirPicturesSize)
{
    for (const auto& [window, design] : designs) {
        SCOPED_TRACE(window);
        // The window's own picture and icon may be null. Only non-null ones must exist as files.
        for (const char* resource : {design->picture, design->icon}) {
            if (resource) {
                EXPECT_TRUE(QFile::exists(QString::fromLatin1(resource))) << resource;
            }
        }
        for (const ControlDesign& c : design->controls) {
            if (!c.picture)
                continue;
            // ASSERT ends the whole test at the first missing picture, so pictureSize is never
            // asked to read a file that is absent.
            ASSERT_TRUE(QFile::exists(QString::fromLatin1(c.picture))) << c.picture;
            if (c.kind == ControlClass::Image) {
                // toPixels converts the design's width and height, so the picture must match the
                // control pixel for pixel.
                EXPECT_EQ(pictureSize(c.picture), QSize(toPixels(c.width), toPixels(c.height))) << c.name;
            }
        }
    }
}
