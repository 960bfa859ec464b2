#pragma once

#include "controls.h"
#include "design.h"
#include "events.h"

#include <memory>
#include <string_view>
#include <vector>

namespace forms {

class FormWindow;
class Program;

// A window class of the program. Its one global instance lives from first use
// to the end of the program; the window itself and its controls exist only
// while it is loaded, built anew from the design at every load.
class Form {
public:
    Form(const FormDesign& design, EventTable events);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Loads the window if needed (running Form_Load inside the call), then
    // shows it above the windows shown before and makes it active.
    void Show();
    // Not shown, takes no input, stays loaded; its timers tick on.
    void Hide();
    // Focus to the first visible, enabled control in tab order that can take
    // it, else to the window itself.
    void SetFocus();

    bool isLoaded() const { return window_ != nullptr; }
    // The program that made this window's global instance.
    Program& program() const { return *program_; }
    const FormDesign& design() const { return design_; }
    FormWindow* window() const;

    // The loaded control of that name (and element index, for arrays);
    // a missing array element raises the run-time error.
    Control& control(std::string_view name, int index);

    // Raises an event of a control or of the window through the dispatcher.
    void raise(const Control& source, EventKind kind, EventArgs& args);
    void raiseFormEvent(EventKind kind, EventArgs& args);

    void passFocus();

    // Names that the window's handlers use, checked against the design at load.
    void declareControl(std::string_view name, ControlClass kind, bool isArray);

protected:
    // Called at every load, before Form_Load: a window class puts its own
    // fields back to their values at creation, so a window loaded anew starts
    // afresh like its new controls.
    virtual void resetInstanceFields() {}

private:
    friend void Unload(Form& form);
    friend class Program; // hands each instance the program that made it

    void load();
    void checkDeclarations() const;
    const ControlDesign* designRow(std::string_view name) const;
    const EventBinding* binding(std::string_view control, EventKind kind) const;
    void raise(std::string_view control, std::int16_t index, EventKind kind, EventArgs& args);

    struct Declaration {
        std::string_view name;
        ControlClass kind;
        bool isArray;
    };

    const FormDesign& design_;
    EventTable events_;
    std::vector<Declaration> declarations_;
    FormWindow* window_ = nullptr;
    Program* program_ = nullptr;
};

// Destroys the window and its controls and stops its timers; the instance
// stays valid. The program ends once no window is loaded.
void Unload(Form& form);

// A control of the window, looked up each time it is used.
template <class T>
class ControlRef {
public:
    ControlRef(Form& form, std::string_view name) : form_(form), name_(name)
    {
        form.declareControl(name, T::kind, false);
    }
    T* operator->() const { return &get(); }
    T& get() const { return static_cast<T&>(form_.control(name_, noIndex)); }

private:
    Form& form_;
    std::string_view name_;
};

// A control array of the window: Label3(i) is the element whose Index is i.
template <class T>
class ControlArray {
public:
    ControlArray(Form& form, std::string_view name) : form_(form), name_(name)
    {
        form.declareControl(name, T::kind, true);
    }
    T& operator()(std::int32_t index) const { return static_cast<T&>(form_.control(name_, index)); }

private:
    Form& form_;
    std::string_view name_;
};

} // namespace forms
