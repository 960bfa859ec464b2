#include "quiz_model.h"

#include <algorithm>
#include <cassert>

namespace model {

namespace {

constexpr Colour black = 0x000000;
constexpr Colour cyan = 0xFFFF00;
constexpr Colour red = 0x0000FF;
constexpr Colour buttonText = 0x80000012; // the labels' default text colour

constexpr char16_t revealKey = u'5';
constexpr char16_t hideKey = u'0';

const QString checkCaption = QStringLiteral("Перевірити");
const QString nextCaption = QStringLiteral("Далі");
const QString finishCaption = QStringLiteral("Закінчити");
const QString right = QStringLiteral("вірно");
const QString wrong = QStringLiteral("не вірно");

// The letters of answer lines 0, 1 and 2.
const std::array<QString, 3> letters = {QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")};

} // namespace

QuizModel::QuizModel(std::vector<Question> records) : records_(std::move(records))
{
    start_.loaded = true;
    start_.shown = true;
    start_.countdown = 25;
    start_.countdownColour = black;
    enable(TimerId::Countdown); // enabled in the design
}

bool QuizModel::shown(Window window) const
{
    switch (window) {
    case Window::Start:
        return start_.shown;
    case Window::Test:
        return test_.loaded; // nothing ever hides it
    case Window::Help:
        return helpLoaded_;
    }
    return false;
}

bool QuizModel::allows(const Step& step) const
{
    if (ended_)
        return false;
    switch (step.action) {
    case Action::Wait:
        return step.milliseconds >= 0 && step.milliseconds <= 2000;
    case Action::Type:
    case Action::TypeNothing:
        return shown(step.window);
    case Action::ReleaseButton:
        return shown(Window::Test);
    default:
        break;
    }
    if (mouse_.held)
        return false;
    switch (step.action) {
    case Action::ChooseAnswer:
        return shown(Window::Test) && step.index >= 0 && step.index < 3;
    case Action::PressButton:
    case Action::DoubleClickButton:
    case Action::ClickHelpIcon:
    case Action::CloseTestWindow:
        return shown(Window::Test);
    case Action::CloseHelpWindow:
        return shown(Window::Help);
    case Action::PressStartWindow:
        return shown(Window::Start) && step.index >= 0 && step.index < 3;
    case Action::ClickStartLine:
        return shown(Window::Start) && step.index >= 0 && step.index < 7;
    case Action::ClickHelpLine:
        return shown(Window::Start);
    default:
        return false;
    }
}

void QuizModel::apply(const Step& step)
{
    assert(allows(step));
    switch (step.action) {
    case Action::Wait:
        wait(step.milliseconds);
        return; // every tick has had its own check for the end
    case Action::Type:
        type(step.window, step.character);
        break;
    case Action::TypeNothing:
        break; // no key event is raised
    case Action::ChooseAnswer:
        chooseAnswer(step.index);
        break;
    case Action::PressButton:
        press(step.spot);
        break;
    case Action::ReleaseButton:
        release();
        break;
    case Action::DoubleClickButton:
        // The second press of a double click is a press like any other.
        for (int click = 0; click < 2; ++click) {
            press(step.spot);
            release();
        }
        break;
    case Action::ClickHelpIcon:
        showHelpWindow();
        break;
    case Action::CloseTestWindow:
        closeTestWindow();
        break;
    case Action::CloseHelpWindow:
        helpLoaded_ = false;
        break;
    case Action::PressStartWindow:
    case Action::ClickStartLine:
        launch();
        break;
    case Action::ClickHelpLine:
        openWithHelp();
        break;
    }
    endIfNoWindowLoaded();
}

// --- Time

// Runs every tick that falls due, in order of time; of ticks due together,
// the timer enabled first runs first. A periodic timer's interval, and its
// place in that order, start again at each tick.
void QuizModel::wait(int milliseconds)
{
    const std::int64_t until = now_ + milliseconds;
    while (!ended_) {
        const auto next = std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
            return a.due != b.due ? a.due < b.due : a.place < b.place;
        });
        if (next == pending_.end() || next->due > until)
            break;
        now_ = next->due;
        const TimerId timer = next->timer;
        next->due = now_ + intervalOf(timer);
        next->place = nextPlace_++;
        tick(timer);
        endIfNoWindowLoaded();
    }
    now_ = until;
}

void QuizModel::tick(TimerId timer)
{
    switch (timer) {
    case TimerId::Countdown:
        countdownTick();
        break;
    case TimerId::Judging:
        judge();
        break;
    case TimerId::Releasing:
        releaseStep();
        break;
    }
}

// Enabling a timer that is already enabled changes nothing.
void QuizModel::enable(TimerId timer)
{
    if (due(timer))
        return;
    pending_.push_back({timer, now_ + intervalOf(timer), nextPlace_++});
}

void QuizModel::disable(TimerId timer)
{
    std::erase_if(pending_, [timer](const PendingTick& p) { return p.timer == timer; });
}

bool QuizModel::due(TimerId timer) const
{
    return std::any_of(pending_.begin(), pending_.end(), [timer](const PendingTick& p) { return p.timer == timer; });
}

int QuizModel::intervalOf(TimerId timer)
{
    return timer == TimerId::Countdown ? 1000 : 1;
}

// --- Start window

// 24 down to 1, then "ЗАПУСК" in red, then the test window.
void QuizModel::countdownTick()
{
    --start_.countdown;
    start_.countdownCaption = QStringLiteral("тест буде запущено автоматично через: -->%1 сек.").arg(start_.countdown);
    if (start_.countdown == 0) {
        start_.countdownColour = red;
        start_.countdownCaption = QStringLiteral("ЗАПУСК");
    }
    if (start_.countdown == -1) {
        start_.shown = false;
        showTestWindow();
        disable(TimerId::Countdown);
        start_ = {};
    }
}

// A key, a press on the bare window, a click on a text line: the start
// window hides and counts on unseen.
void QuizModel::launch()
{
    start_.shown = false;
    showTestWindow();
}

void QuizModel::openWithHelp()
{
    disable(TimerId::Countdown);
    start_ = {};
    showTestWindow();
    showHelpWindow();
}

void QuizModel::type(Window window, char16_t character)
{
    switch (window) {
    case Window::Start:
        if (character != 0)
            launch();
        break;
    case Window::Test:
        // The shown box holds the focus and takes the keys; else the window does.
        if (test_.boxShown) {
            if (character == hideKey)
                test_.boxShown = false;
        } else if (character == revealKey) {
            test_.boxShown = true;
        }
        break;
    case Window::Help:
        break;
    }
}

// --- Windows

void QuizModel::showTestWindow()
{
    if (!test_.loaded)
        loadTestWindow();
}

// Controls and record set start again from the design and the first record,
// and the instance's fields from their values at creation: a fresh run.
void QuizModel::loadTestWindow()
{
    test_ = TestWindow{};
    test_.loaded = true;
    test_.record = 0;
    test_.buttonCaption = checkCaption;
    test_.scoreCaption = QStringLiteral("0");
    test_.counterText = QString();
    test_.summaryCaption = QStringLiteral("Результат тесту");
    test_.rightAnswerShown = false;
    test_.summaryShown = false;
    test_.grey = false;
    test_.pressedLook = false;
    test_.boxShown = false;
    test_.answerColours = {black, buttonText, buttonText, buttonText};
    // Form_Load paints the choice.
    test_.answerColours[std::size_t(test_.selectedAnswer.value_or(0))] = cyan;
}

void QuizModel::closeTestWindow()
{
    test_.loaded = false;
    disable(TimerId::Judging);
    disable(TimerId::Releasing);
}

void QuizModel::showHelpWindow()
{
    helpLoaded_ = true;
}

// --- Test window

void QuizModel::chooseAnswer(int index)
{
    test_.answerColours[std::size_t(test_.selectedAnswer.value_or(0))] = black;
    test_.selectedAnswer = index;
    test_.answerColours[std::size_t(index)] = cyan;
}

// Presses outside the caption go to the pressed look while it covers the
// arrow, and it handles none; the release goes where its press went.
void QuizModel::press(Spot spot)
{
    mouse_.held = true;
    if (spot == Spot::Caption)
        mouse_.pressedOn = ButtonPart::Caption;
    else
        mouse_.pressedOn = test_.pressedLook ? ButtonPart::PressedLook : ButtonPart::Arrow;
    if (mouse_.pressedOn != ButtonPart::PressedLook)
        enable(TimerId::Judging);
}

void QuizModel::release()
{
    if (!mouse_.held)
        return; // a release alone reaches no control
    mouse_.held = false;
    if (mouse_.pressedOn != ButtonPart::PressedLook)
        enable(TimerId::Releasing);
}

// Judges while the right answer is not shown, until the summary has
// appeared; always shows the pressed look.
void QuizModel::judge()
{
    const QString& letter = letters.at(std::size_t(test_.selectedAnswer.value_or(0)));
    const int position = test_.questionIndex.value_or(0);
    if (test_.phase.value_or(0) == 0 && position < 10) {
        if (records_.at(std::size_t(test_.record)).right == letter) {
            test_.results.at(std::size_t(position)) = right;
            test_.score += 2;
            test_.scoreCaption = QString::number(test_.score);
            test_.grey = false;
        } else {
            test_.results.at(std::size_t(position)) = wrong;
            test_.grey = true;
        }
    }
    test_.pressedLook = true;
    disable(TimerId::Judging);
}

// Reveals the right answer, or advances; the summary once ten questions have
// passed, the end at eleven.
void QuizModel::releaseStep()
{
    const int passed = test_.questionIndex.value_or(0);
    if (test_.phase.value_or(0) == 1) {
        test_.answerColours = {black, black, black, black};
        test_.rightAnswerShown = false;
        test_.answerColours[std::size_t(test_.selectedAnswer.value_or(0))] = cyan;
        if (passed < 10)
            ++test_.record;
        test_.phase = 0;
        test_.buttonCaption = checkCaption;
        test_.questionIndex = passed + 1;
    } else {
        test_.phase = 1;
        test_.rightAnswerShown = true;
        test_.buttonCaption = passed < 9 ? nextCaption : finishCaption;
    }
    test_.counterText = test_.questionIndex ? QString::number(*test_.questionIndex) : QString();
    if (test_.questionIndex == 10) {
        test_.summaryShown = true;
        test_.summaryCaption = summary();
    }
    if (test_.questionIndex == 11) {
        end();
        return;
    }
    test_.pressedLook = false;
    disable(TimerId::Releasing);
}

QString QuizModel::summary() const
{
    QString text;
    for (int line = 1; line <= 10; ++line)
        text += QStringLiteral(" %1-е питання - %2\r").arg(line).arg(test_.results.at(std::size_t(line - 1)));
    return text;
}

// --- Program

// End, or no window loaded: the program ends, and on legal input always with status 0.
void QuizModel::end()
{
    ended_ = true;
    pending_.clear();
    start_ = {};
    test_.loaded = false;
    helpLoaded_ = false;
    mouse_ = {};
}

void QuizModel::endIfNoWindowLoaded()
{
    if (!ended_ && !start_.loaded && !test_.loaded && !helpLoaded_)
        end();
}

// --- What shows

View QuizModel::view() const
{
    View v;
    v.ended = ended_;
    v.start.window = {start_.loaded, start_.shown};
    if (start_.loaded) {
        v.start.countdownCaption = start_.countdownCaption;
        v.start.countdownColour = start_.countdownColour;
        v.start.counting = due(TimerId::Countdown);
    }
    v.test.window = {test_.loaded, test_.loaded};
    if (test_.loaded) {
        const Question& record = records_.at(std::size_t(test_.record));
        TestView& t = v.test;
        t.recordId = QString::number(record.id);
        t.question = record.text;
        std::copy(std::begin(record.answers), std::end(record.answers), t.answers.begin());
        t.rightLetter = record.right;
        t.boxText = record.right; // the box takes no edits
        t.answerColours = test_.answerColours;
        t.buttonCaption = test_.buttonCaption;
        t.scoreCaption = test_.scoreCaption;
        t.counterText = test_.counterText;
        t.summaryCaption = test_.summaryCaption;
        t.rightAnswerShown = test_.rightAnswerShown;
        t.rightLetterShown = test_.rightAnswerShown;
        t.summaryShown = test_.summaryShown;
        t.grey = test_.grey;
        t.pressedLook = test_.pressedLook;
        t.boxShown = test_.boxShown;
        t.boxFocused = test_.boxShown; // shown only by the key that also focuses it
        t.judgingDue = due(TimerId::Judging);
        t.releaseDue = due(TimerId::Releasing);
    }
    v.help = {helpLoaded_, helpLoaded_};
    return v;
}

} // namespace model
