// The start window: its countdown and its five ways of opening the test, on a
// test clock.
#include "window_test.h"

#include "click_points.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "quiz_database.h"

using forms::Label;

namespace {

// The colour the countdown line must turn once it reads "ЗАПУСК".
constexpr forms::Colour red = 0x0000FF;

// The caption the countdown line should show with `seconds` left; for example, 24 gives "…через:
// -->24 сек.".
QString countdownText(int seconds)
{
    return QStringLiteral("тест буде запущено автоматично через: -->%1 сек.").arg(seconds);
}

// Members are built in declaration order, after the base's program and test clock. The
// eleven-record database and its folder therefore exist, with that folder current, before the
// start window is shown.
class StartWindow : public WindowTest {
public:
    QuizFolder folder{numberedQuestions(11)};
    Form2& start = shown<Form2>();
    Form1& test = forms::global<Form1>();
    Form3& help = forms::global<Form3>();

    // Label1(6) of the start window is the line that counts down, the same control that
    // clicks::countdownLine aims at.
    Label& countdownLine() { return control(start, "Label1", 6); }
    // The test clock counts milliseconds, so seconds(5) moves it by 5000.
    void seconds(int count) { program.timers().advance(1000 * count); }
    // A form that is loaded but hidden, as the start window is after an early launch, does not
    // count as shown.
    bool isShown(forms::Form& form) { return form.isLoaded() && form.window()->isVisible(); }
    // Raises KeyPress on the form directly rather than through the window system, so a keyAscii
    // that no real key gives, such as 0, can be sent.
    void typeKeyAscii(std::int16_t code)
    {
        forms::EventArgs args;
        args.keyAscii = code;
        start.raiseFormEvent(forms::EventKind::KeyPress, args);
    }
    // The test window's state survives: its choice stays painted.
    void chooseThirdAnswer() { click(test, clicks::answerLine(2)); }
    forms::Colour thirdAnswerColour() { return control(test, "Label3", 2).ForeColor(); }
};

} // namespace

// The first tick comes at 1000 ms and shows 24. Ticks 2 to 24 count down to 1, tick 25 shows
// "ЗАПУСК" in red, and tick 26 unloads the start window and shows the test.
TEST_F(StartWindow, CountsDownFrom24ThenReadsZapuskInRedThenOpensTheTest)
{
    EXPECT_EQ(windowOf(start).size(), QSize(634, 438));
    EXPECT_TRUE(windowOf(start).windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(countdownLine().Caption(), "") << "before the first tick";
    program.timers().advance(999);
    EXPECT_EQ(countdownLine().Caption(), "");
    for (int left = 24; left >= 1; --left) {
        // The first pass moves the clock from 999 to 1000 ms; each later pass moves it one more
        // second.
        program.timers().advance(left == 24 ? 1 : 1000);
        ASSERT_EQ(countdownLine().Caption(), countdownText(left));
        ASSERT_EQ(countdownLine().ForeColor(), 0u);
    }
    seconds(1);
    EXPECT_EQ(countdownLine().Caption(), "ЗАПУСК");
    EXPECT_EQ(countdownLine().ForeColor(), red);
    EXPECT_FALSE(test.isLoaded());

    seconds(1);
    EXPECT_FALSE(start.isLoaded()) << "the countdown's end unloads the start window";
    EXPECT_TRUE(isShown(test));
    // With the start window gone, nothing more happens on the clock to end the program.
    seconds(60);
    EXPECT_FALSE(program.hasEnded());
}

// A key, a press on the bare window and a click on a line open the test at
// once; the start window hides, and its countdown ends unseen later.
struct EarlyLaunch {
    const char* name;
    void (*act)(StartWindow&);
};

void PrintTo(const EarlyLaunch& launch, std::ostream* out)
{
    *out << launch.name;
}

class StartWindowEarlyLaunch : public StartWindow, public testing::WithParamInterface<EarlyLaunch> {};

const EarlyLaunch earlyLaunches[] = {
    {"TypedCharacter", [](StartWindow& t) { t.type(t.start, "ж"); }},
    {"RightPressOnTheBareWindow",
     [](StartWindow& t) {
         // The point is meant to hit no control, and the right button shows that a button other
         // than the left one also launches.
         t.click(t.start, {300, 10}, Qt::RightButton);
     }},
    {"ClickOnTheEmptyCountdownLine", [](StartWindow& t) { t.click(t.start, clicks::countdownLine()); }},
    {"ClickOnThePromptLine", [](StartWindow& t) { t.click(t.start, clicks::startLine(5)); }},
};

INSTANTIATE_TEST_SUITE_P(Paths, StartWindowEarlyLaunch, testing::ValuesIn(earlyLaunches),
                         [](const auto& info) { return std::string(info.param.name); });

// Launching at 5 s and waiting 20 s more reaches the 25th tick ("ЗАПУСК"); one more second reaches
// the end of the count, which must not reload the test window already open.
TEST_P(StartWindowEarlyLaunch, OpensTheTestAndLeavesTheCountdownRunningUnseen)
{
    seconds(5);
    GetParam().act(*this);
    EXPECT_TRUE(isShown(test));
    EXPECT_TRUE(start.isLoaded());
    EXPECT_FALSE(start.window()->isVisible());

    chooseThirdAnswer();
    seconds(20);
    EXPECT_EQ(countdownLine().Caption(), "ЗАПУСК") << "the count goes on in the hidden window";
    seconds(1);
    EXPECT_FALSE(start.isLoaded());
    EXPECT_EQ(thirdAnswerColour(), 0xFFFF00u) << "the open test window is left undisturbed";
}

// Shift sends no text, and a keyAscii of 0 comes directly; neither counts as a typed key.
TEST_F(StartWindow, AKeyThatTypesNothingOrKeyAsciiZeroLaunchesNothing)
{
    pressKeyThatTypesNothing(start);
    typeKeyAscii(0);
    EXPECT_FALSE(test.isLoaded());
    EXPECT_TRUE(start.window()->isVisible());
    seconds(26);
    EXPECT_TRUE(isShown(test)) << "the countdown still ends";
}

// At 25 s the line already reads "ЗАПУСК". The 60 s that follow cover the tick that would
// otherwise end the countdown.
TEST_F(StartWindow, TheHelpLineOpensTheTestThenTheHelpAboveItAndStopsTheCount)
{
    seconds(25); // "ЗАПУСК"
    click(start, clicks::startHelpLine());
    EXPECT_FALSE(start.isLoaded());
    EXPECT_TRUE(isShown(test));
    EXPECT_TRUE(isShown(help));
    chooseThirdAnswer();
    seconds(60);
    EXPECT_EQ(thirdAnswerColour(), 0xFFFF00u) << "no countdown's end follows";
}

// The launch comes at 5 s and the close follows; 21 s more reaches the 26th tick. The test window,
// reloaded, has its first answer chosen again and not the third.
TEST_F(StartWindow, ClosingTheTestAfterAnEarlyLaunchKeepsTheProgramUntilTheCountdownReopensIt)
{
    seconds(5);
    type(start, "a");
    chooseThirdAnswer();
    test.window()->close();
    EXPECT_FALSE(program.hasEnded()) << "the hidden start window keeps the program alive";
    seconds(21);
    ASSERT_TRUE(isShown(test)) << "the countdown's end opens it again";
    EXPECT_EQ(control(test, "Label3", 0).ForeColor(), 0xFFFF00u) << "loaded anew, the window starts a fresh run";
    EXPECT_NE(thirdAnswerColour(), 0xFFFF00u);
    test.window()->close();
    EXPECT_TRUE(program.hasEnded());
}

// The key comes after tick 25; tick 26 still unloads the start window without disturbing the test
// already shown.
TEST_F(StartWindow, AKeyAfterZapuskLaunchesAndTheNextTickEndsTheCountdown)
{
    seconds(25);
    type(start, "q");
    EXPECT_TRUE(isShown(test));
    seconds(1);
    EXPECT_FALSE(start.isLoaded());
    EXPECT_TRUE(isShown(test));
}
