/*
 * Turns the benchmark's rounds into a printed table. Each figure is a function of a round, mapped
 * over all rounds into samples in round order and summarised as median, quartiles and range. Rows
 * come in three groups, times at the X server, times on the in-process paint clock, and peak
 * memory with click counts, followed by ratios of the program to the bare window.
 */
#include "startup_figures.h"

#include "sample_summary.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using Figure = std::function<double(const Round&)>;

std::vector<double> each(const std::vector<Round>& rounds, const Figure& figure)
{
    // One sample per round, in round order, so the samples of two figures pair up by index.
    std::vector<double> samples(rounds.size());
    std::transform(rounds.begin(), rounds.end(), samples.begin(), figure);
    return samples;
}

void printHeading(const char* heading)
{
    // The widths match printRow's: a 50-column name, then fields of 10 and 17 characters.
    std::printf("\n%-50s %10s %17s %17s\n", heading, "median", "quartiles", "min - max");
}

void printRow(const char* name, const std::vector<double>& samples, const char* unit)
{
    const SampleSummary s = summarise(samples);
    std::printf("%-50s %6.1f %-3s %7.1f - %-7.1f %7.1f - %-7.1f\n", name, s.median, unit, s.lowerQuartile,
                s.upperQuartile, s.min, s.max);
}

// A ratio of each round's program to its bare window, and the ratio of the
// medians beside it; `goal` of zero has none.
void printRatio(const char* name, const std::vector<Round>& rounds, const Figure& program, const Figure& bare,
                double goal)
{
    // Dividing within each round pairs the program with the bare window run beside it: for
    // programs of 110 and 90 ms against bare windows of 100 and 50 ms, the paired median is 1.45
    // x, while the ratio of medians is 100/75, about 1.33 x.
    const SampleSummary s = summarise(each(rounds, [&](const Round& r) { return program(r) / bare(r); }));
    const double ofMedians = summarise(each(rounds, program)).median / summarise(each(rounds, bare)).median;
    std::printf("%-50s %6.2f x   %6.2f - %-6.2f   %6.2f - %-6.2f %8.2f x", name, s.median, s.lowerQuartile,
                s.upperQuartile, s.min, s.max, ofMedians);
    // The goal is judged on the paired median, not on the ratio of medians.
    if (goal > 0)
        std::printf("   goal at most %.2f x: %s", goal, s.median <= goal ? "met" : "MISSED");
    std::printf("\n");
}

} // namespace

void printFigures(const std::vector<Round>& rounds)
{
    std::printf("%zu rounds\n", rounds.size());
    const auto column = [&](const Figure& figure) { return each(rounds, figure); };

    printHeading("At the X server (first whole-window damage)");
    printRow("(a) start to first paint, bare Qt window", column([](const Round& r) { return r.bare.startMs; }), "ms");
    printRow("(a) start to first paint, program", column([](const Round& r) { return r.program.startMs; }), "ms");
    printRow("(b) key to test window painted, program", column([](const Round& r) { return r.program.keyMs; }), "ms");
    printRow("(a) start to first paint, quiz probe", column([](const Round& r) { return r.probe.startMs; }), "ms");
    printRow("(b) key to test window painted, quiz probe", column([](const Round& r) { return r.probe.keyMs; }), "ms");

    printHeading("In process, on the paint clock (cross-check)");
    printRow("(a) start to first paint, bare Qt window", column([](const Round& r) { return r.bare.clockStartMs; }),
             "ms");
    printRow("(a) start to first paint, quiz probe", column([](const Round& r) { return r.probe.clockStartMs; }), "ms");
    printRow("(b) key to test window painted, quiz probe", column([](const Round& r) { return r.probe.clockKeyMs; }),
             "ms");

    printHeading("Peak resident memory (wait4) and clicks");
    printRow("(c) bare Qt window", column([](const Round& r) { return r.bare.peakMiB; }), "MiB");
    printRow("(c) program, whole test", column([](const Round& r) { return r.program.peakMiB; }), "MiB");
    printRow("    quiz probe, whole test", column([](const Round& r) { return r.probe.peakMiB; }), "MiB");
    // Clicks are an int, widened to double to share the summary.
    printRow("    clicks to the program's end", column([](const Round& r) { return r.program.clicks; }), "");

    std::printf("\n%-50s %10s %17s %17s %10s\n", "Program / bare window, paired by round", "median", "quartiles",
                "min - max", "of medians");
    const Figure bareStart = [](const Round& r) { return r.bare.startMs; };
    printRatio(
        "(a) start to first paint", rounds, [](const Round& r) { return r.program.startMs; }, bareStart, 1.10);
    // The key time is divided by the bare window's start time, since the bare window takes no key
    // and has no key time.
    printRatio(
        "(b) key to test window, to the bare start", rounds, [](const Round& r) { return r.program.keyMs; }, bareStart,
        0.40);
    printRatio(
        "(c) peak resident memory", rounds, [](const Round& r) { return r.program.peakMiB; },
        [](const Round& r) { return r.bare.peakMiB; }, 1.20);
    // Zero as the goal prints the ratio with no verdict.
    printRatio(
        "    (a) on the paint clock, quiz probe", rounds, [](const Round& r) { return r.probe.clockStartMs; },
        [](const Round& r) { return r.bare.clockStartMs; }, 0);
}
