#include "test_window_shot.h"

#include "form1.h"
#include "form_window.h"
#include "program.h"

#include <jet/question_tsv.hpp>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {

// On the blue button just under its caption, so the pointer leaves the
// caption readable.
constexpr QPoint kOnButton{575, 455};

// The sample database in a temporary folder that is the current directory
// while it lives: the test window opens its database from there.
class SampleFolder {
public:
    explicit SampleFolder(const QString& questionsTsv)
    {
        if (!dir_.isValid())
            throw std::runtime_error("cannot make a temporary folder");
        jet::writeDatabaseFile(dir_.filePath(QStringLiteral("NAXO_test.mdb")).toStdString(),
                               jet::readQuestionTsv(questionsTsv.toStdString()));
        QDir::setCurrent(dir_.path());
    }
    ~SampleFolder() { QDir::setCurrent(previous_); }
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir dir_;
};

// The test window, driven through real input on its native window; each
// press and release runs its 1-ms timer step at once.
class TestWindowDriver {
public:
    TestWindowDriver(forms::Program& program, Form1& form) : program_(program), form_(form) {}

    void click(QPoint at) { QTest::mouseClick(native(), Qt::LeftButton, {}, at); }
    void press(QPoint at)
    {
        QTest::mousePress(native(), Qt::LeftButton, {}, at);
        program_.timers().advance(1);
    }
    void release(QPoint at)
    {
        QTest::mouseRelease(native(), Qt::LeftButton, {}, at);
        program_.timers().advance(1);
    }

    forms::Label& label(std::string_view name, int index = forms::noIndex)
    {
        return dynamic_cast<forms::Label&>(form_.control(name, index));
    }
    QRect rectOf(std::string_view name, int index = forms::noIndex) { return form_.control(name, index).rect(); }

private:
    QWindow* native() const { return form_.window()->windowHandle(); }

    forms::Program& program_;
    Form1& form_;
};

void expect(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string("the test window did not reach the pictured state: ") + what);
}

} // namespace

TestWindowShot shootTestWindow(const QString& questionsTsv)
{
    const SampleFolder folder(questionsTsv);
    forms::Program program(QStringLiteral("Тест з теорії ймовірності"));
    program.timers().useTestClock();
    Form1& form = forms::global<Form1>();
    form.Show();
    TestWindowDriver window(program, form);

    // Question 1: the first answer, chosen from the start, is right. One
    // click of the button checks it, the next goes on to question 2.
    for (int click = 0; click < 2; ++click) {
        window.press(kOnButton);
        window.release(kOnButton);
    }
    // Question 2: its first answer chosen, the button held down.
    window.click(window.rectOf("Label3", 0).center());
    window.press(kOnButton);

    expect(window.label("Label9").Caption() == QStringLiteral("2"), "question 2 on show");
    expect(window.label("Label3", 0).ForeColor() == 0xFFFF00, "the first answer painted cyan");
    expect(window.label("Label4").Caption() == QStringLiteral("4"), "a score of 4");
    expect(window.label("Label1").Caption() == QStringLiteral("Перевірити"), "the check caption");
    expect(form.control("Image4", forms::noIndex).Visible(), "the pressed button");
    expect(!program.hasEnded(), "a running program");

    forms::FormWindow& native = *form.window();
    return {
        .client = native.grab().toImage(),
        .caption = native.windowTitle(),
        .icon = native.windowIcon(),
        .pointer = kOnButton,
        .question = window.rectOf("Label2"),
        .score = window.rectOf("Label4"),
        .answers = {window.rectOf("Label3", 0), window.rectOf("Label3", 1), window.rectOf("Label3", 2)},
    };
}
