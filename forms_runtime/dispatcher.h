#pragma once

#include <functional>

namespace forms {

// Runs one handler. Handlers run one at a time; a handler started inside
// another (Form_Load inside Show) runs at once as part of it. A run-time
// error stops the handler, shows the error report and ends the program; End
// ends it at once. Once the program is ending, handlers no longer run.
void dispatch(const std::function<void()>& handler);

// True while a handler runs.
bool insideHandler();

} // namespace forms
