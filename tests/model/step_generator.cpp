#include "step_generator.h"

#include "quiz_model.h"

#include <iterator>
#include <numeric>
#include <random>

namespace model {

namespace {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    int below(int bound) { return int(engine_() % std::uint64_t(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[below(int(N))];
    }

private:
    std::mt19937_64 engine_;
};

// The reveal key and the hiding key come up most; the others include Cyrillic letters.
constexpr char16_t characters[] = {u'5', u'5', u'0', u'0', u'a', u'z', u'7', u' ', u'ж', u'Я', u'і', u'є'};
constexpr Window windows[] = {Window::Start, Window::Test, Window::Help};
constexpr Spot spots[] = {Spot::Caption, Spot::ArrowCorner};

// Right letters of the three answers, now and then a capital that matches no answer.
std::vector<Question> makeRecords(Random& random)
{
    static const QString letters = QStringLiteral("абв");
    QString rightLetters;
    for (int k = 0; k < 11; ++k)
        rightLetters += letters.at(random.below(3));
    std::vector<Question> records = numberedQuestions(11, rightLetters);
    if (random.chance(25))
        records[std::size_t(random.below(11))].right = QStringLiteral("А");
    return records;
}

int randomWait(Random& random)
{
    const int roll = random.below(100);
    if (roll < 10)
        return 0;
    if (roll < 55)
        return 1;
    if (roll < 70)
        return random.between(2, 30);
    return random.between(31, 2000);
}

Step randomStep(Random& random)
{
    // Weights of the actions, in the order of Action.
    static constexpr int weights[] = {20, 8, 1, 8, 14, 14, 4, 2, 1, 3, 2, 2, 1};
    static_assert(std::size(weights) == std::size_t(Action::ClickHelpLine) + 1);
    int roll = random.below(std::accumulate(std::begin(weights), std::end(weights), 0));
    int action = 0;
    while (roll >= weights[action])
        roll -= weights[action++];
    Step step{.action = Action(action), .window = random.pick(windows), .spot = random.pick(spots)};
    step.index = random.below(step.action == Action::ClickStartLine ? 7 : 3);
    step.milliseconds = randomWait(random);
    step.character = random.pick(characters);
    return step;
}

// How one user goes about it, chosen once per run.
struct Habits {
    int playingPercent;    // steps that play the test, the rest are random
    int patiencePercent;   // playing steps that wait a second or two
    int startupPatienceMs; // how long the start window is left counting first
};

Habits chooseHabits(Random& random)
{
    static constexpr int playing[] = {30, 70, 90, 97};
    static constexpr int patience[] = {0, 0, 5, 20};
    return {random.pick(playing), random.pick(patience), random.chance(40) ? random.between(20000, 27000) : 0};
}

// What a user playing the test does next: launch, choose now and then, press,
// release (sometimes before the press's tick), and let the ticks run.
Step playingStep(Random& random, const QuizModel& model, const Habits& habits)
{
    const View view = model.view();
    if (random.chance(habits.patiencePercent))
        return {.action = Action::Wait, .milliseconds = random.between(1000, 2000)};
    if (view.start.window.shown) {
        switch (random.below(5)) {
        case 0:
            return {.action = Action::Type, .window = Window::Start, .character = random.pick(characters)};
        case 1:
            return {.action = Action::PressStartWindow, .index = random.below(3)};
        case 2:
            return {.action = Action::ClickStartLine, .index = random.below(7)};
        case 3:
            return {.action = Action::ClickHelpLine};
        default:
            return {.action = Action::Wait, .milliseconds = 1000};
        }
    }
    if (!view.test.window.loaded)
        return {.action = Action::Wait, .milliseconds = random.between(500, 2000)};
    const Spot spot = random.pick(spots);
    if (model.buttonHeld())
        return view.test.judgingDue && random.chance(70) ? Step{.action = Action::Wait, .milliseconds = 1}
                                                         : Step{.action = Action::ReleaseButton, .spot = spot};
    if (view.test.judgingDue || view.test.releaseDue)
        return {.action = Action::Wait, .milliseconds = 1};
    if (!view.test.rightAnswerShown && random.chance(30))
        return {.action = Action::ChooseAnswer, .index = random.below(3)};
    return {.action = Action::PressButton, .spot = spot};
}

} // namespace

Scenario makeScenario(std::uint64_t seed)
{
    Random random(seed);
    Scenario scenario{makeRecords(random), {}};
    const Habits habits = chooseHabits(random);
    const std::size_t length = std::size_t(random.between(20, 120));
    QuizModel model(scenario.records);
    int waitedAtStart = 0;
    while (scenario.steps.size() < length && !model.ended()) {
        Step step;
        if (waitedAtStart < habits.startupPatienceMs) {
            step = {.action = Action::Wait, .milliseconds = random.between(500, 2000)};
            waitedAtStart += step.milliseconds;
        } else {
            step = random.chance(habits.playingPercent) ? playingStep(random, model, habits) : randomStep(random);
        }
        if (!model.allows(step))
            continue;
        model.apply(step);
        scenario.steps.push_back(step);
    }
    return scenario;
}

} // namespace model
