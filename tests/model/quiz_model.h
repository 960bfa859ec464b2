#pragma once

#include "quiz_database.h"
#include "quiz_input.h"
#include "quiz_view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// A reference model of the whole quiz, written from its rules rather than its
// code: the start window's countdown and launch paths, the test window's
// choice, judging, reveal, advance, summary and end, the help window, the
// right-answer box, and the timers that defer judging and releasing.
class QuizModel {
public:
    // The program has just started: the start window is loaded and shown.
    explicit QuizModel(std::vector<Question> records);

    // Whether a user can do this now (only shown windows take input; while the
    // mouse button is held down only the release, keys and time go on).
    bool allows(const Step& step) const;
    void apply(const Step& step);

    View view() const;
    bool ended() const { return ended_; }
    bool buttonHeld() const { return mouse_.held; }
    bool summaryShown() const { return test_.loaded && test_.summaryShown; }

private:
    enum class TimerId { Countdown, Judging, Releasing }; // Form2.Timer1, Form1.Timer1, Form1.Timer2
    // What took the press: the caption, the arrow, or the pressed look lying over the arrow.
    enum class ButtonPart { Caption, Arrow, PressedLook };

    struct PendingTick {
        TimerId timer;
        std::int64_t due;
        std::uint64_t place; // of two ticks due together, the lower place runs first
    };

    struct StartWindow {
        bool loaded = false;
        bool shown = false;
        int countdown = 0;
        QString countdownCaption;
        Colour countdownColour = 0;
    };

    struct TestWindow {
        bool loaded = false;
        // The instance's fields: as at creation at every load.
        std::optional<int> selectedAnswer;
        std::optional<int> phase;
        std::optional<int> questionIndex;
        int score = 0;
        std::array<QString, 11> results;
        // The controls: from the design at every load.
        int record = 0;
        QString buttonCaption;
        QString scoreCaption;
        QString counterText;
        QString summaryCaption;
        bool rightAnswerShown = false;
        bool summaryShown = false;
        bool grey = false;
        bool pressedLook = false;
        bool boxShown = false;
        std::array<Colour, 4> answerColours{};
    };

    struct Mouse {
        bool held = false;
        ButtonPart pressedOn = ButtonPart::Caption;
    };

    bool shown(Window window) const;

    static int intervalOf(TimerId timer);
    void wait(int milliseconds);
    void tick(TimerId timer);
    void enable(TimerId timer);
    void disable(TimerId timer);
    bool due(TimerId timer) const;

    void countdownTick();
    void launch();
    void openWithHelp();
    void type(Window window, char16_t character);

    void showTestWindow();
    void loadTestWindow();
    void closeTestWindow();
    void showHelpWindow();

    void chooseAnswer(int index);
    void press(Spot spot);
    void release();
    void judge();
    void releaseStep();
    QString summary() const;

    void end();
    void endIfNoWindowLoaded();

    std::vector<Question> records_;
    std::int64_t now_ = 0;
    std::uint64_t nextPlace_ = 0;
    std::vector<PendingTick> pending_;
    bool ended_ = false;
    StartWindow start_;
    TestWindow test_;
    bool helpLoaded_ = false;
    Mouse mouse_;
};

} // namespace model
