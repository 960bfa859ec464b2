/*
 * Owns the one running Program, reached through a file-level pointer, and routes every handler
 * through dispatch. dispatch counts nesting, turns an EndRequest into end(0) and a RuntimeError
 * into fail(). end and fail both set ended_ first, so later dispatches and ends do nothing; finish
 * then unloads every window and asks Qt's loop to exit. Windows report their loading and
 * unloading, and once no window is loaded outside a handler, the program ends with status 0.
 */
#include "program.h"

#include "error_report.h"
#include "form.h"
#include "runtime_error.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cassert>

namespace forms {

namespace {

Program* running = nullptr;

} // namespace

Program::Program(QString title) : title_(std::move(title))
{
    assert(!running);
    running = this;
    QApplication::setQuitOnLastWindowClosed(false); // the program decides when it ends
    // Qt's own dialogs (the error report's buttons) speak Ukrainian.
    if (qtTexts_.load(QLocale(QLocale::Ukrainian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts_);
}

Program::~Program()
{
    // Set before unloading, so no handler that the unloading would start is dispatched.
    ended_ = true;
    unloadAll();
    // Runs the deletions posted while unloading before instances_ destroys the forms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instances_.clear();
    QCoreApplication::removeTranslator(&qtTexts_);
    running = nullptr;
}

Program& Program::current()
{
    assert(running);
    return *running;
}

int Program::exec()
{
    // If the program ended during start-up, for example because the start-up window's Form_Load
    // called End, the loop is never entered and the status set by finish is returned.
    if (!ended_)
        QApplication::exec();
    return status_;
}

void Program::dispatch(const std::function<void()>& handler)
{
    if (ended_)
        return;
    // A nested handler runs without its own try, so its exception unwinds the outer handler too
    // and is caught once, at depth zero.
    if (handlerDepth_ > 0) {
        handler();
        return;
    }
    // Drops the count again even when the handler throws.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    try {
        Depth inside(handlerDepth_);
        handler();
    } catch (const EndRequest&) {
        end(0);
    } catch (const RuntimeError& error) {
        fail(error);
    }
    // Reached after a caught exception too, and only once the outermost handler has returned.
    endIfNoWindowLoaded();
}

void Program::end(int status)
{
    if (ended_)
        return;
    ended_ = true;
    finish(status);
}

void Program::fail(const RuntimeError& error)
{
    if (ended_)
        return;
    ended_ = true; // no handler runs while the report is open
    timers_.disarmAll();
    showErrorReport(title_, error);
    finish(1);
}

void Program::finish(int status)
{
    status_ = status;
    unloadAll();
    QCoreApplication::exit(status);
}

void Program::unloadAll()
{
    timers_.disarmAll();
    for (auto& [type, form] : instances_)
        Unload(*form);
}

void Program::formLoaded()
{
    ++loadedWindows_;
}

void Program::formUnloaded()
{
    --loadedWindows_;
    // Inside a handler the test is left to dispatch, after the outermost handler returns.
    if (!insideHandler())
        endIfNoWindowLoaded();
}

void Program::endIfNoWindowLoaded()
{
    if (loadedWindows_ == 0)
        end(0);
}

} // namespace forms
