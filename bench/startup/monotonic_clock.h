#pragma once

#include <ctime>

// The clock of every figure of the start-up benchmark, in nanoseconds: the
// benchmark and the programs it starts read the same one.
inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}
