// The test window's help icon and its hidden right-answer box, driven by
// real clicks and typed characters.
#include "window_test.h"

#include "click_points.h"
#include "form1.h"
#include "form3.h"
#include "quiz_database.h"

#include <QHelpEvent>
#include <QToolTip>

using forms::Label;
using forms::TextBox;

namespace {

// The folder member is declared before form, and members are built in declaration order, so the
// eleven-question database exists before Form1 is shown.
class AnswerBox : public WindowTest {
protected:
    // Right letters: а б в а б в ...
    QuizFolder folder{numberedQuestions(11)};
    Form1& form = shown<Form1>();

    TextBox& box() { return control<TextBox>(form, "Text1"); }
    bool boxHasFocus() { return box().widget()->hasFocus(); }
    // Every click is followed by one tick of the test clock before the test looks at the window.
    void clickButton()
    {
        click(form, clicks::blueButtonCaption());
        program.timers().advance(1);
    }
    // Reads the caption of Label4, which these tests treat as the running score.
    QString score() { return control(form, "Label4").Caption(); }
};

} // namespace

TEST_F(AnswerBox, OnlyTheRevealDigitShowsTheBoxWithTheRecordsLetterAndTheFocus)
{
    // None of these characters, the space included, shows the box, and the focus stays with the
    // window itself.
    type(form, "0a9ж ");
    EXPECT_FALSE(box().Visible());
    EXPECT_EQ(windowOf(form).focusWidget(), nullptr);

    type(form, "5");
    EXPECT_TRUE(box().Visible());
    EXPECT_TRUE(boxHasFocus());
    EXPECT_EQ(box().Text(), "а") << "the revealing key types nothing into the box";
    // The box's place and size in pixels.
    EXPECT_EQ(box().rect(), QRect(0, 0, 25, 19));

    type(form, "5x7");
    EXPECT_TRUE(box().Visible()) << "the reveal key and others typed into the shown box";
    EXPECT_EQ(box().Text(), "а") << "the box takes no edits";

    // "0" hides the box and returns the focus to the window. A second "5" then shows it again.
    type(form, "0");
    EXPECT_FALSE(box().Visible());
    EXPECT_EQ(windowOf(form).focusWidget(), nullptr) << "the window holds the focus again";
    type(form, "5");
    EXPECT_TRUE(box().Visible());
    type(form, "0");
    EXPECT_FALSE(box().Visible());
}

TEST_F(AnswerBox, TheShownBoxFollowsTheRecordsAndChangesNoVerdict)
{
    type(form, "5");
    for (int question = 1; question <= 3; ++question) {
        SCOPED_TRACE(question);
        // The question number picks the expected letter from "абв": а for question 1, б for 2, в
        // for 3, matching the database's pattern.
        EXPECT_EQ(box().Text(), QString("абв").at(question - 1));
        clickButton(); // judges "а" and reveals
        EXPECT_TRUE(box().Visible());
        EXPECT_TRUE(boxHasFocus()) << "clicks leave the focus in the box";
        type(form, "5");
        clickButton(); // advances
        EXPECT_TRUE(box().Visible());
    }
    EXPECT_EQ(score(), "2") << "only the first question's letter was а";
}

TEST_F(AnswerBox, TheRevealKeyWorksInEveryStateOfTheTest)
{
    // Twenty-one clicks step through every state up to the summary. After each one, "5" must show
    // the box and "0" hide it.
    for (int click = 1; click <= 21; ++click) {
        clickButton();
        SCOPED_TRACE(click);
        type(form, "5");
        ASSERT_TRUE(box().Visible());
        type(form, "0");
        ASSERT_FALSE(box().Visible());
    }
    EXPECT_TRUE(control(form, "Label11").Visible()) << "the summary has appeared";
}

// Form3 is the single global help window. It is loaded by clicking the icon, not by the fixture.
TEST_F(AnswerBox, TheHelpIconOpensOneHelpWindowAndShowsItsTooltip)
{
    Form3& help = forms::global<Form3>();
    const QPoint helpIcon = clicks::helpIcon();
    click(form, helpIcon);
    ASSERT_TRUE(help.isLoaded());
    forms::FormWindow* first = help.window();
    click(form, helpIcon);
    EXPECT_EQ(help.window(), first) << "no second help window";
    EXPECT_TRUE(form.window()->isVisible()) << "the test window stays open beside it";

    help.window()->close();
    EXPECT_FALSE(help.isLoaded());
    click(form, helpIcon);
    EXPECT_TRUE(help.isLoaded()) << "loaded anew after it was closed";

    // A tooltip request at the icon's point, sent straight to the window, asks for its tooltip
    // text.
    QHelpEvent hover(QEvent::ToolTip, helpIcon, form.window()->mapToGlobal(helpIcon));
    QApplication::sendEvent(form.window(), &hover);
    EXPECT_EQ(QToolTip::text(), "Довідка");
}
