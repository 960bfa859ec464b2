// The forms runtime on a small window of its own: event routing, timers,
// focus, keys, lifetime and the end of the program.
#include "window_test.h"

#include "runtime_error.h"

#include <QLineEdit>
#include <string>
#include <vector>

using namespace forms;

namespace {

// Shared by every Probe handler and by the fixture. The fixture constructor clears it, so each
// test starts with an empty log.
std::vector<std::string> eventLog;

// 200 x 140 pixels. "Top" overlaps the upper left quarter of "Under".
constexpr ControlDesign probeControls[] = {
    {.name = "Box",
     .kind = ControlClass::TextBox,
     .left = 2250,
     .top = 1800,
     .width = 600,
     .height = 300,
     .visible = false,
     .tabIndex = 1},
    {.name = "Tick1", .kind = ControlClass::Timer, .enabled = false, .interval = 1},
    {.name = "Tick2", .kind = ControlClass::Timer, .enabled = false, .interval = 1},
    {.name = "Slow", .kind = ControlClass::Timer, .enabled = false, .interval = 1000},
    {.name = "Top",
     .kind = ControlClass::Label,
     .left = 0,
     .top = 0,
     .width = 750,
     .height = 750,
     .backStyle = BackStyle::Transparent},
    {.name = "Hidden",
     .kind = ControlClass::Label,
     .left = 0,
     .top = 0,
     .width = 3000,
     .height = 3000,
     .visible = false},
    {.name = "Item", .index = 0, .kind = ControlClass::Label, .left = 1500, .top = 0, .width = 750, .height = 300},
    {.name = "Item", .index = 1, .kind = ControlClass::Label, .left = 1500, .top = 300, .width = 750, .height = 300},
    {.name = "Under", .kind = ControlClass::Image, .left = 0, .top = 0, .width = 1500, .height = 1500},
};

// 3000 by 2100 design units map to the 200 by 140 pixels above, which is 15 units per pixel. So
// Top is 50 by 50 pixels, Under is 100 by 100, each Item is 50 by 20 at x 100, and the hidden Box
// sits at 150, 120.
constexpr FormDesign probeDesign = {
    .name = "Probe", .caption = "Probe", .clientWidth = 3000, .clientHeight = 2100, .controls = probeControls};

class Probe : public Form {
public:
    // Each entry binds a handler to a control name, or to formEvents for the window itself.
    // Item_Click takes an Index argument because Item is an array.
    Probe()
        : Form(probeDesign, {
                                onLoad(&Probe::Form_Load),
                                onKeyPress(formEvents, &Probe::Form_KeyPress),
                                onMouseDown(formEvents, &Probe::Form_MouseDown),
                                onMouseDown("Top", &Probe::Top_MouseDown),
                                onMouseUp("Top", &Probe::Top_MouseUp),
                                onClick("Top", &Probe::Top_Click),
                                onMouseDown("Under", &Probe::Under_MouseDown),
                                onMouseUp("Under", &Probe::Under_MouseUp),
                                onClick("Item", &Probe::Item_Click),
                                onKeyPress("Box", &Probe::Box_KeyPress),
                                onTimer("Tick1", &Probe::Tick1_Timer),
                                onTimer("Tick2", &Probe::Tick2_Timer),
                                onTimer("Slow", &Probe::Slow_Timer),
                            })
    {
    }

    // These members are looked up by name on this window and give the tests typed access to the
    // controls.
    ControlArray<forms::Label> Item{*this, "Item"};
    ControlRef<Timer> Tick1{*this, "Tick1"};
    ControlRef<Timer> Tick2{*this, "Tick2"};
    ControlRef<Timer> Slow{*this, "Slow"};
    ControlRef<TextBox> Box{*this, "Box"};

private:
    // Records whether the window is already visible while Load runs. The tests expect 0, meaning
    // Load runs before the window shows.
    void Form_Load() { eventLog.push_back("Load visible=" + std::to_string(window()->isVisible())); }
    void Form_KeyPress(std::int16_t& KeyAscii) { eventLog.push_back("Form KeyPress " + std::to_string(KeyAscii)); }
    void Form_MouseDown(std::int16_t& Button, std::int16_t&, float&, float&)
    {
        eventLog.push_back("Form MouseDown " + std::to_string(Button));
    }
    void Top_MouseDown(std::int16_t& Button, std::int16_t& Shift, float&, float&)
    {
        eventLog.push_back("Top MouseDown " + std::to_string(Button) + " " + std::to_string(Shift));
    }
    void Top_MouseUp(std::int16_t&, std::int16_t&, float&, float&) { eventLog.push_back("Top MouseUp"); }
    void Top_Click() { eventLog.push_back("Top Click"); }
    void Under_MouseDown(std::int16_t&, std::int16_t&, float&, float&) { eventLog.push_back("Under MouseDown"); }
    void Under_MouseUp(std::int16_t&, std::int16_t&, float&, float&) { eventLog.push_back("Under MouseUp"); }
    void Item_Click(std::int16_t& Index) { eventLog.push_back("Item Click " + std::to_string(Index)); }
    void Box_KeyPress(std::int16_t& KeyAscii) { eventLog.push_back("Box KeyPress " + std::to_string(KeyAscii)); }
    // Each one-tick timer turns itself off in its handler, so a single advance logs it once
    // however far the clock moves.
    void Tick1_Timer()
    {
        eventLog.push_back("Tick1");
        Tick1->setEnabled(false);
    }
    void Tick2_Timer()
    {
        eventLog.push_back("Tick2");
        Tick2->setEnabled(false);
    }
    void Slow_Timer() { eventLog.push_back("Slow"); }
};

// A second window class, to keep the program alive or not.
constexpr FormDesign otherDesign = {.name = "Other", .clientWidth = 1500, .clientHeight = 1500, .controls = {}};
class Other : public Form {
public:
    Other() : Form(otherDesign, {}) {}
};

class FormsRuntime : public WindowTest {
protected:
    // Runs before each test's body, so a log left by an earlier test never leaks in.
    FormsRuntime() { eventLog.clear(); }

    // Hands back everything logged so far and leaves the log empty, so consecutive checks see only
    // new events.
    std::vector<std::string> takeLog() { return std::exchange(eventLog, {}); }

    // Drops the Load entry that showing produces, so a test's log holds only the events it causes.
    Probe& showProbe()
    {
        Probe& probe = shown<Probe>();
        eventLog.clear();
        return probe;
    }
};

using Log = std::vector<std::string>;

} // namespace

// The first Show loads the window and logs one Load. The later Show, Hide and Show calls on the
// loaded window log nothing more.
TEST_F(FormsRuntime, ShowLoadsOnceAndRunsFormLoadBeforeTheWindowIsVisible)
{
    Probe& probe = shown<Probe>();
    EXPECT_TRUE(probe.window()->isVisible());
    probe.Show();
    probe.Hide();
    probe.Show();
    EXPECT_EQ(takeLog(), Log{"Load visible=0"});

    // Without another loaded window, unloading the probe would end the program.
    shown<Other>(); // keeps the program alive
    Unload(probe);
    EXPECT_FALSE(probe.isLoaded());
    probe.Show();
    // After Unload, Show loads the window afresh and runs Load again, once.
    EXPECT_EQ(takeLog(), Log{"Load visible=0"});
}

TEST_F(FormsRuntime, MouseEventsGoToTheTopmostVisibleControlUnderThePointer)
{
    Probe& probe = showProbe();
    struct Case {
        const char* where;
        QPoint at;
        Qt::MouseButton button;
        Log expected;
    };
    // In pixels: Top covers 0 to 49 and Under covers 0 to 99. (10,10) and (49,49) lie in both, and
    // Top, listed before Under, is expected to take them. (80,80) lies only in Under. (120,30)
    // lies in Item 1, which spans y 20 to 39. (190,100) lies only in the invisible Hidden label,
    // so it counts as the bare window.
    const Case cases[] = {
        {"inside both: the upper one, transparent or not",
         {10, 10},
         Qt::LeftButton,
         {"Top MouseDown 1 0", "Top MouseUp", "Top Click"}},
        {"any button acts", {49, 49}, Qt::RightButton, {"Top MouseDown 2 0", "Top MouseUp", "Top Click"}},
        {"only the lower one", {80, 80}, Qt::MiddleButton, {"Under MouseDown", "Under MouseUp"}},
        {"array element carries its Index", {120, 30}, Qt::LeftButton, {"Item Click 1"}},
        {"bare window", {190, 100}, Qt::LeftButton, {"Form MouseDown 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        click(probe, c.at, c.button);
        EXPECT_EQ(takeLog(), c.expected);
    }
}

TEST_F(FormsRuntime, TheReleaseGoesToTheControlThatTookThePress)
{
    Probe& probe = showProbe();
    press(probe, {10, 10}, Qt::ShiftModifier);
    release(probe, {80, 80});
    // The Shift modifier shows up as the second number, 1. The release at (80,80) still goes to
    // Top and not to Under, and no Click follows.
    EXPECT_EQ(takeLog(), (Log{"Top MouseDown 1 1", "Top MouseUp"})) << "no click when released elsewhere";
}

TEST_F(FormsRuntime, WhileOneButtonIsHeldOtherButtonsGoNowhere)
{
    Probe& probe = showProbe();
    press(probe, {10, 10});
    press(probe, {80, 80}, {}, Qt::RightButton);
    press(probe, {190, 100}, {}, Qt::MiddleButton);
    release(probe, {80, 80}, Qt::RightButton);
    release(probe, {190, 100}, Qt::MiddleButton);
    release(probe, {20, 20});
    // Only the left button's press and release reach Top. The right and middle presses and
    // releases made while it is held log nothing.
    EXPECT_EQ(takeLog(), (Log{"Top MouseDown 1 0", "Top MouseUp", "Top Click"}));
}

TEST_F(FormsRuntime, TheSecondPressOfADoubleClickIsAPress)
{
    Probe& probe = showProbe();
    doubleClick(probe, {80, 80});
    // A double click is expected to log two full press-and-release pairs, with no separate
    // double-click event.
    EXPECT_EQ(takeLog(), (Log{"Under MouseDown", "Under MouseUp", "Under MouseDown", "Under MouseUp"}));
}

TEST_F(FormsRuntime, OfTwoTimersDueTogetherTheOneEnabledFirstTicksFirst)
{
    Probe& probe = showProbe();
    probe.Tick2->setEnabled(true);
    probe.Tick1->setEnabled(true);
    // Both timers have an interval of 1 and disable themselves on their first tick. Tick2 was
    // enabled first, so it logs first.
    program.timers().advance(5);
    EXPECT_EQ(takeLog(), (Log{"Tick2", "Tick1"}));

    probe.Tick1->setEnabled(true);
    probe.Tick2->setEnabled(true);
    probe.Tick1->setEnabled(true); // already on: keeps its place
    program.timers().advance(1);
    EXPECT_EQ(takeLog(), (Log{"Tick1", "Tick2"}));
}

TEST_F(FormsRuntime, TimersTickWhileLoadedShownOrHiddenAndStopAtUnload)
{
    Probe& probe = showProbe();
    shown<Other>(); // keeps the program alive after the probe unloads
    probe.Slow->setEnabled(true);
    // Slow has an interval of 1000. After 999 units it has not fired. One more unit makes 1000,
    // the first tick. The next 2000 units give two more ticks while the window is hidden, three in
    // all.
    program.timers().advance(999);
    EXPECT_TRUE(takeLog().empty());
    program.timers().advance(1);
    probe.Hide();
    program.timers().advance(2000);
    EXPECT_EQ(takeLog(), (Log{"Slow", "Slow", "Slow"}));
    Unload(probe);
    // After Unload its timer is gone, so 5000 more units log nothing.
    program.timers().advance(5000);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(FormsRuntime, TypedCharactersGoToTheFocusedBoxElseToTheWindow)
{
    Probe& probe = showProbe();
    QWidget* box = probe.Box->widget();

    probe.SetFocus(); // the box is hidden: the window keeps the focus
    type(probe, "a");
    pressKeyThatTypesNothing(probe);
    // The Cyrillic letter is expected to reach the handler as 255, a single-byte code, not its
    // Unicode value. The key that types nothing raises no KeyPress.
    type(probe, "я");
    EXPECT_EQ(takeLog(), (Log{"Form KeyPress 97", "Form KeyPress 255"}));

    probe.Box->setVisible(true);
    probe.SetFocus();
    EXPECT_TRUE(box->hasFocus());
    // '7' is character code 55.
    type(probe, "7");
    EXPECT_EQ(takeLog(), (Log{"Box KeyPress 55"}));
    EXPECT_EQ(probe.Box->Text(), "7") << "the box takes the character after its handler";

    probe.Box->setVisible(false); // hiding the focused box gives the focus back to the window
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(probe.window()->focusWidget(), nullptr);
}

TEST_F(FormsRuntime, KeysThatTypeNothingRaiseNoKeyPressAndPutNothingInTheBox)
{
    Probe& probe = showProbe();
    probe.SetFocus();
    // Alt+5 and Delete both carry text, yet the window's KeyPress is expected to stay silent for
    // them.
    pressKey(probe, Qt::Key_5, Qt::AltModifier, "5");
    pressKey(probe, Qt::Key_Delete, {}, "\x7f");
    EXPECT_TRUE(takeLog().empty()) << "nothing on the window";

    probe.Box->setVisible(true);
    probe.SetFocus();
    type(probe, "ab");
    pressKey(probe, Qt::Key_Left, {}, "");
    pressKey(probe, Qt::Key_Delete, {}, "\x7f");
    pressKey(probe, Qt::Key_5, Qt::AltModifier, "5");
    EXPECT_EQ(takeLog(), (Log{"Box KeyPress 97", "Box KeyPress 98"}));
    // From "ab", Left moves the cursor before b and Delete removes b, leaving "a". Neither key,
    // nor Alt+5, reaches the box's KeyPress.
    EXPECT_EQ(probe.Box->Text(), "a") << "Delete still deletes; Alt+5 types nothing";
}

TEST_F(FormsRuntime, AMissingArrayElementEndsTheProgramThroughTheErrorReport)
{
    // Item has only elements 0 and 1, so Item(2) fails inside a dispatched handler. The child
    // process must exit with 1 and print an error report on stderr that names Item(2).
    EXPECT_EXIT(
        {
            Probe& probe = showProbe();
            program.dispatch([&] { probe.Item(2).setCaption("x"); });
            std::exit(program.exec());
        },
        testing::ExitedWithCode(1), "Помилка виконання 340:.*Item\\(2\\)");
}

TEST_F(FormsRuntime, EndEndsTheProgramAtOnceWithStatusZero)
{
    EXPECT_EXIT(
        {
            shown<Probe>();
            program.dispatch([] {
                // End must not return. The "^$" pattern demands empty stderr, so the line after it
                // must never run.
                End();
                std::fputs("after End\n", stderr);
            });
            std::exit(program.exec());
        },
        testing::ExitedWithCode(0), "^$");
}

TEST_F(FormsRuntime, TheProgramEndsWhenNoWindowIsLoadedAndAHiddenOneCounts)
{
    // Probe stays loaded though hidden, which keeps the program running after Other is unloaded.
    Probe& probe = showProbe();
    Other& other = shown<Other>();
    probe.Hide();
    Unload(other);
    EXPECT_FALSE(program.hasEnded());
    // A handler may unload its own window and load another before it returns.
    program.dispatch([&] {
        Unload(probe);
        other.Show();
    });
    // The handler's Unload and Show together leave a window loaded, so the program is not ended
    // when the handler returns.
    EXPECT_FALSE(program.hasEnded());
    other.window()->close(); // the close button
    // Closing the only loaded window unloads it, and with none left the program ends with status
    // 0.
    EXPECT_TRUE(program.hasEnded());
    EXPECT_EQ(program.exitStatus(), 0);
}
