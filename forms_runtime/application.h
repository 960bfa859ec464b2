#pragma once

#include <QApplication>
#include <memory>

namespace forms {

// Makes the program's QApplication. Where Qt can reach no display it would
// end the program with an abort and English advice to reinstall; instead
// the program says in one Ukrainian line that it needs a graphical session
// and ends with status 1.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

} // namespace forms
