/*
 * Runs handlers at a process-wide nesting depth; only the outermost dispatch catches End and
 * run-time errors, then ends the program if no window is left loaded.
 */
#include "dispatcher.h"

#include "program.h"
#include "runtime_error.h"

namespace forms {

namespace {
int depth = 0;
}

bool insideHandler()
{
    return depth > 0;
}

void dispatch(const std::function<void()>& handler)
{
    Program& program = Program::current();
    if (program.hasEnded())
        return;
    // A nested handler runs bare, so End and errors unwind to the outermost dispatch.
    if (depth > 0) {
        handler();
        return;
    }
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    };
    try {
        Depth inside;
        handler();
    } catch (const EndRequest&) {
        program.end(0);
    } catch (const RuntimeError& error) {
        program.fail(error);
    }
    program.endIfNoWindowLoaded();
}

} // namespace forms
