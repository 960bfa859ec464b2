#pragma once

#include "form.h"
#include "form_window.h"
#include "program.h"

#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh program for each test, with a test clock that stands still until
// the test moves it.
class WindowTest : public ::testing::Test {
public:
    WindowTest() { program.timers().useTestClock(); }

    template <class F>
    F& shown()
    {
        F& form = forms::global<F>();
        form.Show();
        return form;
    }

    static forms::FormWindow& windowOf(forms::Form& form) { return *form.window(); }

    // The control that takes a press at this point, as "Label1" or "Label3(0)".
    static QString hitAt(forms::Form& form, QPoint at)
    {
        const forms::Control* c = windowOf(form).controlAt(at);
        if (!c)
            return "window";
        const QString name = QString::fromUtf8(c->design().name);
        return c->design().index == forms::noIndex ? name : QStringLiteral("%1(%2)").arg(name).arg(c->Index());
    }

    template <class T = forms::Label>
    static T& control(forms::Form& form, std::string_view name, int index = forms::noIndex)
    {
        return dynamic_cast<T&>(form.control(name, index));
    }

    // Real input, delivered through the window system interface as a user's
    // would be: to the widget under the pointer, keys to the focused widget.
    static QWindow* nativeWindow(forms::Form& form) { return form.window()->windowHandle(); }
    static void click(forms::Form& form, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(nativeWindow(form), button, modifiers, at);
    }
    // QTest keeps the state of every button, so a press while another is
    // held reports both, as the window system would.
    static void press(forms::Form& form, QPoint at, Qt::KeyboardModifiers modifiers = {},
                      Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(nativeWindow(form), button, modifiers, at);
    }
    static void release(forms::Form& form, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(nativeWindow(form), button, {}, at);
    }
    static void doubleClick(forms::Form& form, QPoint at)
    {
        QTest::mouseDClick(nativeWindow(form), Qt::LeftButton, {}, at);
    }
    // Each character as one key press that types it.
    static void type(forms::Form& form, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, nativeWindow(form), Qt::Key_unknown, QString(ch), {});
    }
    // One key press with the text the window system gives it.
    static void pressKey(forms::Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QTest::sendKeyEvent(QTest::Click, nativeWindow(form), key, text, modifiers);
    }
    static void pressKeyThatTypesNothing(forms::Form& form)
    {
        QTest::sendKeyEvent(QTest::Click, nativeWindow(form), Qt::Key_Shift, QString(), {});
    }

    forms::Program program{QStringLiteral("Тест")};
};
