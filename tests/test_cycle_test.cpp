// A whole test run through real presses and releases of the blue button on
// the offscreen test window: judging, revealing, advancing, the summary and
// the end of the program.
#include "window_test.h"

#include "form1.h"
#include "quiz_database.h"

using forms::Image;
using forms::Label;
using forms::TextBox;

namespace {

// Where the blue button is pressed: its caption, or a transparent corner of its arrow.
constexpr QPoint onCaption{550, 435};
constexpr QPoint onArrowCorner{490, 378};
constexpr QPoint answerAt[] = {{100, 200}, {100, 280}, {100, 360}};

class TestCycle : public WindowTest {
protected:
    // Right letters of the eleven records: а б в а б в а б в а в.
    QuizFolder folder{numberedQuestions(11, QStringLiteral("абвабвабвав"))};
    Form1& form = shown<Form1>();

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
    void choose(int answer) { click(form, answerAt[answer]); }

    QString summary() { return label("Label11").Caption(); }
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

const std::vector<const char*> runVerdicts = {"вірно", "вірно", "не вірно", "вірно", "не вірно",
                                              "не вірно", "вірно", "вірно", "вірно", "не вірно"};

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
