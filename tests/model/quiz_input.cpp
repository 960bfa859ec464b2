/*
 * Turns a Step into the English phrase a failure report shows for it. The helpers name a window, a
 * spot on the blue button, or a typed character, and describe picks a wording per action, reading
 * only the fields that action uses. Each switch covers every enumerator and ends in an empty
 * string, which only an out-of-range value can reach.
 */
#include "quiz_input.h"

#include <QString>

namespace model {

namespace {

std::string nameOf(Window window)
{
    switch (window) {
    case Window::Start:
        return "the start window";
    case Window::Test:
        return "the test window";
    case Window::Help:
        return "the help window";
    }
    // A value outside the three windows gets an empty name.
    return {};
}

std::string nameOf(Spot spot)
{
    return spot == Spot::Caption ? "on its caption" : "on its arrow's corner";
}

// The character goes through QChar and QString so that a Cyrillic letter such as 'ж' comes out as
// UTF-8 text rather than a raw code unit.
std::string quoted(char16_t character)
{
    return "'" + QString(QChar(character)).toStdString() + "'";
}

} // namespace

std::string describe(const Step& step)
{
    switch (step.action) {
    case Action::Wait:
        return "wait " + std::to_string(step.milliseconds) + " ms";
    case Action::Type:
        return "type " + quoted(step.character) + " on " + nameOf(step.window);
    case Action::TypeNothing:
        return "press Shift alone on " + nameOf(step.window);
    case Action::ChooseAnswer:
        return "click answer " + std::to_string(step.index);
    case Action::PressButton:
        return "press the blue button " + nameOf(step.spot);
    case Action::ReleaseButton:
        return "release the mouse button " + nameOf(step.spot);
    case Action::DoubleClickButton:
        return "double-click the blue button " + nameOf(step.spot);
    case Action::ClickHelpIcon:
        return "click the help icon";
    case Action::CloseTestWindow:
        return "close the test window";
    case Action::CloseHelpWindow:
        return "close the help window";
    case Action::PressStartWindow:
        // A PressStartWindow step carries one index, so mouse button 1 is always paired with bare
        // point 1, and so on.
        return "press mouse button " + std::to_string(step.index) + " on bare point " + std::to_string(step.index) +
               " of the start window";
    case Action::ClickStartLine:
        return "click text line " + std::to_string(step.index) + " of the start window";
    case Action::ClickHelpLine:
        return "click the help line of the start window";
    }
    return {};
}

} // namespace model
