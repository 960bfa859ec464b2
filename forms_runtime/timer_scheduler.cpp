/*
 * Keeps one entry per armed timer, with its due time and an arming order, and drives them with one
 * single-shot precise QTimer set for the earliest due entry. Each wake runs one tick, that of the
 * due entry with the lowest order, then sets the QTimer again. A tick moves its entry to now plus
 * the interval and gives it a fresh order, so timers that are due together take turns. Under the
 * test clock the QTimer stays stopped, and advance runs the ticks instead.
 */
#include "timer_scheduler.h"

#include "controls.h"

#include <algorithm>
#include <limits>

namespace forms {

TimerScheduler::TimerScheduler()
{
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { runDueTicks(); });
}

std::int64_t TimerScheduler::now() const
{
    return testClock_ ? testNow_ : clock_.elapsed();
}

void TimerScheduler::arm(Timer& timer)
{
    if (timer.Interval() <= 0)
        return;
    for (const Entry& e : entries_)
        if (e.timer == &timer)
            return;
    // An interval of 500 armed at 1000 ms is first due at 1500.
    entries_.push_back({&timer, now() + timer.Interval(), nextOrder_++});
    schedule();
}

void TimerScheduler::disarm(Timer& timer)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    schedule();
}

void TimerScheduler::disarmAll()
{
    entries_.clear();
    wake_.stop();
}

void TimerScheduler::useTestClock()
{
    testClock_ = true;
    wake_.stop();
}

void TimerScheduler::advance(std::int64_t milliseconds)
{
    // Each pass moves the clock to the earliest due time, never backwards, and runs one tick. A
    // timer that falls due again within the target ticks again: interval 100 armed at 0, then
    // advance(250), ticks at 100 and 200.
    const std::int64_t target = testNow_ + milliseconds;
    for (;;) {
        auto next = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (next == entries_.end() || next->due > target)
            break;
        testNow_ = std::max(testNow_, next->due);
        runOneDueTick();
    }
    testNow_ = target;
}

void TimerScheduler::schedule()
{
    if (testClock_)
        return;
    if (entries_.empty()) {
        wake_.stop();
        return;
    }
    std::int64_t earliest = std::numeric_limits<std::int64_t>::max();
    for (const Entry& e : entries_)
        earliest = std::min(earliest, e.due);
    // Clamped to the int range that QTimer takes; an overdue entry gives 0, a wake on the next
    // turn of the loop.
    wake_.start(int(std::clamp<std::int64_t>(earliest - now(), 0, std::numeric_limits<int>::max())));
}

void TimerScheduler::runDueTicks()
{
    // One tick per wake: queued input is handled before the next tick.
    runOneDueTick();
    schedule();
}

void TimerScheduler::runOneDueTick()
{
    const std::int64_t at = now();
    auto first = entries_.end();
    for (auto e = entries_.begin(); e != entries_.end(); ++e)
        if (e->due <= at && (first == entries_.end() || e->order < first->order))
            first = e;
    if (first == entries_.end())
        return;
    // The next interval starts now; the tick may disarm the timer, or unload
    // its window, so nothing touches the timer after it.
    Timer* timer = first->timer;
    first->due = at + timer->Interval();
    // The fresh order puts this timer behind every other timer that is already due.
    first->order = nextOrder_++;
    timer->tick();
}

} // namespace forms
