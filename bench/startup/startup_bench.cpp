// Whole-process start-up and memory of the quiz against a bare Qt window, in
// the X server named by DISPLAY (the script `run` starts its own Xvfb).
//
//   startup_bench BARE_WINDOW QUIZ_PROBE PROGRAM DATABASE_FOLDER [ROUNDS [WARM_UP_ROUNDS]]
//
// Each round runs the bare window, the quiz's start-up on the paint clock and
// the program itself, in turns whose order flips every round:
//   (a) process start to the first window on screen: bare window, quiz probe;
//   (b) a key on the start window to the test window on screen, first record
//       shown (quiz probe);
//   (c) peak resident memory: the bare window's whole run, and a whole test
//       (start window, a key, the 22 clicks to the program's end) of the
//       program itself and of the quiz probe.
#include "child_process.h"
#include "click_points.h"
#include "sample_summary.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using std::chrono::seconds;

struct Programs {
    std::string bareWindow;
    std::string quizProbe;
    std::string program;
    std::string databaseFolder; // the quiz opens NAXO_test.mdb from its current folder
};

struct Samples {
    std::vector<double> bareStartMs, quizStartMs, keyToTestWindowMs;
    std::vector<double> barePeakMiB, programPeakMiB, probePeakMiB;
};

struct PaintedWindow {
    long long at;
    std::string id;
};

// The clicks on the blue button that take a whole test to its end.
constexpr const char* clicksOfWholeTest = "22";

double milliseconds(long long nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

double mebibytes(long kibibytes)
{
    return double(kibibytes) / 1024.0;
}

// The next line of the paint clock, which must be of the kind expected.
std::istringstream expectLine(ChildProcess& child, const std::string& kind)
{
    const auto line = child.readLine(seconds(10));
    if (!line)
        throw std::runtime_error("the program ended before reporting '" + kind + "'");
    std::istringstream fields(*line);
    std::string first;
    fields >> first;
    if (first != kind)
        throw std::runtime_error("expected '" + kind + "', the program reported: " + *line);
    return fields;
}

PaintedWindow expectPaint(ChildProcess& child)
{
    PaintedWindow window{};
    expectLine(child, "painted") >> window.at >> window.id;
    return window;
}

long long expectKey(ChildProcess& child)
{
    long long at = 0;
    expectLine(child, "key") >> at;
    return at;
}

// The pointer into the start window (no window manager: the focus follows
// it), then a key that types a character.
void typeKey(const std::string& window)
{
    runTool({"xdotool", "mousemove", "--window", window, "300", "10", "key", "space"});
}

// The whole test, then the pointer back out of the way of the next run.
void clickThroughTest(const std::string& window)
{
    const QPoint button = clicks::blueButtonCaption();
    runTool({"xdotool", "mousemove", "--window", window, std::to_string(button.x()), std::to_string(button.y()),
             "click", "--repeat", clicksOfWholeTest, "--delay", "50", "1", "mousemove", "0", "0"});
}

long endedNormally(ChildProcess& child, const std::string& what)
{
    const ChildProcess::Ending ending = child.wait(seconds(10));
    if (ending.exitStatus != 0)
        throw std::runtime_error(what + " ended with status " + std::to_string(ending.exitStatus));
    return ending.peakResidentKiB;
}

void runBareWindow(const Programs& programs, Samples& samples)
{
    ChildProcess bare({programs.bareWindow}, programs.databaseFolder);
    const PaintedWindow window = expectPaint(bare);
    const long peak = endedNormally(bare, "the bare window");
    samples.bareStartMs.push_back(milliseconds(window.at - bare.startedAt()));
    samples.barePeakMiB.push_back(mebibytes(peak));
}

void runQuizProbe(const Programs& programs, Samples& samples)
{
    ChildProcess quiz({programs.quizProbe}, programs.databaseFolder);
    const PaintedWindow startWindow = expectPaint(quiz);
    typeKey(startWindow.id);
    const long long key = expectKey(quiz);
    const PaintedWindow testWindow = expectPaint(quiz);
    clickThroughTest(testWindow.id);
    const long peak = endedNormally(quiz, "the quiz probe");
    samples.quizStartMs.push_back(milliseconds(startWindow.at - quiz.startedAt()));
    samples.keyToTestWindowMs.push_back(milliseconds(testWindow.at - key));
    samples.probePeakMiB.push_back(mebibytes(peak));
}

// The program has no clock: its windows are found as they show. The first
// visible window of the program other than `shownBefore`.
std::string newWindowOf(const ChildProcess& child, const std::string& shownBefore = {})
{
    const auto deadline = std::chrono::steady_clock::now() + seconds(10);
    for (;;) {
        std::istringstream ids(
            runTool({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(child.pid())}));
        for (std::string id; ids >> id;)
            if (id != shownBefore)
                return id;
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the program showed no new window");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void runProgram(const Programs& programs, Samples& samples)
{
    ChildProcess quiz({programs.program}, programs.databaseFolder);
    const std::string startWindow = newWindowOf(quiz);
    typeKey(startWindow);
    clickThroughTest(newWindowOf(quiz, startWindow));
    samples.programPeakMiB.push_back(mebibytes(endedNormally(quiz, "the program")));
}

void runRound(const Programs& programs, Samples& samples, bool bareFirst)
{
    const std::vector<std::function<void()>> runs = {
        [&] { runBareWindow(programs, samples); },
        [&] { runQuizProbe(programs, samples); },
        [&] { runProgram(programs, samples); },
    };
    if (bareFirst)
        for (const auto& run : runs)
            run();
    else
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            (*run)();
}

void printRow(const char* name, const std::vector<double>& samples, const char* unit)
{
    const SampleSummary s = summarise(samples);
    std::printf("%-46s %8.1f %-3s %7.1f - %-7.1f %7.1f - %-7.1f %4zu\n", name, s.median, unit, s.lowerQuartile,
                s.upperQuartile, s.min, s.max, samples.size());
}

void printRatio(const char* name, const std::vector<double>& quiz, const std::vector<double>& bare, double goal)
{
    const double ratio = summarise(quiz).median / summarise(bare).median;
    std::printf("%-46s %8.2f x     goal at most %.2f x: %s\n", name, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

void printTable(const Samples& samples)
{
    std::printf("%-46s %12s %17s %17s %5s\n", "", "median", "quartiles", "min - max", "runs");
    printRow("(a) start to first paint, bare Qt window", samples.bareStartMs, "ms");
    printRow("(a) start to first paint, quiz start window", samples.quizStartMs, "ms");
    printRatio("    quiz / bare", samples.quizStartMs, samples.bareStartMs, 1.25);
    printRow("(b) key to test window with first record", samples.keyToTestWindowMs, "ms");
    const double keyMedian = summarise(samples.keyToTestWindowMs).median;
    std::printf("%-46s %8s       goal under 30 ms: %s\n", "", "", keyMedian < 30.0 ? "met" : "MISSED");
    printRow("(c) peak resident memory, bare Qt window", samples.barePeakMiB, "MiB");
    printRow("(c) peak resident memory, program, whole test", samples.programPeakMiB, "MiB");
    printRatio("    program / bare", samples.programPeakMiB, samples.barePeakMiB, 1.25);
    printRow("    the same, quiz probe (cross-check)", samples.probePeakMiB, "MiB");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW QUIZ_PROBE PROGRAM DATABASE_FOLDER [ROUNDS [WARM_UP_ROUNDS]]\n",
                     argv[0]);
        return 2;
    }
    const Programs programs{argv[1], argv[2], argv[3], argv[4]};
    const int rounds = argc > 5 ? std::stoi(argv[5]) : 15;
    const int warmUpRounds = argc > 6 ? std::stoi(argv[6]) : 2;
    try {
        Samples warmUp;
        for (int r = 0; r < warmUpRounds; ++r)
            runRound(programs, warmUp, r % 2 == 0);
        Samples samples;
        for (int r = 0; r < rounds; ++r)
            runRound(programs, samples, r % 2 == 0);
        printTable(samples);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
