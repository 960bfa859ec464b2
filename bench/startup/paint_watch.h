#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <map>

// Tells, from the X server's own reports (the DAMAGE extension), when a window
// has first been painted whole. It watches every window made on the root
// window: with no window manager, each program's top-level windows.
class PaintWatch {
public:
    explicit PaintWatch(Display& display); // throws when the server lacks DAMAGE
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    struct WholePaint {
        Window window;
        long long at; // CLOCK_MONOTONIC nanoseconds at which the server's report arrived
    };
    // The first window other than `except` whose damage, counted from this
    // call on, covers all of it. Throws when none is painted whole in time.
    WholePaint next(std::chrono::milliseconds timeout, Window except = None);

private:
    // Handles one event; true when it completes the paint of a window.
    bool handle(const XEvent& event, Window& paintedWhole);

    Display& display_;
    int damageEventBase_ = 0;
    std::map<Window, Region> damaged_; // each watched window's damage so far
};
