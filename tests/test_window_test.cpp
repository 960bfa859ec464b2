// The test window's design and its answer choice, driven through real
// clicks on the offscreen window.
#include "window_test.h"

#include "click_points.h"
#include "form1.h"
#include "quiz_database.h"

#include <QScreen>

using forms::Label;

namespace {

constexpr forms::Colour cyan = 0xFFFF00;
constexpr forms::Colour black = 0x000000;

class TestWindow : public WindowTest {
protected:
    QuizFolder folder{numberedQuestions(11)};
    Form1& form = shown<Form1>();

    forms::Colour answerColour(int index) { return control(form, "Label3", index).ForeColor(); }
    std::vector<forms::Colour> answerColours()
    {
        return {answerColour(0), answerColour(1), answerColour(2), answerColour(3)};
    }
};

struct Placement {
    const char* name;
    int index;
    QRect pixels;
};

// Every control of the design, in pixels of the client area.
const Placement placements[] = {
    {"Text2", -1, {160, 536, 49, 19}},    {"Text1", -1, {0, 0, 25, 19}},        {"Data1", -1, {40, 520, 113, 25}},
    {"Image5", -1, {640, 8, 24, 24}},     {"Label12", -1, {544, 304, 65, 17}},  {"Label1", -1, {505, 426, 105, 25}},
    {"Image4", -1, {488, 376, 134, 134}}, {"Label10", -1, {56, 8, 641, 41}},    {"Label9", -1, {16, 64, 33, 33}},
    {"Label8", -1, {280, 416, 57, 65}},   {"Label7", -1, {16, 432, 273, 41}},   {"Label6", -1, {512, 264, 121, 49}},
    {"Label5", -1, {512, 88, 121, 49}},   {"Label4", -1, {496, 144, 161, 105}}, {"Label3", 3, {216, 528, 427, 73}},
    {"Label3", 2, {56, 320, 427, 73}},    {"Label3", 1, {56, 240, 427, 73}},    {"Label3", 0, {56, 160, 427, 73}},
    {"Label2", -1, {56, 64, 385, 89}},    {"Image3", -1, {488, 376, 134, 134}}, {"Label11", -1, {104, 160, 353, 297}},
    {"Image2", -1, {0, 0, 676, 491}},     {"Image1", -1, {0, 0, 676, 491}},
};

} // namespace

TEST_F(TestWindow, IsAFixedDialogOf674By488PixelsCentredOnTheScreen)
{
    QWidget& window = windowOf(form);
    EXPECT_EQ(window.windowTitle(), " Тест з дисципліни: Теорія ймовірності");
    EXPECT_EQ(window.size(), QSize(674, 488));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the user cannot resize it";
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QPoint offCentre = window.geometry().center() - window.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST_F(TestWindow, EveryControlStandsWhereTheDesignPutsIt)
{
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name + (p.index >= 0 ? "(" + std::to_string(p.index) + ")" : std::string()));
        EXPECT_EQ(form.control(p.name, p.index).rect(), p.pixels);
    }
    EXPECT_EQ(windowOf(form).controls().size(), std::size(placements) + 2) << "and the two timers";
}

TEST_F(TestWindow, OnlyTheDesignsVisibleControlsShowAtLoad)
{
    for (const char* hidden : {"Text1", "Data1", "Image4", "Label8", "Label7", "Label11", "Image2"})
        EXPECT_FALSE(form.control(hidden, forms::noIndex).Visible()) << hidden;
    EXPECT_FALSE(control<forms::TextBox>(form, "Text2").Enabled());
    EXPECT_EQ(windowOf(form).focusWidget(), nullptr) << "no control can take the focus at load";
}

TEST_F(TestWindow, PressesGoToTheTopmostVisibleControlOverItsWholeRectangle)
{
    struct Case {
        const char* where;
        QPoint at;
        const char* expected;
    };
    const Case before[] = {
        {"the caption's box, over the arrow", clicks::blueButtonCaption(), "Label1"},
        {"a transparent corner of the arrow", clicks::blueButtonArrowCorner(), "Image3"},
        {"the help icon over the heading's box", {650, 15}, "Image5"},
        {"an answer's empty right end", {470, 170}, "Label3(0)"},
        {"the background", {300, 470}, "Image1"},
    };
    for (const Case& c : before)
        EXPECT_EQ(hitAt(form, c.at), c.expected) << c.where;

    control<forms::Image>(form, "Image4").setVisible(true);
    control(form, "Label11").setVisible(true);
    EXPECT_EQ(hitAt(form, clicks::blueButtonArrowCorner()), "Image4") << "the pressed look covers the arrow";
    EXPECT_EQ(hitAt(form, clicks::blueButtonCaption()), "Label1") << "the caption lies above the pressed look";
    EXPECT_EQ(hitAt(form, {200, 200}), "Label3(0)") << "the summary lies below the answers";
}

TEST_F(TestWindow, TheFirstAnswerIsChosenAtLoadAndTheOthersKeepTheDesignColour)
{
    EXPECT_EQ(answerColours(), (std::vector<forms::Colour>{cyan, forms::SystemButtonText, forms::SystemButtonText,
                                                           forms::SystemButtonText}));
}

TEST_F(TestWindow, AClickChoosesItsAnswerAndPaintsThePreviousOneBlack)
{
    struct Step {
        int clicked;
        std::vector<forms::Colour> colours;
    };
    const forms::Colour design = forms::SystemButtonText;
    const Step steps[] = {
        {0, {cyan, design, design, design}}, // the chosen one again: nothing changes
        {1, {black, cyan, design, design}},  {2, {black, black, cyan, design}},
        {2, {black, black, cyan, design}},   {0, {cyan, black, black, design}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clicked);
        click(form, clicks::answerLine(s.clicked));
        EXPECT_EQ(answerColours(), s.colours);
    }
}

TEST_F(TestWindow, AReloadedWindowForgetsItsChoiceAndPaintsTheFirstAnswer)
{
    click(form, clicks::answerLine(2));
    program.dispatch([&] {
        Unload(form);
        form.Show();
    });
    const forms::Colour design = forms::SystemButtonText;
    EXPECT_EQ(answerColours(), (std::vector<forms::Colour>{cyan, design, design, design}));
}
