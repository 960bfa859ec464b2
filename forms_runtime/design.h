#pragma once

#include "colour.h"
#include "fonts.h"

#include <optional>
#include <span>

namespace forms {

// A window's design is data: the window's own properties and a table of its
// controls in stacking order, topmost first. Positions and sizes are twips.

enum class ControlClass { Label, Image, TextBox, PictureBox, Timer, Data };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class Alignment { Left = 0, Centre = 2 };
enum class MousePointer { Default = 0, Arrow = 1 };
enum class BorderStyle { None = 0, FixedDialog = 3, FixedToolWindow = 4 };
enum class StartUpPosition { Manual = 0, CentreScreen = 2 };

inline constexpr int noIndex = -1;

struct ControlDesign {
    const char* name;
    int index = noIndex; // element of a control array, or noIndex
    ControlClass kind = ControlClass::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;
    const char* text = ""; // a label's or data control's caption, a text box's text
    FontDesign font = {};
    std::optional<Colour> foreColor = {}; // unset: the class's default
    std::optional<Colour> backColor = {};
    BackStyle backStyle = BackStyle::Opaque;
    Alignment alignment = Alignment::Left;
    const char* picture = nullptr; // a Qt resource path
    const char* toolTip = "";
    MousePointer mousePointer = MousePointer::Default;
    bool locked = false;         // a text box that takes no edits
    int interval = 0;            // timers, in milliseconds
    const char* dataSource = ""; // bound controls: the data control's name
    const char* dataField = "";  // and the field shown
    const char* connect = "";    // data controls
    const char* databaseName = "";
    const char* recordSource = "";
    bool exclusive = false;
    int minimumRecords = 0; // a data control refuses to load with fewer records
};

struct FormDesign {
    const char* name;
    const char* caption = "";
    BorderStyle borderStyle = BorderStyle::FixedDialog;
    int clientWidth = 0;
    int clientHeight = 0;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    Colour backColor = SystemButtonFace;
    const char* picture = nullptr;
    const char* icon = nullptr;
    std::span<const ControlDesign> controls; // topmost first
};

inline constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    // Round half away from zero, as the screen conversion does.
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

} // namespace forms
