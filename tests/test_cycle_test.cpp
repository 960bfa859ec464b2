// A whole test run through real presses and releases of the blue button on
// the offscreen test window: judging, revealing, advancing, the summary and
// the end of the program.
#include "window_test.h"

#include "click_points.h"
#include "form1.h"
#include "quiz_database.h"

using forms::Image;
using forms::Label;
using forms::TextBox;

namespace {

// Where the blue button is pressed: its caption, or a transparent corner of its arrow.
const QPoint onCaption = clicks::blueButtonCaption();
const QPoint onArrowCorner = clicks::blueButtonArrowCorner();

// A test window on eleven records with the given right letters.
class CycleFixture : public WindowTest {
protected:
    explicit CycleFixture(const QString& rightLetters)
        : folder(numberedQuestions(11, rightLetters)), form(shown<Form1>())
    {
    }

    QuizFolder folder;
    Form1& form;

    Label& label(const char* name) { return control<Label>(form, name); }
    bool shows(const char* name) { return form.control(name, forms::noIndex).Visible(); }

    void pressButton(QPoint at)
    {
        press(form, at);
        program.timers().advance(1);
    }
    void releaseButton(QPoint at)
    {
        release(form, at);
        program.timers().advance(1);
    }
    void clickButton(QPoint at)
    {
        pressButton(at);
        releaseButton(at);
    }
    void choose(int answer) { click(form, clicks::answerLine(answer)); }

    QString summary() { return label("Label11").Caption(); }
};

class TestCycle : public CycleFixture {
protected:
    TestCycle() : CycleFixture(QStringLiteral("абвабвабвав")) {}
};

// The first answer, chosen at load, is always the right one.
class AllRight : public CycleFixture {
protected:
    AllRight() : CycleFixture(QStringLiteral("а")) {}
};

QString summaryOf(const std::vector<const char*>& verdicts)
{
    QString text;
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        text += QStringLiteral(" %1-е питання - %2\r").arg(i + 1).arg(QString::fromUtf8(verdicts[i]));
    return text;
}

struct Click {
    int choose;          // answer clicked before the press, or -1: the choice carries over
    QPoint at;           // where the button is pressed and released
    bool revealed;       // the right answer shows afterwards
    const char* counter; // Text2: the questions passed
    const char* caption; // the button's caption
    int record;          // the ID of the record on show
    const char* score;
    bool grey;
    bool summary;
};

constexpr const char* check = "Перевірити";
constexpr const char* next = "Далі";
constexpr const char* finish = "Закінчити";

// The first click of each question judges and reveals, the second advances.
const Click run[] = {
    {-1, onCaption, true, "", next, 1, "2", false, false},         // 1: а, right
    {-1, onCaption, false, "1", check, 2, "2", false, false},      // 2
    {1, onArrowCorner, true, "1", next, 2, "4", false, false},     // 3: б, right
    {-1, onArrowCorner, false, "2", check, 3, "4", false, false},  // 4
    {0, onCaption, true, "2", next, 3, "4", true, false},          // 5: а, wrong
    {-1, onCaption, false, "3", check, 4, "4", true, false},       // 6
    {-1, onArrowCorner, true, "3", next, 4, "6", false, false},    // 7: а carried over, right
    {-1, onArrowCorner, false, "4", check, 5, "6", false, false},  // 8
    {2, onCaption, true, "4", next, 5, "6", true, false},          // 9: в, wrong
    {-1, onCaption, false, "5", check, 6, "6", true, false},       // 10
    {1, onArrowCorner, true, "5", next, 6, "6", true, false},      // 11: б, wrong again: still grey
    {-1, onArrowCorner, false, "6", check, 7, "6", true, false},   // 12
    {0, onCaption, true, "6", next, 7, "8", false, false},         // 13: а, right: colour again
    {-1, onCaption, false, "7", check, 8, "8", false, false},      // 14
    {1, onArrowCorner, true, "7", next, 8, "10", false, false},    // 15: б, right
    {-1, onArrowCorner, false, "8", check, 9, "10", false, false}, // 16
    {2, onCaption, true, "8", next, 9, "12", false, false},        // 17: в, right
    {-1, onCaption, false, "9", check, 10, "12", false, false},    // 18
    {1, onArrowCorner, true, "9", finish, 10, "12", true, false},  // 19: б, wrong
    {-1, onArrowCorner, false, "10", check, 11, "12", true, true}, // 20: the summary
    {-1, onCaption, true, "10", finish, 11, "12", true, true},     // 21: nothing left to judge
};

const std::vector<const char*> runVerdicts = {"вірно",    "вірно", "не вірно", "вірно", "не вірно",
                                              "не вірно", "вірно", "вірно",    "вірно", "не вірно"};

} // namespace

TEST_F(TestCycle, AWholeRunTakesTwentyTwoClicks)
{
    for (std::size_t i = 0; i < std::size(run); ++i) {
        const Click& c = run[i];
        SCOPED_TRACE("click " + std::to_string(i + 1));
        if (c.choose >= 0)
            choose(c.choose);
        pressButton(c.at);
        EXPECT_TRUE(shows("Image4")) << "every press shows the pressed look";
        releaseButton(c.at);
        EXPECT_FALSE(shows("Image4")) << "every release hides it";

        EXPECT_EQ(shows("Label7"), c.revealed);
        EXPECT_EQ(shows("Label8"), c.revealed);
        EXPECT_EQ(control<TextBox>(form, "Text2").Text(), QString::fromUtf8(c.counter));
        EXPECT_EQ(label("Label1").Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label("Label9").Caption(), QString::number(c.record));
        EXPECT_EQ(label("Label2").Caption(), QStringLiteral("Питання %1").arg(c.record));
        EXPECT_EQ(label("Label4").Caption(), QString::fromUtf8(c.score));
        EXPECT_EQ(shows("Image2"), c.grey);
        EXPECT_EQ(shows("Label11"), c.summary);
        if (c.summary) {
            EXPECT_EQ(summary(), summaryOf(runVerdicts));
        }
        ASSERT_FALSE(program.hasEnded());
    }
    EXPECT_EQ(label("Label8").Caption(), "в") << "the 21st click reveals the eleventh record's letter";

    clickButton(onCaption); // 22nd
    EXPECT_TRUE(program.hasEnded());
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(AllRight, AfterTheSummaryAPressJudgesNothingSoTheScoreStaysAtTwenty)
{
    for (int click = 1; click <= 20; ++click)
        clickButton(onCaption);
    EXPECT_EQ(label("Label4").Caption(), "20");
    EXPECT_EQ(summary(), summaryOf(std::vector<const char*>(10, "вірно")));

    control<Image>(form, "Image2").setVisible(true); // as if the last answer had been wrong
    pressButton(onCaption);                          // the eleventh record's right answer is chosen
    EXPECT_TRUE(shows("Image4")) << "the pressed look still shows";
    EXPECT_EQ(label("Label4").Caption(), "20") << "no 22 out of 20";
    EXPECT_TRUE(shows("Image2")) << "the background stays as it is";
    releaseButton(onCaption);
    EXPECT_EQ(summary(), summaryOf(std::vector<const char*>(10, "вірно")));
    EXPECT_EQ(label("Label1").Caption(), "Закінчити");
}

TEST_F(TestCycle, AReleaseWithNoPressRevealsUnjudgedAndItsSummaryLineStaysEmpty)
{
    forms::EventArgs args;
    form.raise(control<Image>(form, "Image3"), forms::EventKind::MouseUp, args);
    program.timers().advance(1);
    EXPECT_TRUE(shows("Label7")) << "revealed without a judgement";
    EXPECT_EQ(label("Label4").Caption(), "0");
    for (int click = 2; click <= 20; ++click)
        clickButton(onCaption); // "а" throughout: right on questions 4, 7 and 10
    EXPECT_EQ(summary().section(QLatin1Char('\r'), 0, 1) + QLatin1Char('\r'),
              QStringLiteral(" 1-е питання - \r 2-е питання - не вірно\r"));
}

TEST_F(TestCycle, AReleaseBeforeThePressesTickStillJudgesFirstWithAnyButton)
{
    QTest::mousePress(nativeWindow(form), Qt::RightButton, Qt::ControlModifier, onArrowCorner);
    QTest::mouseRelease(nativeWindow(form), Qt::RightButton, Qt::ControlModifier, onArrowCorner);
    program.timers().advance(1); // both ticks are due now
    EXPECT_EQ(label("Label4").Caption(), "2") << "judged before the reveal";
    EXPECT_TRUE(shows("Label7"));
    EXPECT_FALSE(shows("Image4"));
}

TEST_F(TestCycle, ADoubleClickOnNextAdvancesAndJudgesTheNextQuestionOnItsSecondPress)
{
    choose(1);
    clickButton(onCaption); // question 1: б, wrong; "Далі"
    pressButton(onCaption);
    releaseButton(onCaption); // advances to question 2
    // The second press of the double click, and its release, as the window gets them.
    QTest::mouseDClick(form.window(), Qt::LeftButton, {}, onCaption);
    program.timers().advance(1);
    QTest::mouseRelease(form.window(), Qt::LeftButton, {}, onCaption);
    program.timers().advance(1);
    EXPECT_EQ(label("Label9").Caption(), "2");
    EXPECT_EQ(label("Label4").Caption(), "2") << "question 2 (б) judged on the second press";
    EXPECT_TRUE(shows("Label7"));
}

TEST(TestCycleTenRecords, TheTenthMovePassesTheLastRecordAndTheRunStillEnds)
{
    forms::Program program{QStringLiteral("Тест")};
    program.timers().useTestClock();
    QuizFolder folder{numberedQuestions(10)};
    Form1& form = forms::global<Form1>();
    form.Show();
    for (int click = 1; click <= 21; ++click) {
        QTest::mouseClick(form.window()->windowHandle(), Qt::LeftButton, {}, onCaption);
        program.timers().advance(1);
    }
    ASSERT_FALSE(program.hasEnded());
    auto& question = dynamic_cast<Label&>(form.control("Label2", forms::noIndex));
    auto& letter = dynamic_cast<Label&>(form.control("Label8", forms::noIndex));
    EXPECT_EQ(question.Caption(), "") << "past the last record the bound controls are empty";
    EXPECT_EQ(letter.Caption(), "");
    QTest::mouseClick(form.window()->windowHandle(), Qt::LeftButton, {}, onCaption);
    program.timers().advance(1);
    EXPECT_TRUE(program.hasEnded());
    EXPECT_EQ(program.exitStatus(), 0);
}

namespace {

// How far the first run gets before its window is closed: clicks on the
// button, the first with "а" chosen (right), the rest with "б" (wrong).
struct FirstRun {
    const char* name;
    int clicks;
};

const FirstRun firstRuns[] = {
    {"JudgedTheFirstQuestion", 1},
    {"InTheThirdQuestion", 5},
    {"JudgedTheTenthQuestion", 19},
    {"ShowsTheSummary", 20},
};

void PrintTo(const FirstRun& run, std::ostream* out)
{
    *out << run.name;
}

class ReloadedTestWindow : public CycleFixture, public testing::WithParamInterface<FirstRun> {
protected:
    ReloadedTestWindow() : CycleFixture(QStringLiteral("а")) {}
};

} // namespace

INSTANTIATE_TEST_SUITE_P(FirstRuns, ReloadedTestWindow, testing::ValuesIn(firstRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ReloadedTestWindow, StartsAFreshRun)
{
    for (int click = 1; click <= GetParam().clicks; ++click) {
        clickButton(onCaption);
        if (click == 2)
            choose(1);
    }
    program.dispatch([&] { // closed and shown again, the program running on meanwhile
        Unload(form);
        form.Show();
    });
    ASSERT_FALSE(program.hasEnded());
    EXPECT_EQ(label("Label4").Caption(), "0");
    EXPECT_EQ(label("Label9").Caption(), "1");

    // "а" is chosen again, as at the first load: every answer of the new run is right.
    clickButton(onCaption);
    EXPECT_EQ(label("Label4").Caption(), "2") << "the old score is gone";
    for (int click = 2; click <= 20; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        EXPECT_FALSE(shows("Label11")) << "no summary before the tenth question";
        clickButton(onCaption);
    }
    EXPECT_EQ(control<TextBox>(form, "Text2").Text(), "10");
    EXPECT_EQ(label("Label4").Caption(), "20");
    ASSERT_TRUE(shows("Label11"));
    EXPECT_EQ(summary(), summaryOf(std::vector<const char*>(10, "вірно"))) << "the new run's verdicts only";
    clickButton(onCaption);
    ASSERT_FALSE(program.hasEnded());
    clickButton(onCaption); // the 22nd click of the new run ends it
    EXPECT_TRUE(program.hasEnded());
    EXPECT_EQ(program.exitStatus(), 0);
}
