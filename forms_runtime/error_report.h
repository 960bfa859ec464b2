#pragma once

#include "runtime_error.h"

namespace forms {

// The standard report of a run-time error: a modal message box with the
// program's title, the error number and its message; also written to stderr,
// the only place it shows where there is no display.
void showErrorReport(const QString& title, const RuntimeError& error);

} // namespace forms
