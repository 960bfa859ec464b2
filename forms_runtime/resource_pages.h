#pragma once

#include <cstddef>

namespace forms {

// The pictures and faces compiled into the program are read where they lie in
// the program file. Between paints they hold no memory: once a window has
// painted, their pages are given back, and the next paint reads them from the
// file again. Only resources compiled into the program may be noted, since
// the pages given back must be read-only pages of the program file.
void noteResourcePages(const void* data, std::size_t size);
void giveBackResourcePages();

} // namespace forms
