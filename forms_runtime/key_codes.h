#pragma once

#include <QChar>
#include <cstdint>

namespace forms {

// The KeyAscii of a typed character: its code in code page 1251, where every
// Cyrillic letter has a one-byte code; a character outside it gives "?".
std::int16_t keyAsciiOf(QChar ch);

} // namespace forms
