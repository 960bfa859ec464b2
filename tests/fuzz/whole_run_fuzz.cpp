// Arbitrary bytes as the question database of a whole run of the real
// program: its windows offscreen on a test clock, the start window, a typed
// key that opens the test window, then the 22 clicks on the blue button that
// take a test to its end. Every input must end the program either with
// status 0 or with the error report (status 1 and the report on stderr);
// anything else (a crash, a hang, a sanitizer report, a run that does not
// end) is a fault.

#include "click_points.h"
#include "form1.h"
#include "form2.h"
#include "form_window.h"
#include "program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

namespace {

constexpr int clicksOfAWholeRun = 22;

// The folder that the program runs in, holding the database being tried.
const QTemporaryDir& runFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

void writeDatabase(const std::uint8_t* data, std::size_t size)
{
    QFile file(runFolder().filePath(QStringLiteral("NAXO_test.mdb")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        abort();
}

// The program opens its database from the current folder; libFuzzer reads
// its corpus relative to the folder that it started in.
class InRunFolder {
public:
    InRunFolder()
    {
        if (!QDir::setCurrent(runFolder().path()))
            abort();
    }
    ~InRunFolder() { QDir::setCurrent(previous_); }
    InRunFolder(const InRunFolder&) = delete;
    InRunFolder& operator=(const InRunFolder&) = delete;

private:
    const QString previous_ = QDir::currentPath();
};

// The program's stderr during one run goes to a file, so that the error
// report can be checked and thousands of reports do not flood the log.
// Sanitizer reports keep the stderr that the fuzzer started with.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int file = open(path().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (saved_ < 0 || file < 0 || dup2(file, STDERR_FILENO) < 0)
            abort();
        close(file);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QByteArray text()
    {
        restore();
        QFile file(QString::fromLocal8Bit(path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static QByteArray path() { return QFile::encodeName(runFolder().filePath(QStringLiteral("stderr.txt"))); }

    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    int saved_ = -1;
};

[[noreturn]] void fault(const char* what, const QByteArray& stderrText)
{
    std::fprintf(stderr, "whole run: %s\nits stderr:\n%s\n", what, stderrText.constData());
    abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made once and kept to the end of the process, like a program's own.
    static int qtArgc = 1;
    static const QApplication* const application = new QApplication(qtArgc, *argv);
    (void)application;
    __sanitizer_set_report_fd(reinterpret_cast<void*>(std::intptr_t(dup(STDERR_FILENO))));
    if (!runFolder().isValid())
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeDatabase(data, size);
    const InRunFolder folder;
    StderrCapture capture;
    int status = 0;
    bool ended = false;
    {
        forms::Program program(QStringLiteral("Тест з теорії ймовірності"));
        program.timers().useTestClock();
        program.start<Form2>();
        QTest::sendKeyEvent(QTest::Click, forms::global<Form2>().window()->windowHandle(), Qt::Key_unknown,
                            QStringLiteral("ж"), {});
        for (int click = 0; click < clicksOfAWholeRun && !program.hasEnded(); ++click) {
            if (!forms::global<Form1>().isLoaded())
                break;
            QTest::mouseClick(forms::global<Form1>().window()->windowHandle(), Qt::LeftButton, {},
                              clicks::blueButtonCaption());
            program.timers().advance(1);
        }
        ended = program.hasEnded();
        status = program.exitStatus();
    }
    const QByteArray stderrText = capture.text();
    if (!ended)
        fault("the program did not end after 22 clicks", stderrText);
    if (status == 1 && !stderrText.contains("Помилка виконання"))
        fault("status 1 without the error report on stderr", stderrText);
    if (status != 0 && status != 1)
        fault("an exit status other than 0 and 1", stderrText);
    return 0;
}
