// Mouse chords on the real windows: while the left button is held, the right
// one goes down and up; the whole chord acts as one left click where the left
// button went down.
#include "window_test.h"

#include "click_points.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "quiz_database.h"

#include <functional>
#include <string>

using forms::Label;

namespace {

constexpr forms::Colour chosenAnswerColour = 0xFFFF00;

struct Chord {
    const char* name;
    bool onStartWindow;
    QPoint held;         // the left button goes down here first and comes up last
    QPoint other;        // meanwhile the right button goes down and up here
    int times;           // how often the chord is played
    const char* outcome; // what the windows show afterwards, as described below
};

void PrintTo(const Chord& chord, std::ostream* out)
{
    *out << chord.name;
}

// Every answer is "а", the answer chosen at load.
const Chord chords[] = {
    {"OnTheArrowJudgesOnceAndRevealsThenAdvances", false, clicks::blueButtonArrowCorner(),
     clicks::blueButtonArrowCorner(), 3,
     "test | score 4, passed 1, button Далі, right answer shown, chosen 0, pressed look off"},
    {"OnTheCaptionJudgesOnceAndRevealsThenAdvances", false, clicks::blueButtonCaption(), clicks::blueButtonCaption(), 3,
     "test | score 4, passed 1, button Далі, right answer shown, chosen 0, pressed look off"},
    {"OfAWholeRunScoresTwentyAtMost", false, clicks::blueButtonCaption(), clicks::blueButtonCaption(), 21,
     "test | score 20, passed 10, button Закінчити, right answer shown, chosen 0, pressed look off"},
    {"OnAnAnswerChoosesWhereTheLeftButtonWent", false, clicks::answerLine(1), clicks::answerLine(2), 1,
     "test | score 0, passed , button Перевірити, right answer hidden, chosen 1, pressed look off"},
    {"OnTheStartWindowLaunchesWhereTheLeftButtonWent", true, clicks::countdownLine(), clicks::startHelpLine(), 1,
     "test | score 0, passed , button Перевірити, right answer hidden, chosen 0, pressed look off"},
};

class MouseChord : public WindowTest, public testing::WithParamInterface<Chord> {
protected:
    QuizFolder folder{numberedQuestions(11, QStringLiteral("а"))};

    // Timers tick after every press and release, as between real ones. A
    // window that unloads takes no more input.
    void play(forms::Form& form, const Chord& chord)
    {
        const std::function<void()> steps[] = {
            [&] { press(form, chord.held); },
            [&] { press(form, chord.other, {}, Qt::RightButton); },
            [&] { release(form, chord.other, Qt::RightButton); },
            [&] { release(form, chord.held); },
        };
        for (const auto& step : steps) {
            if (!form.isLoaded())
                return;
            step();
            program.timers().advance(1);
        }
    }

    // The windows on show, then the test window's state.
    std::string outcome()
    {
        std::string text;
        auto shows = [](forms::Form& form) { return form.isLoaded() && form.window()->isVisible(); };
        const std::pair<const char*, forms::Form*> windows[] = {
            {"start", &forms::global<Form2>()}, {"test", &forms::global<Form1>()}, {"help", &forms::global<Form3>()}};
        for (const auto& [name, form] : windows)
            if (shows(*form))
                text += text.empty() ? name : std::string(" ") + name;
        Form1& test = forms::global<Form1>();
        if (!test.isLoaded())
            return text;
        int chosen = -1;
        for (int i = 0; i < 4; ++i)
            if (control(test, "Label3", i).ForeColor() == chosenAnswerColour)
                chosen = i;
        auto visible = [&](const char* name) { return test.control(name, forms::noIndex).Visible(); };
        return text + " | score " + control(test, "Label4").Caption().toStdString() + ", passed " +
               control<forms::TextBox>(test, "Text2").Text().toStdString() + ", button " +
               control(test, "Label1").Caption().toStdString() + ", right answer " +
               (visible("Label7") ? "shown" : "hidden") + ", chosen " + std::to_string(chosen) + ", pressed look " +
               (visible("Image4") ? "on" : "off");
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Chords, MouseChord, testing::ValuesIn(chords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MouseChord, ActsAsOneLeftClick)
{
    const Chord& chord = GetParam();
    forms::Form& form = chord.onStartWindow ? static_cast<forms::Form&>(shown<Form2>()) : shown<Form1>();
    for (int i = 0; i < chord.times; ++i)
        play(form, chord);
    EXPECT_FALSE(program.hasEnded());
    EXPECT_EQ(outcome(), chord.outcome);
}
