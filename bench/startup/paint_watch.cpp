/*
 * Tracks every window made on the root from its CreateNotify, gives it a DAMAGE object that
 * reports raw rectangles, and unions those rectangles into a region per window until the region
 * covers the whole window. next() first forgets earlier damage, then waits on the connection for
 * the first window painted whole. The error handler set here is left in place for the rest of the
 * run.
 */
#include "paint_watch.h"

#include "monotonic_clock.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdexcept>

namespace {

// File-wide because an Xlib error handler receives no pointer to the watch.
int damageOpcode = 0;
XErrorHandler otherErrors = nullptr;

// A window can be gone before the watch asks for its damage (programs make
// and destroy windows of their own): that is no fault of the watch.
int ignoreDamageOfVanishedWindows(Display* display, XErrorEvent* error)
{
    // Only a BadDrawable from a DAMAGE request is dropped; every other error goes to the handler
    // that was in place before.
    if (error->request_code == damageOpcode && error->error_code == BadDrawable)
        return 0;
    return otherErrors(display, error);
}

} // namespace

PaintWatch::PaintWatch(Display& display) : display_(display)
{
    int errorBase = 0, firstEvent = 0;
    if (!XDamageQueryExtension(&display_, &damageEventBase_, &errorBase) ||
        !XQueryExtension(&display_, "DAMAGE", &damageOpcode, &firstEvent, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    otherErrors = XSetErrorHandler(ignoreDamageOfVanishedWindows);
    // Children of the root now report their creation and destruction; XSync makes the selection
    // take effect before any program is started.
    XSelectInput(&display_, DefaultRootWindow(&display_), SubstructureNotifyMask);
    XSync(&display_, False);
}

PaintWatch::~PaintWatch()
{
    for (const auto& [window, damage] : damaged_)
        XDestroyRegion(damage);
}

PaintWatch::WholePaint PaintWatch::next(std::chrono::milliseconds timeout, Window except)
{
    // Damage already reported belongs to earlier paints.
    Window paintedWhole = None;
    while (XPending(&display_)) {
        XEvent event;
        XNextEvent(&display_, &event);
        handle(event, paintedWhole);
    }
    // Regions are emptied, not dropped, so windows already known stay watched.
    for (auto& [window, damage] : damaged_) {
        XDestroyRegion(damage);
        damage = XCreateRegion();
    }

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{ConnectionNumber(&display_), POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) == 0)
            throw std::runtime_error("no window was painted whole in time");
        // Taken as soon as the connection becomes readable, before the events are read and
        // handled.
        const long long arrivedAt = monotonicNanoseconds();
        while (XPending(&display_)) {
            XEvent event;
            XNextEvent(&display_, &event);
            if (handle(event, paintedWhole) && paintedWhole != except)
                return {paintedWhole, arrivedAt};
        }
    }
}

bool PaintWatch::handle(const XEvent& event, Window& paintedWhole)
{
    if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(&display_)) {
        // Made before it is mapped, so the watch sees its first paint.
        XDamageCreate(&display_, event.xcreatewindow.window, XDamageReportRawRectangles);
        XFlush(&display_);
        damaged_[event.xcreatewindow.window] = XCreateRegion();
    } else if (event.type == DestroyNotify) {
        // The server frees a window's damage object with the window.
        if (const auto found = damaged_.find(event.xdestroywindow.window); found != damaged_.end()) {
            XDestroyRegion(found->second);
            damaged_.erase(found);
        }
    } else if (event.type == damageEventBase_ + XDamageNotify) {
        const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto found = damaged_.find(notice.drawable);
        if (found == damaged_.end())
            return false;
        XRectangle area = notice.area;
        XUnionRectWithRegion(&area, found->second, found->second);
        // For a 634 x 438 window, a report of 634 x 200 at the top and then one of 634 x 238 at y
        // 200 make a union that holds the whole rectangle, so the second report completes it.
        if (XRectInRegion(found->second, 0, 0, notice.geometry.width, notice.geometry.height) == RectangleIn) {
            paintedWhole = notice.drawable;
            return true;
        }
    }
    return false;
}
