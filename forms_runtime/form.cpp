/*
 * Runs a window class's life between loads. Loading first checks the declared controls and the
 * event table against the design, then resets the instance's fields, builds a FormWindow, tells
 * the program and raises Load. Events from controls and from the window itself are found by
 * control name and kind in the event table and run through the program's dispatcher, with the
 * element index copied into the arguments. Unload detaches the window from the instance before
 * tearing it down.
 */
#include "form.h"

#include "form_window.h"
#include "program.h"
#include "runtime_error.h"

#include <stdexcept>
#include <string>

namespace forms {

Form::Form(const FormDesign& design, EventTable events) : design_(design), events_(std::move(events)) {}

Form::~Form()
{
    delete window_;
}

FormWindow* Form::window() const
{
    return window_;
}

void Form::Show()
{
    if (!window_)
        load();
    if (!window_) // Form_Load unloaded it again
        return;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::Hide()
{
    if (window_)
        window_->hide();
}

void Form::SetFocus()
{
    if (!window_)
        throw RuntimeError::objectNotLoaded(QString::fromUtf8(design_.name));
    window_->activateWindow();
    passFocus();
}

// With no visible, enabled text box, clearing the focused widget leaves the focus with the window
// itself.
void Form::passFocus()
{
    if (QWidget* next = window_->firstFocusableControl())
        next->setFocus(Qt::OtherFocusReason);
    else if (QWidget* focused = window_->focusWidget())
        focused->clearFocus();
}

void Form::load()
{
    // The check runs before anything is built, so a mismatch throws while the form is still
    // unloaded.
    checkDeclarations();
    resetInstanceFields();
    // window_ is set before Load is raised, so Form_Load can already reach the new controls or
    // unload the window again.
    window_ = new FormWindow(*this);
    program().formLoaded();
    EventArgs args;
    raiseFormEvent(EventKind::Load, args);
}

const ControlDesign* Form::designRow(std::string_view name) const
{
    for (const ControlDesign& c : design_.controls)
        if (name == c.name)
            return &c;
    return nullptr;
}

void Form::checkDeclarations() const
{
    // A handler or event that names a control the design lacks is a
    // programming mistake, caught the first time the window loads.
    const auto missing = [this](const char* what, std::string_view name) {
        return std::logic_error("window " + std::string(design_.name) + what + std::string(name));
    };
    for (const Declaration& d : declarations_) {
        const ControlDesign* row = designRow(d.name);
        // A declaration matches only a row of the same kind whose index is set exactly when the
        // declaration is an array; a ControlArray over a row whose index is noIndex throws.
        if (!row || row->kind != d.kind || (row->index != noIndex) != d.isArray)
            throw missing(" has no control ", d.name);
    }
    for (const EventBinding& b : events_)
        if (b.control != formEvents && !designRow(b.control))
            throw missing(" handles events of a missing control ", b.control);
}

void Form::declareControl(std::string_view name, ControlClass kind, bool isArray)
{
    declarations_.push_back({name, kind, isArray});
}

Control& Form::control(std::string_view name, int index)
{
    if (!window_)
        throw RuntimeError::objectNotLoaded(QString::fromUtf8(design_.name));
    if (Control* c = window_->find(name, index))
        return *c;
    // The window is loaded but has no control of that name and index.
    throw RuntimeError::missingArrayElement(QString::fromUtf8(name.data(), qsizetype(name.size())), index);
}

const EventBinding* Form::binding(std::string_view control, EventKind kind) const
{
    for (const EventBinding& b : events_)
        if (b.control == control && b.kind == kind)
            return &b;
    return nullptr;
}

void Form::raise(const Control& source, EventKind kind, EventArgs& args)
{
    raise(source.design().name, source.Index(), kind, args);
}

void Form::raiseFormEvent(EventKind kind, EventArgs& args)
{
    raise(formEvents, 0, kind, args);
}

void Form::raise(std::string_view control, std::int16_t index, EventKind kind, EventArgs& args)
{
    // Only the first binding for the control and kind runs; an event with no binding is dropped
    // silently.
    const EventBinding* b = binding(control, kind);
    if (!b)
        return;
    // The index goes into the arguments so that array handlers receive it as their Index
    // parameter.
    args.index = index;
    program().dispatch([&] { b->call(*this, args); });
}

void Unload(Form& form)
{
    FormWindow* window = form.window_;
    if (!window)
        return;
    // window_ is cleared before the teardown, so isLoaded is already false during it, FormWindow's
    // form_.window() != this checks see the unload, and a second Unload returns at once.
    form.window_ = nullptr;
    window->unload();
    form.program().formUnloaded();
}

} // namespace forms
