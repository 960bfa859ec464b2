#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace forms {

class Form;

enum class EventKind { Load, Click, MouseDown, MouseUp, KeyPress, Timer };

// The arguments of one event, passed by reference to the handler.
struct EventArgs {
    std::int16_t index = 0; // element of a control array
    std::int16_t button = 0;
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
    std::int16_t keyAscii = 0;
};

// Names the control whose events the window itself raises (Load, KeyPress, MouseDown).
inline constexpr std::string_view formEvents = "Form";

// One line of a window's event table: which control's event runs which handler.
struct EventBinding {
    std::string_view control;
    EventKind kind;
    std::function<void(Form&, EventArgs&)> call;
};

using EventTable = std::vector<EventBinding>;

// Builders that adapt a handler's own signature to the common call. A
// control array's handler takes Index first, as the events of arrays do.
template <class F>
EventBinding onLoad(void (F::*handler)())
{
    return {formEvents, EventKind::Load, [handler](Form& f, EventArgs&) { (static_cast<F&>(f).*handler)(); }};
}

template <class F>
EventBinding onClick(std::string_view control, void (F::*handler)())
{
    return {control, EventKind::Click, [handler](Form& f, EventArgs&) { (static_cast<F&>(f).*handler)(); }};
}

template <class F>
EventBinding onClick(std::string_view control, void (F::*handler)(std::int16_t&))
{
    return {control, EventKind::Click, [handler](Form& f, EventArgs& a) { (static_cast<F&>(f).*handler)(a.index); }};
}

template <class F>
EventBinding onMouseDown(std::string_view control, void (F::*handler)(std::int16_t&, std::int16_t&, float&, float&))
{
    return {control, EventKind::MouseDown,
            [handler](Form& f, EventArgs& a) { (static_cast<F&>(f).*handler)(a.button, a.shift, a.x, a.y); }};
}

template <class F>
EventBinding onMouseUp(std::string_view control, void (F::*handler)(std::int16_t&, std::int16_t&, float&, float&))
{
    return {control, EventKind::MouseUp,
            [handler](Form& f, EventArgs& a) { (static_cast<F&>(f).*handler)(a.button, a.shift, a.x, a.y); }};
}

template <class F>
EventBinding onKeyPress(std::string_view control, void (F::*handler)(std::int16_t&))
{
    return {control, EventKind::KeyPress,
            [handler](Form& f, EventArgs& a) { (static_cast<F&>(f).*handler)(a.keyAscii); }};
}

template <class F>
EventBinding onTimer(std::string_view control, void (F::*handler)())
{
    return {control, EventKind::Timer, [handler](Form& f, EventArgs&) { (static_cast<F&>(f).*handler)(); }};
}

} // namespace forms
