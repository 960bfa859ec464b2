/*
 * Describes the start window: a borderless, screen-centred form with a background picture, a
 * one-second Timer1, seven Label1 lines indexed 0 to 6, and an opaque Label2 help line. Label1(6)
 * starts empty and is the countdown line that Form2's timer fills; the other lines hold fixed
 * title text.
 */
#include "form2_design.h"

using namespace forms;

namespace {

// clang-format off

constexpr FontDesign courierNewBold(double size, int charset = 0) { return {"Courier New", size, true, false, charset}; }

// A centred, transparent line of the title screen.
constexpr ControlDesign line(int index, int left, int top, int width, int height, const char* text, FontDesign font,
                             std::optional<Colour> foreColor = {})
{
    // Every line has the name Label1 and differs only by index, so each one is an element of the
    // Label1 control array.
    return {.name = "Label1", .index = index, .kind = ControlClass::Label, .left = left, .top = top, .width = width,
            .height = height, .text = text, .font = font, .foreColor = foreColor,
            .backStyle = BackStyle::Transparent, .alignment = Alignment::Centre};
}

// Stacking order, topmost first.
constexpr ControlDesign controls[] = {
    {.name = "Timer1", .kind = ControlClass::Timer, .interval = 1000},
    line(6, 2400, 5040, 4935, 255, "", {"Tahoma", 8.25, false, false, 204}, 0x000000), // the countdown
    line(4, 8, 3840, 9495, 375, "Навчальний тест з теорії ймовірності", courierNewBold(14.25)),
    line(3, 8, 3360, 9495, 375, "Проєкт «NAXO test»", courierNewBold(14.25)),
    line(2, 8, 4200, 9495, 375, "2026 рік", courierNewBold(14.25)),
    line(1, 8, 2880, 9495, 375, "Розробка тесту з дисципліни \"Теорій ймовірності\"", courierNewBold(14.25)),
    line(0, 8, 2400, 9495, 495, "Курсовий проект на тему:", courierNewBold(20.25)),
    {.name = "Label2", .kind = ControlClass::Label, .left = 3120, .top = 5760, .width = 3495, .height = 375,
     .text = "Довідка до тесту", .font = courierNewBold(18, 204), .foreColor = 0x800000, .backColor = 0xFFFFFF,
     .backStyle = BackStyle::Opaque, .alignment = Alignment::Centre},
    line(5, 0, 600, 9495, 255, "ДЛЯ ПРОДОВЖЕННЯ НАТИСНІТЬ БУДЬЯКУ КЛАВІШУ", {"Tahoma", 9.75, false, false, 204},
         0xFF8080),
};

// clang-format on

} // namespace

// Form2's constructor passes this design, with its event table, to its Form base.
const FormDesign form2Design = {
    .name = "Form2",
    .caption = "Form2",
    .borderStyle = BorderStyle::None,
    .clientWidth = 9510,
    .clientHeight = 6570,
    .startUpPosition = StartUpPosition::CentreScreen,
    .backColor = 0xC0C0C0,
    .picture = ":/assets/start_background.pixels",
    .icon = ":/assets/window_icon.ico",
    .controls = controls,
};
