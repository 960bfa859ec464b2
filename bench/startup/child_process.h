#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by the start-up benchmark, its standard output read line
// by line; its standard error is the benchmark's own.
class ChildProcess {
public:
    // Starts command[0] with the rest as its arguments, in `folder`.
    ChildProcess(const std::vector<std::string>& command, const std::string& folder);
    ~ChildProcess(); // a child still running is killed
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // CLOCK_MONOTONIC nanoseconds, taken just before the child was made.
    long long startedAt() const { return startedAt_; }

    // The next line of output; nothing once the output has ended.
    // Throws when no line comes in time.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    struct Ending {
        int exitStatus; // -1: ended by a signal
        long peakResidentKiB;
    };
    // Waits for the child to end; throws, and kills it, when it does not in time.
    Ending wait(std::chrono::milliseconds timeout);
    // The child's ending if it ends within `timeout`; nothing while it runs on.
    std::optional<Ending> waitUpTo(std::chrono::milliseconds timeout);

private:
    std::string name_;
    long long startedAt_ = 0;
    int pid_ = -1;
    int output_ = -1;
    std::string buffered_;
};
