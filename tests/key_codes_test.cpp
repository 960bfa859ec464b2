// Which characters a key types, from the key and the text the window system
// gives it (the texts are those of X11).
#include "key_codes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// One case of the table: the key and modifiers Qt reports, the text the window system attaches to
// the press, and what typedText must return for it; an empty typed text means the key types
// nothing.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text; // as the window system gives it
    const char16_t* typed;
};

// Lets gtest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const KeyCase& key, std::ostream* out)
{
    *out << key.name;
}

// Alt or Meta held, Delete and a bare Shift type nothing even when the window system gives them
// text, while Ctrl with a letter still types its control character, as "\x01" for Ctrl+A.
const KeyCase keyCases[] = {
    {"Letter", Qt::Key_A, {}, u"a", u"a"},
    {"CapitalLetter", Qt::Key_A, Qt::ShiftModifier, u"A", u"A"},
    {"CyrillicLetter", Qt::Key_unknown, {}, u"я", u"я"},
    {"Digit", Qt::Key_5, {}, u"5", u"5"},
    {"KeypadDigit", Qt::Key_5, Qt::KeypadModifier, u"5", u"5"},
    {"ThirdLevelCharacter", Qt::Key_E, Qt::GroupSwitchModifier, u"€", u"€"},
    {"CtrlLetterTypesItsControlCharacter", Qt::Key_A, Qt::ControlModifier, u"\x01", u"\x01"},
    {"CtrlShiftLetter", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, u"\x03", u"\x03"},
    {"Backspace", Qt::Key_Backspace, {}, u"\b", u"\b"},
    {"Enter", Qt::Key_Return, {}, u"\r", u"\r"},
    {"Escape", Qt::Key_Escape, {}, u"\x1b", u"\x1b"},
    {"AltDigit", Qt::Key_5, Qt::AltModifier, u"5", u""},
    {"AltShiftLetter", Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, u"A", u""},
    {"CtrlAltLetter", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, u"\x01", u""},
    {"MetaLetter", Qt::Key_A, Qt::MetaModifier, u"a", u""},
    {"Delete", Qt::Key_Delete, {}, u"\x7f", u""},
    {"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, u"\x7f", u""},
    {"KeypadDeleteWithoutNumLock", Qt::Key_Delete, Qt::KeypadModifier, u"", u""},
    {"Shift", Qt::Key_Shift, Qt::ShiftModifier, u"", u""},
};

class TypedText : public testing::TestWithParam<KeyCase> {};

} // namespace

// Each instantiated test takes its case's name, so names must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Keys, TypedText, testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TypedText, IsWhatTheKeyTypes)
{
    const KeyCase& c = GetParam();
    // The event carries the key, the modifiers and the window system's text, all of which
    // typedText may weigh.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
    EXPECT_EQ(typedText(event), QString::fromUtf16(c.typed));
}
