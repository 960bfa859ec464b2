#pragma once

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <vector>

// The application object of the start-up benchmark's programs. It reports on
// standard output, in CLOCK_MONOTONIC nanoseconds, the moment each top-level
// window is first on screen and the moment the first key arrives:
//   painted <ns> <window id> <title>
//   key <ns>
// A window is on screen once the event that painted it has been handled
// whole: its widgets drawn and the backing store flushed to the X server.
class PaintClockApplication : public QApplication {
public:
    PaintClockApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs after a window's first paint has been reported.
    std::function<void(QWidget& window)> onFirstPaint;

private:
    void noteArrival(QObject* receiver, const QEvent& event);
    void reportPaintedWindows();

    int depth_ = 0;
    bool keySeen_ = false;
    QSet<WId> painted_;
    std::vector<QPointer<QWidget>> paintedNow_;
};
