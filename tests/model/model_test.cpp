// Random runs of the whole quiz, step by step against a reference model: the
// real windows offscreen on a test clock must show, after every step, what
// the model says they show. MODEL_SEQUENCES runs (300 unless set), seeds from
// MODEL_FIRST_SEED (1 unless set); a failing run is cut down and printed.
#include "program_driver.h"
#include "quiz_model.h"
#include "step_generator.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <sstream>

using namespace model;

namespace {

struct Outcome {
    enum { Agreed, Disagreed, Illegal } result = Agreed;
    std::size_t stepsRun = 0; // the failing step is the last of them
    std::vector<std::string> differences;
    bool summaryShown = false;
    bool ended = false;
};

// Checks that hold whatever the model says: no run-time error on legal
// input, and no score above the stated maximum.
void checkLimits(const View& actual, std::vector<std::string>& differences)
{
    if (actual.ended && actual.exitStatus == 1)
        differences.push_back("a run-time error ended the program");
    if (actual.test.window.loaded && actual.test.scoreCaption.toInt() > 20)
        differences.push_back("the score reads " + actual.test.scoreCaption.toStdString() + ", above 20");
}

Outcome run(const std::vector<Question>& records, const std::vector<Step>& steps)
{
    QuizModel quiz(records);
    ProgramDriver program(records);
    Outcome outcome;
    const auto compare = [&] {
        const View actual = program.view();
        outcome.differences = differences(quiz.view(), actual);
        checkLimits(actual, outcome.differences);
        outcome.summaryShown = outcome.summaryShown || quiz.summaryShown();
        outcome.ended = quiz.ended();
        return outcome.differences.empty();
    };
    if (!compare()) {
        outcome.result = Outcome::Disagreed;
        return outcome;
    }
    for (const Step& step : steps) {
        if (!quiz.allows(step)) {
            outcome.result = Outcome::Illegal;
            return outcome;
        }
        ++outcome.stepsRun;
        quiz.apply(step);
        program.apply(step);
        if (!compare()) {
            outcome.result = Outcome::Disagreed;
            return outcome;
        }
    }
    return outcome;
}

// Drops ever smaller runs of steps while the model and the program still
// disagree, within a fixed number of tries.
std::vector<Step> minimise(const std::vector<Question>& records, std::vector<Step> steps)
{
    int tries = 400;
    for (std::size_t chunk = steps.size() / 2; chunk > 0 && tries > 0; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= steps.size() && tries > 0; --tries) {
            std::vector<Step> shorter = steps;
            shorter.erase(shorter.begin() + std::ptrdiff_t(at), shorter.begin() + std::ptrdiff_t(at + chunk));
            const Outcome outcome = run(records, shorter);
            if (outcome.result == Outcome::Disagreed) {
                shorter.resize(outcome.stepsRun);
                steps = std::move(shorter);
            } else {
                at += chunk;
            }
        }
    }
    return steps;
}

std::string listing(const std::vector<Step>& steps, const Outcome& outcome)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < steps.size(); ++i)
        out << "  " << i + 1 << ". " << describe(steps[i]) << '\n';
    if (outcome.stepsRun == 0)
        out << "  (at start-up)\n";
    for (const std::string& line : outcome.differences)
        out << "    " << line << '\n';
    return out.str();
}

std::string report(std::uint64_t seed, const Scenario& scenario, const Outcome& outcome)
{
    std::ostringstream out;
    out << "seed " << seed << ": the program and the model disagree after step " << outcome.stepsRun
        << ". Right letters:";
    for (const Question& q : scenario.records)
        out << ' ' << q.right.toStdString();
    const std::vector<Step> steps(scenario.steps.begin(), scenario.steps.begin() + std::ptrdiff_t(outcome.stepsRun));
    out << "\nThe steps so far:\n" << listing(steps, outcome);
    const std::vector<Step> shortest = minimise(scenario.records, steps);
    out << "Cut down to " << shortest.size() << " steps:\n" << listing(shortest, run(scenario.records, shortest));
    return out.str();
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

} // namespace

TEST(ModelTest, RandomRunsShowWhatTheModelSaysAfterEveryStep)
{
    const std::uint64_t first = fromEnvironment("MODEL_FIRST_SEED", 1);
    const std::uint64_t count = fromEnvironment("MODEL_SEQUENCES", 300);
    int summaries = 0;
    int ends = 0;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        const Scenario scenario = makeScenario(seed);
        const Outcome outcome = run(scenario.records, scenario.steps);
        ASSERT_TRUE(outcome.result == Outcome::Agreed) << report(seed, scenario, outcome);
        summaries += outcome.summaryShown;
        ends += outcome.ended;
    }
    std::cout << count << " runs, seeds " << first << " to " << first + count - 1 << ": the summary appeared in "
              << summaries << ", the program ended in " << ends << '\n';
}
