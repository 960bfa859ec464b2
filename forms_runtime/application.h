#pragma once

#include <QApplication>
#include <memory>

namespace forms {

// Makes the program's QApplication. Where Qt can reach no display it would
// end the program with an abort and English advice to reinstall; instead
// the program says in one Ukrainian line that it needs a graphical session
// and ends with status 1.
// The system's font configuration is read meanwhile (see below).
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// Starts reading the system's font configuration beside the caller, which
// then opens the display: reading it takes milliseconds that the first
// window's paint would otherwise wait for.
void startReadingFontConfiguration();

} // namespace forms
