#pragma once

#include <string>

// What a user can do to the quiz, one step at a time: the alphabet shared by
// the reference model, the random generator and the driver of the real windows.
namespace model {

enum class Window { Start, Test, Help };

// Where the blue button is pressed or released: its caption, or a transparent
// corner of its arrow outside the caption.
enum class Spot { Caption, ArrowCorner };

enum class Action {
    Wait,              // the clock moves on by `milliseconds`
    Type,              // `character` typed on `window`, made the active window first
    TypeNothing,       // a key that types no character (Shift alone) on `window`
    ChooseAnswer,      // a click on answer line `index` (0 to 2) of the test window
    PressButton,       // a press on the blue button at `spot`, held down
    ReleaseButton,     // a release at `spot`: ends the press held, or is a release alone
    DoubleClickButton, // press, release, press, release at `spot`, with no tick between
    ClickHelpIcon,
    CloseTestWindow, // the close button of its title bar
    CloseHelpWindow,
    PressStartWindow, // a press on bare point `index` (0 to 2) of the start window, with mouse button `index`
    ClickStartLine,   // a click on text line `index` (0 to 6) of the start window
    ClickHelpLine,
};

struct Step {
    Action action = Action::Wait;
    Window window = Window::Test;
    Spot spot = Spot::Caption;
    int index = 0;
    int milliseconds = 0;
    char16_t character = 0;
};

// One line for a failure report: "press the blue button on its caption".
std::string describe(const Step& step);

} // namespace model
