/*
 * Describes the help window as constant data: a fixed tool window centred on the screen in the
 * system button face colour, holding one picture box and five wrapped label paragraphs. The
 * controls array runs topmost first, so it lists the picture, then the paragraphs from the bottom
 * one up. Label1 takes indices 0 to 2 and Label2 takes 0 and 1, so the paragraphs form two control
 * arrays.
 */
#include "form3_design.h"

using namespace forms;

namespace {

// clang-format off

// A help paragraph: the window's default font and colours on an opaque back,
// wrapped inside its box.
constexpr ControlDesign paragraph(const char* name, int index, int top, int width, int height, const char* text)
{
    // Every paragraph starts at left 1320; only the name, index, top, size and text differ, and
    // every other field keeps its default.
    return {.name = name, .index = index, .kind = ControlClass::Label, .left = 1320, .top = top, .width = width,
            .height = height, .text = text};
}

// Stacking order, topmost first.
constexpr ControlDesign controls[] = {
    {.name = "Picture1", .kind = ControlClass::PictureBox, .left = 120, .top = 120, .width = 9375, .height = 6255,
     .picture = ":/assets/help_picture.pixels"},
    paragraph("Label2", 1, 8880, 7215, 1215,
              "5. Фон вікна тесту має властивість міняти колір: після неправильної відповіді він стає сірого "
              "відтінку і залишається таким доки не буде дана правильна відповідь на тест. Відразу після "
              "правильної відповіді фон вікна набуває яскравих кольорів, - це може бути корисно для візуального "
              "сприйняття і швидшого розуміння наслідків вибору певного варіанту відповіді…"),
    paragraph("Label2", 0, 8040, 7215, 855,
              "4. Щоб завершити роботу з тестом необхідно після 10 питання клацнути на кнопку \"Закінчити\", а "
              "якщо треба завершити роботу тесту передчасно достатньо клацнути на стандартний елемент керування "
              "вікно (кнопку закрити, що знаходиться на стандартній панелі керування вікном)"),
    paragraph("Label1", 2, 7440, 7215, 495,
              "3. Для переходу до наступного питання клацніть (лівою клавішею миші) на синю кнопку, в нижньому "
              "правому куті вікна, з текстом \"Далі\""),
    paragraph("Label1", 1, 6960, 7215, 495,
              "2. Щоб перевірити правильність своєї відповіді натисніть на синю кнопку, в нижньому правому куті "
              "вікна, з текстом \"Перевірити\""),
    paragraph("Label1", 0, 6480, 7335, 495,
              "1. Для того щоб обрати відповідь клацніть лівою клавішею миші на тексті бажаного варіанту відповіді."),
};

// clang-format on

} // namespace

// The picture reaches from top 120 to 120 + 6255 = 6375, so the first paragraph at 6480 sits below
// it. The caption's leading space is part of the title.
const FormDesign form3Design = {
    .name = "Form3",
    .caption = " Довідка",
    .borderStyle = BorderStyle::FixedToolWindow,
    .clientWidth = 9525,
    .clientHeight = 10110,
    .startUpPosition = StartUpPosition::CentreScreen,
    .backColor = SystemButtonFace,
    .controls = controls,
};
