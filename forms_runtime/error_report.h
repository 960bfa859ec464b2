#pragma once

#include "runtime_error.h"

#include <QMessageBox>
#include <memory>

namespace forms {

// The standard report of a run-time error: a modal message box with the
// program's title, the error number and its message; also written to stderr,
// the only place it shows where there is no display.
void showErrorReport(const QString& title, const RuntimeError& error);

// The report's message box, not yet shown. A long path in the message wraps
// inside the box instead of running past its edge.
std::unique_ptr<QMessageBox> makeErrorReportBox(const QString& title, const RuntimeError& error);

} // namespace forms
