#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <vector>

namespace forms {

class Timer;

// Runs the ticks of every enabled timer control, one at a time and between
// other events. Of two timers due together, the one armed first ticks first:
// a timer enabled before another ticks before it when both are due.
class TimerScheduler {
public:
    TimerScheduler();

    // Starts counting an interval from now; an armed timer stays as it is.
    void arm(Timer& timer);
    void disarm(Timer& timer);
    void disarmAll();

    // Tests: time stands still until advance() moves it on, running every
    // tick that falls due on the way, in order.
    void useTestClock();
    void advance(std::int64_t milliseconds);

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t order;
    };

    std::int64_t now() const;
    void schedule();
    void runDueTicks();
    void runOneDueTick();

    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
    QElapsedTimer clock_;
    bool testClock_ = false;
    std::int64_t testNow_ = 0;
    QTimer wake_;
};

} // namespace forms
