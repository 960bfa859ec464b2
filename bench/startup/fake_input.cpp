/*
 * Drives the X server's XTEST extension to move the pointer, press the left button and type a
 * space as if on real devices. Each call flushes or syncs so its events leave at once, and pointAt
 * pauses afterwards so the program sees the pointer arrive before the next event.
 */
#include "fake_input.h"

#include "monotonic_clock.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

constexpr unsigned leftButton = 1;

void pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

FakeInput::FakeInput(Display& display) : display_(display)
{
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(&display_, &eventBase, &errorBase, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
}

void FakeInput::pointAt(Window window, int x, int y)
{
    int onScreenX = 0, onScreenY = 0;
    Window child = None;
    // Window coordinates become root-window coordinates, since the fake motion is absolute on the
    // screen.
    XTranslateCoordinates(&display_, window, DefaultRootWindow(&display_), x, y, &onScreenX, &onScreenY, &child);
    XTestFakeMotionEvent(&display_, DefaultScreen(&display_), onScreenX, onScreenY, CurrentTime);
    XSync(&display_, False);
    pause(10); // the program sees the pointer enter before the input that follows
}

void FakeInput::pointAway()
{
    XTestFakeMotionEvent(&display_, DefaultScreen(&display_), 0, 0, CurrentTime);
    XSync(&display_, False);
}

long long FakeInput::typeSpace()
{
    const KeyCode space = XKeysymToKeycode(&display_, XK_space);
    // The time is taken before the press is sent, so the key figure includes the trip through the
    // server.
    const long long sentAt = monotonicNanoseconds();
    XTestFakeKeyEvent(&display_, space, True, CurrentTime);
    XTestFakeKeyEvent(&display_, space, False, CurrentTime);
    XFlush(&display_);
    return sentAt;
}

void FakeInput::click()
{
    XTestFakeButtonEvent(&display_, leftButton, True, CurrentTime);
    XFlush(&display_);
    pause(10); // as short as a quick finger's click
    XTestFakeButtonEvent(&display_, leftButton, False, CurrentTime);
    XFlush(&display_);
}
