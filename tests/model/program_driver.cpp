/*
 * Drives the real quiz program as a user would, for the model test: each Step becomes a timer
 * advance, a key event or a mouse event on the start, test or help window, and view() reads what
 * those windows show back into a View to compare with the model. The constructor puts the
 * program's timers on a test clock, which Wait steps advance, and starts at the start window.
 * Every helper reaches the forms through forms::global, so they all read the same instances the
 * program shows. A window that is not loaded is reported only by its presence, with its other
 * fields left at their defaults.
 */
#include "program_driver.h"

#include "click_points.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form_window.h"

#include <QApplication>
#include <QTest>

namespace model {

namespace {

// Points of the start window where no label lies: above the prompt line,
// below and beside the help line.
constexpr QPoint barePoints[] = {{300, 10}, {300, 425}, {100, 396}};
// PressStartWindow uses step.index to pick a button and a point from these paired arrays, so the
// index must be 0 to 2 and both arrays must keep the same length.
constexpr Qt::MouseButton bareButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

QPoint pointOf(Spot spot)
{
    // Any spot other than Caption presses the blue button at its arrow corner.
    return spot == Spot::Caption ? clicks::blueButtonCaption() : clicks::blueButtonArrowCorner();
}

// Any window other than Start or Test maps to the help window, Form3.
forms::Form& formOf(Window window)
{
    if (window == Window::Start)
        return forms::global<Form2>();
    if (window == Window::Test)
        return forms::global<Form1>();
    return forms::global<Form3>();
}

// QTest sends its events to a QWindow, the native handle of the form's top-level widget.
QWindow* handleOf(Window window)
{
    return formOf(window).window()->windowHandle();
}

// Keys go to the active window, so the user makes it active first.
void activate(Window window)
{
    formOf(window).window()->activateWindow();
    // Processing events lets the activation take effect before the key is sent.
    QCoreApplication::processEvents();
}

// Looks a control up by name and index and casts it to a reference, so a control of another type
// throws std::bad_cast.
template <class T = forms::Label>
T& control(forms::Form& form, std::string_view name, int index = forms::noIndex)
{
    return dynamic_cast<T&>(form.control(name, index));
}

WindowPresence presenceOf(forms::Form& form)
{
    // A window counts as visible only when it is loaded, so window() is never asked of an unloaded
    // form.
    return {form.isLoaded(), form.isLoaded() && form.window()->isVisible()};
}

StartView startView()
{
    forms::Form& start = forms::global<Form2>();
    StartView v;
    v.window = presenceOf(start);
    if (!start.isLoaded())
        return v;
    // Index 6 of the Label1 array on the start window is the countdown line.
    const forms::Label& line = control(start, "Label1", 6);
    v.countdownCaption = line.Caption();
    v.countdownColour = line.ForeColor();
    v.counting = control<forms::Timer>(start, "Timer1").Enabled();
    return v;
}

TestView testView()
{
    forms::Form& test = forms::global<Form1>();
    TestView v;
    v.window = presenceOf(test);
    if (!test.isLoaded())
        return v;
    v.recordId = control(test, "Label9").Caption();
    v.question = control(test, "Label2").Caption();
    for (int i = 0; i < 4; ++i) {
        v.answers[std::size_t(i)] = control(test, "Label3", i).Caption();
        v.answerColours[std::size_t(i)] = control(test, "Label3", i).ForeColor();
    }
    v.rightLetter = control(test, "Label8").Caption();
    const forms::TextBox& box = control<forms::TextBox>(test, "Text1");
    v.boxText = box.Text();
    v.buttonCaption = control(test, "Label1").Caption();
    v.scoreCaption = control(test, "Label4").Caption();
    v.counterText = control<forms::TextBox>(test, "Text2").Text();
    v.summaryCaption = control(test, "Label11").Caption();
    v.rightAnswerShown = control(test, "Label7").Visible();
    v.rightLetterShown = control(test, "Label8").Visible();
    v.summaryShown = control(test, "Label11").Visible();
    v.grey = control<forms::Image>(test, "Image2").Visible();
    v.pressedLook = control<forms::Image>(test, "Image4").Visible();
    v.boxShown = box.Visible();
    // Focus is read from the window's focus widget, so it is reported even when the window is not
    // the active one.
    v.boxFocused = test.window()->focusWidget() == box.widget();
    v.judgingDue = control<forms::Timer>(test, "Timer1").Enabled();
    v.releaseDue = control<forms::Timer>(test, "Timer2").Enabled();
    return v;
}

} // namespace

ProgramDriver::ProgramDriver(const std::vector<Question>& records)
    : folder_(records), program_(QStringLiteral("Тест з теорії ймовірності"))
{
    program_.timers().useTestClock();
    // Clears QTest's record of held buttons so that the first press of this program does not start
    // with a button already counted as held.
    QTestPrivate::qtestMouseButtons = Qt::NoButton; // a button left held by an earlier program
    program_.start<Form2>();
}

void ProgramDriver::apply(const Step& step)
{
    switch (step.action) {
    case Action::Wait:
        program_.timers().advance(step.milliseconds);
        break;
    case Action::Type:
        activate(step.window);
        // A typed character goes with an unknown key and only its text, as the window system sends
        // letters such as Cyrillic ones; TypeNothing sends a bare Shift with no text.
        QTest::sendKeyEvent(QTest::Click, handleOf(step.window), Qt::Key_unknown, QString(QChar(step.character)), {});
        break;
    case Action::TypeNothing:
        activate(step.window);
        QTest::sendKeyEvent(QTest::Click, handleOf(step.window), Qt::Key_Shift, QString(), {});
        break;
    case Action::ChooseAnswer:
        QTest::mouseClick(handleOf(Window::Test), Qt::LeftButton, {}, clicks::answerLine(step.index));
        break;
    case Action::PressButton:
        // Press and release are separate steps, so a run can hold the button across waits or
        // release it at the other spot.
        QTest::mousePress(handleOf(Window::Test), Qt::LeftButton, {}, pointOf(step.spot));
        break;
    case Action::ReleaseButton:
        QTest::mouseRelease(handleOf(Window::Test), Qt::LeftButton, {}, pointOf(step.spot));
        break;
    case Action::DoubleClickButton:
        QTest::mouseDClick(handleOf(Window::Test), Qt::LeftButton, {}, pointOf(step.spot));
        break;
    case Action::ClickHelpIcon:
        QTest::mouseClick(handleOf(Window::Test), Qt::LeftButton, {}, clicks::helpIcon());
        break;
    case Action::CloseTestWindow:
        formOf(Window::Test).window()->close();
        break;
    case Action::CloseHelpWindow:
        formOf(Window::Help).window()->close();
        break;
    case Action::PressStartWindow:
        QTest::mouseClick(handleOf(Window::Start), bareButtons[step.index], {}, barePoints[step.index]);
        break;
    case Action::ClickStartLine:
        QTest::mouseClick(handleOf(Window::Start), Qt::LeftButton, {}, clicks::startLine(step.index));
        break;
    case Action::ClickHelpLine:
        QTest::mouseClick(handleOf(Window::Start), Qt::LeftButton, {}, clicks::startHelpLine());
        break;
    }
}

// Gathers the program's end state and exit status with all three windows into one View, the help
// window by its presence alone.
View ProgramDriver::view()
{
    View v;
    v.ended = program_.hasEnded();
    v.exitStatus = program_.exitStatus();
    v.start = startView();
    v.test = testView();
    v.help = presenceOf(forms::global<Form3>());
    return v;
}

} // namespace model
