#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

class QKeyEvent;

namespace forms {

// The characters a key types, as the designs' platform types them: none with
// Alt or the Meta key held, none for Delete; Ctrl with a letter types its
// control character.
QString typedText(const QKeyEvent& event);

// The KeyAscii of a typed character: its code in code page 1251, where every
// Cyrillic letter has a one-byte code; a character outside it gives "?".
std::int16_t keyAsciiOf(QChar ch);

} // namespace forms
