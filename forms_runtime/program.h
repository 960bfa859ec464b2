#pragma once

#include "timer_scheduler.h"

#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace forms {

class Form;
class RuntimeError;

// The running program: the global window instances, the timers, and the
// program's end. One exists at a time, made after the QApplication.
class Program {
public:
    explicit Program(QString title);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The running program, for the windows' handlers to reach the global
    // window instances (global<F>()); the runtime itself is handed it.
    static Program& current();

    // The global instance of a window class, made on first use.
    template <class F>
    F& instance();

    // Start-up: loads the start-up window from its design and shows it.
    template <class F>
    void start();

    // Runs until the program ends; returns its exit status.
    int exec();

    // Runs one handler. Handlers run one at a time; a handler started inside
    // another (Form_Load inside Show) runs at once as part of it. A run-time
    // error stops the handler, shows the error report and ends the program;
    // End ends it at once. Once the program is ending, handlers no longer run.
    void dispatch(const std::function<void()>& handler);
    // True while a handler runs.
    bool insideHandler() const { return handlerDepth_ > 0; }

    const QString& title() const { return title_; }
    TimerScheduler& timers() { return timers_; }

    // Ends the program: every window unloads, no handler runs any more.
    void end(int status);
    // Reports a run-time error and ends the program with a non-zero status.
    void fail(const RuntimeError& error);
    bool hasEnded() const { return ended_; }
    int exitStatus() const { return status_; }

    void formLoaded();
    void formUnloaded();
    // The program ends when no window is loaded (a hidden one counts); the
    // test waits until no handler runs, since a handler may unload its own
    // window and then load another.
    void endIfNoWindowLoaded();

private:
    void finish(int status);
    void unloadAll();

    QString title_;
    QTranslator qtTexts_;
    TimerScheduler timers_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> instances_;
    int loadedWindows_ = 0;
    int handlerDepth_ = 0;
    bool ended_ = false;
    int status_ = 0;
};

template <class F>
F& global()
{
    return Program::current().instance<F>();
}

} // namespace forms

#include "form.h"

template <class F>
F& forms::Program::instance()
{
    std::unique_ptr<Form>& slot = instances_[std::type_index(typeid(F))];
    if (!slot) {
        slot = std::make_unique<F>();
        slot->program_ = this;
    }
    return static_cast<F&>(*slot);
}

template <class F>
void forms::Program::start()
{
    dispatch([this] { instance<F>().Show(); });
}
