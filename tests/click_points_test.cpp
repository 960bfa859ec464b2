// The points where tests, benchmarks and fuzz targets click each land on the
// control they are named for, so a change of a design cannot silently send a
// click elsewhere.
#include "window_test.h"

#include "click_points.h"
#include "form1.h"
#include "form2.h"
#include "quiz_database.h"

namespace {

struct Aim {
    const char* where;
    forms::Form& form;
    QPoint at;
    const char* control; // the control that must take the press
};

class ClickPoints : public WindowTest {
protected:
    QuizFolder folder{numberedQuestions(11)};
    Form1& test = shown<Form1>();
    Form2& start = shown<Form2>();
};

} // namespace

TEST_F(ClickPoints, EachHitsTheControlItIsNamedFor)
{
    const Aim aims[] = {
        {"the blue button's caption", test, clicks::blueButtonCaption(), "Label1"},
        {"the blue arrow's corner", test, clicks::blueButtonArrowCorner(), "Image3"},
        {"answer line 0", test, clicks::answerLine(0), "Label3(0)"},
        {"answer line 1", test, clicks::answerLine(1), "Label3(1)"},
        {"answer line 2", test, clicks::answerLine(2), "Label3(2)"},
        {"the help icon", test, clicks::helpIcon(), "Image5"},
        {"start line 0", start, clicks::startLine(0), "Label1(0)"},
        {"start line 1", start, clicks::startLine(1), "Label1(1)"},
        {"start line 2", start, clicks::startLine(2), "Label1(2)"},
        {"start line 3", start, clicks::startLine(3), "Label1(3)"},
        {"start line 4", start, clicks::startLine(4), "Label1(4)"},
        {"the prompt line", start, clicks::startLine(5), "Label1(5)"},
        {"the countdown line", start, clicks::countdownLine(), "Label1(6)"},
        {"the start window's help line", start, clicks::startHelpLine(), "Label2"},
    };
    for (const Aim& aim : aims)
        EXPECT_EQ(hitAt(aim.form, aim.at), aim.control) << aim.where;
}
