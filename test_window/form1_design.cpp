/*
 * Describes the quiz window entirely as constant data: font and colour helpers feed a table of
 * control designs, and form1Design ties that table to the window's caption, size, border, start
 * position and icon. The four elements of the Label3 array come from answer(), and they differ
 * only in index, position, tab index, bound field and, for element 0, an explicit colour. Labels
 * that show record data name Data1 as their data source and a column as their data field, so they
 * all depend on the Data1 entry, which names the database file, the table and a minimum record
 * count of ten. Image3 and Image4 share one rectangle with the hidden Image4 above, and Image1 and
 * Image2 share the full-window rectangle with the hidden Image2 above.
 */
#include "form1_design.h"

using namespace forms;

namespace {

// clang-format off

constexpr FontDesign tahoma(double size, bool bold) { return {"Tahoma", size, bold, false, 204}; }
// Unlike tahoma(), which always passes charset 204 and no italic, this lets the caller choose
// italic and the charset. The defaults match tahoma()'s charset, and Label12 is the only control
// here that passes 0.
constexpr FontDesign courierNew(double size, bool bold, bool italic = false, int charset = 204)
{
    return {"Courier New", size, bold, italic, charset};
}

// Colour literals shared by several controls; the numbers are handed to foreColor and backColor
// unchanged, so their byte order is whatever the Colour type expects.
constexpr Colour white = 0xFFFFFF;
constexpr Colour navy = 0x800000;
constexpr Colour darkNavy = 0x400000;
constexpr Colour paleCyan = 0xFFFFC0;
constexpr Colour blue = 0xFF0000;

// An element of the answer array: 6405 x 1095, bold italic Courier New, bound.
constexpr ControlDesign answer(int index, int left, int top, int tabIndex, const char* field,
                               std::optional<Colour> foreColor = {})
{
    // Every element has the same name and the same initial text, so the index alone tells them
    // apart. Only element 0 is given a foreColor; the other three leave it unset.
    return {.name = "Label3", .index = index, .kind = ControlClass::Label, .left = left, .top = top,
            .width = 6405, .height = 1095, .tabIndex = tabIndex, .text = "Label3",
            .font = courierNew(12.75, true, true), .foreColor = foreColor, .backStyle = BackStyle::Transparent,
            .dataSource = "Data1", .dataField = field};
}

// Stacking order, topmost first. Every label is transparent.
constexpr ControlDesign controls[] = {
    {.name = "Text2", .kind = ControlClass::TextBox, .left = 2400, .top = 8040, .width = 735, .height = 285,
     .enabled = false, .tabIndex = 15},
    {.name = "Text1", .kind = ControlClass::TextBox, .left = 0, .top = 0, .width = 375, .height = 285,
     .visible = false, .tabIndex = 0, .text = "Text1", .font = {"MS Sans Serif", 12, false, false, 204},
     .foreColor = blue, .backColor = SystemMenu, .mousePointer = MousePointer::Arrow,
     .locked = true, // always the record's own letter: nothing typed can change a judgement
     .dataSource = "Data1", .dataField = "Правильный"},
    {.name = "Data1", .kind = ControlClass::Data, .left = 600, .top = 7800, .width = 1695, .height = 375,
     .visible = false, .text = "Data1", .connect = "Access", .databaseName = "NAXO_test.mdb",
     .recordSource = "Test", .exclusive = false, .minimumRecords = 10}, // the test asks ten questions
    {.name = "Timer2", .kind = ControlClass::Timer, .enabled = false, .interval = 1},
    {.name = "Timer1", .kind = ControlClass::Timer, .enabled = false, .interval = 1},
    {.name = "Image5", .kind = ControlClass::Image, .left = 9600, .top = 120, .width = 360, .height = 360,
     .picture = ":/assets/help_icon.pixels", .toolTip = "Довідка"},
    {.name = "Label12", .kind = ControlClass::Label, .left = 8160, .top = 4560, .width = 975, .height = 255,
     .tabIndex = 16, .text = "з 20-ти", .font = courierNew(9.75, true, false, 0), .foreColor = navy,
     .backStyle = BackStyle::Transparent},
    {.name = "Label1", .kind = ControlClass::Label, .left = 7580, .top = 6390, .width = 1575, .height = 375,
     .tabIndex = 1, .text = "Перевірити", .font = {"Comic Sans MS", 12, false, false, 204},
     .backStyle = BackStyle::Transparent},
    {.name = "Image4", .kind = ControlClass::Image, .left = 7320, .top = 5640, .width = 2010, .height = 2010,
     .visible = false, .picture = ":/assets/arrow_green.ico", .toolTip = ">>>"},
    {.name = "Label10", .kind = ControlClass::Label, .left = 840, .top = 120, .width = 9615, .height = 615,
     .tabIndex = 13, .text = "Дайте відповідь на питання:", .font = tahoma(20.25, true), .foreColor = white,
     .backStyle = BackStyle::Transparent},
    {.name = "Label9", .kind = ControlClass::Label, .left = 240, .top = 960, .width = 495, .height = 495,
     .tabIndex = 12, .text = "№", .font = courierNew(15.75, true), .foreColor = darkNavy,
     .backStyle = BackStyle::Transparent, .dataSource = "Data1", .dataField = "ID"},
    {.name = "Label8", .kind = ControlClass::Label, .left = 4200, .top = 6240, .width = 855, .height = 975,
     .visible = false, .tabIndex = 11, .text = "?", .font = tahoma(36, true), .foreColor = darkNavy,
     .backStyle = BackStyle::Transparent, .alignment = Alignment::Centre, .dataSource = "Data1",
     .dataField = "Правильный"},
    {.name = "Label7", .kind = ControlClass::Label, .left = 240, .top = 6480, .width = 4095, .height = 615,
     .visible = false, .tabIndex = 10, .text = "Правильна відповідь:", .font = tahoma(20.25, false),
     .foreColor = darkNavy, .backStyle = BackStyle::Transparent},
    {.name = "Label6", .kind = ControlClass::Label, .left = 7680, .top = 3960, .width = 1815, .height = 735,
     .tabIndex = 9, .text = "балів", .font = tahoma(26.25, true), .foreColor = navy,
     .backStyle = BackStyle::Transparent, .alignment = Alignment::Centre},
    {.name = "Label5", .kind = ControlClass::Label, .left = 7680, .top = 1320, .width = 1815, .height = 735,
     .tabIndex = 8, .text = "Ви набрали:", .font = tahoma(15.75, true), .foreColor = navy,
     .backStyle = BackStyle::Transparent, .alignment = Alignment::Centre},
    {.name = "Label4", .kind = ControlClass::Label, .left = 7440, .top = 2160, .width = 2415, .height = 1575,
     .tabIndex = 7, .text = "0", .font = courierNew(72, true), .foreColor = navy,
     .backStyle = BackStyle::Transparent, .alignment = Alignment::Centre},
    answer(3, 3240, 7920, 6, "ответ 4"),
    answer(2, 840, 4800, 5, "ответ 3"),
    answer(1, 840, 3600, 4, "ответ 2"),
    answer(0, 840, 2400, 3, "ответ 1", 0x000000),
    {.name = "Label2", .kind = ControlClass::Label, .left = 840, .top = 960, .width = 5775, .height = 1335,
     .tabIndex = 2, .text = "Питання", .font = tahoma(14.25, false), .foreColor = paleCyan,
     .backStyle = BackStyle::Transparent, .dataSource = "Data1", .dataField = "Вопрос"},
    {.name = "Image3", .kind = ControlClass::Image, .left = 7320, .top = 5640, .width = 2010, .height = 2010,
     .picture = ":/assets/arrow_blue.ico"},
    {.name = "Label11", .kind = ControlClass::Label, .left = 1560, .top = 2400, .width = 5295, .height = 4455,
     .visible = false, .tabIndex = 14, .text = "Результат тесту", .font = courierNew(14.25, true),
     .backStyle = BackStyle::Transparent},
    {.name = "Image2", .kind = ControlClass::Image, .left = 0, .top = 0, .width = 10140, .height = 7365,
     .visible = false, .picture = ":/assets/test_background_grey.pixels"},
    {.name = "Image1", .kind = ControlClass::Image, .left = 0, .top = 0, .width = 10140, .height = 7365,
     .picture = ":/assets/test_background.pixels"},
};

// clang-format on

} // namespace

// The client area is 10110 by 7320, while Image1 and Image2 are 10140 by 7365, so both backgrounds
// reach slightly past the right and bottom edges. controls refers to the table above, so
// reordering that table changes which control is drawn over which.
const FormDesign form1Design = {
    .name = "Form1",
    .caption = " Тест з дисципліни: Теорія ймовірності",
    .borderStyle = BorderStyle::FixedDialog,
    .clientWidth = 10110,
    .clientHeight = 7320,
    .startUpPosition = StartUpPosition::CentreScreen,
    .backColor = SystemWindow,
    .icon = ":/assets/window_icon.ico",
    .controls = controls,
};
