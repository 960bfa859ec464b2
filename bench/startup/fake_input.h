#pragma once

#include <X11/Xlib.h>

// Input as a person gives it, made inside the X server (the XTEST extension):
// the same events as a real pointer and keyboard, and no tool to start.
class FakeInput {
public:
    explicit FakeInput(Display& display); // throws when the server lacks XTEST

    // Puts the pointer on a point of a window (x, y from its top-left corner);
    // with no window manager the keyboard follows the pointer.
    void pointAt(Window window, int x, int y);
    // Out of the way of the next program's windows.
    void pointAway();
    // Types a space; gives the CLOCK_MONOTONIC nanoseconds at which it was sent.
    long long typeSpace();
    // A press of the left button and its release.
    void click();

private:
    Display& display_;
};
