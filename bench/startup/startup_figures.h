#pragma once

#include <vector>

// The figures of one run of the start-up benchmark; a run fills those its
// program has.
struct Run {
    double startMs = 0;      // fork() to the first whole paint, at the X server
    double keyMs = 0;        // the key to the test window's first whole paint, at the X server
    double clockStartMs = 0; // the same two on the in-process paint clock
    double clockKeyMs = 0;
    double peakMiB = 0;
    double clicks = 0; // on the blue button, to the program's end
};

// One round: the runs of the bare window, the program and the quiz probe.
struct Round {
    Run bare, program, probe;
};

// The table of medians and spreads, and the ratios of program to bare window
// paired round by round, each against its goal.
void printFigures(const std::vector<Round>& rounds);
