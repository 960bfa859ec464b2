// Keys on the real windows: a typed character acts; the same key with Alt or
// the Meta key held, and Delete, type nothing and do nothing.
#include "window_test.h"

#include "form1.h"
#include "form2.h"
#include "quiz_database.h"

namespace {

struct KeyOnWindow {
    const char* name;
    bool onStartWindow; // else the test window
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text; // as the window system gives it
    bool acts;            // the start window launches the test; the test window shows its right-answer box
};

void PrintTo(const KeyOnWindow& key, std::ostream* out)
{
    *out << key.name;
}

const KeyOnWindow keysOnWindows[] = {
    {"StartWindowLetter", true, Qt::Key_A, {}, u"a", true},
    {"StartWindowCtrlLetter", true, Qt::Key_A, Qt::ControlModifier, u"\x01", true},
    {"StartWindowAltLetter", true, Qt::Key_A, Qt::AltModifier, u"a", false},
    {"StartWindowMetaLetter", true, Qt::Key_A, Qt::MetaModifier, u"a", false},
    {"StartWindowDelete", true, Qt::Key_Delete, {}, u"\x7f", false},
    {"TestWindowRevealDigit", false, Qt::Key_5, {}, u"5", true},
    {"TestWindowKeypadRevealDigit", false, Qt::Key_5, Qt::KeypadModifier, u"5", true},
    {"TestWindowAltRevealDigit", false, Qt::Key_5, Qt::AltModifier, u"5", false},
    {"TestWindowMetaRevealDigit", false, Qt::Key_5, Qt::MetaModifier, u"5", false},
};

class KeysOnWindows : public WindowTest, public testing::WithParamInterface<KeyOnWindow> {
protected:
    QuizFolder folder{numberedQuestions(11)};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Keys, KeysOnWindows, testing::ValuesIn(keysOnWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeysOnWindows, ActOnlyWhenTheyTypeACharacter)
{
    const KeyOnWindow& k = GetParam();
    Form1& test = forms::global<Form1>();
    if (k.onStartWindow) {
        Form2& start = shown<Form2>();
        pressKey(start, k.key, k.modifiers, QString::fromUtf16(k.text));
        EXPECT_EQ(test.isLoaded() && test.window()->isVisible(), k.acts);
    } else {
        shown<Form1>();
        pressKey(test, k.key, k.modifiers, QString::fromUtf16(k.text));
        EXPECT_EQ(test.control("Text1", forms::noIndex).Visible(), k.acts);
    }
}
