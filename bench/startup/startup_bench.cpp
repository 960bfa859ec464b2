// Whole-process start-up and memory of the quiz against a bare Qt window, in
// the X server named by DISPLAY (the script `run` starts its own Xvfb, with no
// window manager).
//
//   startup_bench BARE_WINDOW QUIZ_PROBE PROGRAM DATABASE_FOLDER [ROUNDS [WARM_UP_ROUNDS]]
//
// Each round runs the bare window, the program and the quiz probe (the
// program's start-up on the in-process paint clock), in an order that flips
// every round. Times are taken at the X server: from fork() to the first
// damage that covers the whole window, and from a key sent with XTEST to the
// test window's first whole damage. The paint clock inside the bare window and
// the probe measures the same from inside, as a cross-check. The program and
// the probe play a whole test: a key on the start window, then clicks on the
// blue button until the program ends; the peak resident memory comes from
// wait4().
#include "child_process.h"
#include "click_points.h"
#include "fake_input.h"
#include "paint_watch.h"
#include "startup_figures.h"

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using std::chrono::seconds;

struct Programs {
    std::string bareWindow;
    std::string quizProbe;
    std::string program;
    std::string databaseFolder; // the quiz opens NAXO_test.mdb from its current folder
};

struct Bench {
    Programs programs;
    PaintWatch& paints;
    FakeInput& input;
};

// A whole test takes 22 clicks on the blue button, but two releases that fall
// to one timer tick count as one: the run clicks until the program has ended.
constexpr int mostClicksOfWholeTest = 60;
constexpr auto clickInterval = std::chrono::milliseconds(50);

double milliseconds(long long nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

double mebibytes(long kibibytes)
{
    return double(kibibytes) / 1024.0;
}

// The next line of the paint clock, which must be of the kind expected.
long long expectClockLine(ChildProcess& child, const std::string& kind)
{
    const auto line = child.readLine(seconds(10));
    if (!line)
        throw std::runtime_error("the program ended before reporting '" + kind + "'");
    std::istringstream fields(*line);
    std::string first;
    long long at = 0;
    fields >> first >> at;
    if (first != kind)
        throw std::runtime_error("expected '" + kind + "', the program reported: " + *line);
    return at;
}

double peakOfNormalEnd(const ChildProcess::Ending& ending, const std::string& what)
{
    if (ending.exitStatus != 0)
        throw std::runtime_error(what + " ended with status " + std::to_string(ending.exitStatus));
    return mebibytes(ending.peakResidentKiB);
}

Run playBareWindow(const Bench& bench)
{
    ChildProcess bare({bench.programs.bareWindow}, bench.programs.databaseFolder);
    const PaintWatch::WholePaint window = bench.paints.next(seconds(10));
    Run run;
    run.startMs = milliseconds(window.at - bare.startedAt());
    run.clockStartMs = milliseconds(expectClockLine(bare, "painted") - bare.startedAt());
    run.peakMiB = peakOfNormalEnd(bare.wait(seconds(10)), "the bare window");
    return run;
}

// Clicks the blue button one click at a time until the program has ended.
int clickUntilEnd(const Bench& bench, ChildProcess& quiz, Window testWindow, ChildProcess::Ending& ending)
{
    const QPoint button = clicks::blueButtonCaption();
    bench.input.pointAt(testWindow, button.x(), button.y());
    for (int clicks = 1; clicks <= mostClicksOfWholeTest; ++clicks) {
        bench.input.click();
        if (const auto ended = quiz.waitUpTo(clickInterval)) {
            ending = *ended;
            bench.input.pointAway();
            return clicks;
        }
    }
    throw std::runtime_error("the program did not end after " + std::to_string(mostClicksOfWholeTest) +
                             " clicks on the blue button");
}

// A whole test: the start window, a key, the test window, clicks to the end.
Run playWholeTest(const Bench& bench, const std::string& executable, bool hasPaintClock)
{
    ChildProcess quiz({executable}, bench.programs.databaseFolder);
    const PaintWatch::WholePaint startWindow = bench.paints.next(seconds(10));
    bench.input.pointAt(startWindow.window, 300, 10);
    const long long key = bench.input.typeSpace();
    const PaintWatch::WholePaint testWindow = bench.paints.next(seconds(10), startWindow.window);
    Run run;
    run.startMs = milliseconds(startWindow.at - quiz.startedAt());
    run.keyMs = milliseconds(testWindow.at - key);
    if (hasPaintClock) {
        run.clockStartMs = milliseconds(expectClockLine(quiz, "painted") - quiz.startedAt());
        const long long keyArrived = expectClockLine(quiz, "key");
        run.clockKeyMs = milliseconds(expectClockLine(quiz, "painted") - keyArrived);
    }
    ChildProcess::Ending ending{};
    run.clicks = clickUntilEnd(bench, quiz, testWindow.window, ending);
    run.peakMiB = peakOfNormalEnd(ending, executable);
    return run;
}

Round playRound(const Bench& bench, bool bareFirst)
{
    Round round;
    const std::vector<std::function<void()>> runs = {
        [&] { round.bare = playBareWindow(bench); },
        [&] { round.program = playWholeTest(bench, bench.programs.program, false); },
        [&] { round.probe = playWholeTest(bench, bench.programs.quizProbe, true); },
    };
    if (bareFirst)
        for (const auto& run : runs)
            run();
    else
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            (*run)();
    return round;
}

// Xlib's connection is not to be inherited by the programs started.
std::unique_ptr<Display, int (*)(Display*)> openDisplay()
{
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        throw std::runtime_error("no X server: DISPLAY is not set or cannot be opened");
    fcntl(ConnectionNumber(display.get()), F_SETFD, FD_CLOEXEC);
    return display;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW QUIZ_PROBE PROGRAM DATABASE_FOLDER [ROUNDS [WARM_UP_ROUNDS]]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = argc > 5 ? std::stoi(argv[5]) : 15;
    const int warmUpRounds = argc > 6 ? std::stoi(argv[6]) : 2;
    try {
        const auto display = openDisplay();
        PaintWatch paints(*display);
        FakeInput input(*display);
        const Bench bench{{argv[1], argv[2], argv[3], argv[4]}, paints, input};
        for (int r = 0; r < warmUpRounds; ++r)
            playRound(bench, r % 2 == 0);
        std::vector<Round> played;
        for (int r = 0; r < rounds; ++r)
            played.push_back(playRound(bench, r % 2 == 0));
        printFigures(played);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
