// The steps of a test run in the test window, timed in process: offscreen, on
// the test clock, with real input delivered as in the window tests, on an
// eleven-question fixture database. Each step is timed until the window has
// been repainted:
//   JudgingStep   a press on the blue button and its tick (judging the answer)
//   RevealStep    the release that follows and its tick (the right answer shown)
//   AdvanceStep   the next click's release and its tick (the record set moves
//                 on and the next question shows)
//   RecordsetMove the record set's move alone, for the quiz's eleven records
//                 and for a thousand (where each move past the first ten reads
//                 a record from the file)
#include "click_points.h"
#include "data_control.h"
#include "form1.h"
#include "form_window.h"
#include "program.h"
#include "quiz_database.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

const QPoint blueButton = clicks::blueButtonCaption();
constexpr int questionsPerTest = 10;

// The half-clicks on the blue button while one question shows, in order.
enum class Step { Judging, Reveal, PressAfterReveal, Advance };
constexpr int stepsPerQuestion = 4;

// The test window of a fresh program, on the test clock.
class QuizProgram {
public:
    QuizProgram() { program_.timers().useTestClock(); }

    Form1& testWindow()
    {
        Form1& form = forms::global<Form1>();
        if (!form.isLoaded())
            form.Show();
        return form;
    }
    forms::TimerScheduler& timers() { return program_.timers(); }

private:
    forms::Program program_{QStringLiteral("Тест")};
};

// A test played one half-click at a time; a fresh program takes over once
// the tenth question has been answered.
class TestRun {
public:
    Step next() const { return Step(halfClicks_ % stepsPerQuestion); }

    // The next half-click and the tick it starts, until the window is repainted.
    void playNext()
    {
        if (halfClicks_ == questionsPerTest * stepsPerQuestion) {
            program_.reset();
            halfClicks_ = 0;
        }
        if (!program_)
            program_.emplace();
        QWindow* window = program_->testWindow().window()->windowHandle();
        if (halfClicks_ % 2 == 0)
            QTest::mousePress(window, Qt::LeftButton, {}, blueButton);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, blueButton);
        program_->timers().advance(1);
        QCoreApplication::processEvents();
        ++halfClicks_;
    }

private:
    std::optional<QuizProgram> program_;
    int halfClicks_ = 0;
};

template <class Action>
double secondsTaken(Action action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void timeStep(benchmark::State& state, Step step)
{
    const QuizFolder folder(numberedQuestions(11));
    TestRun run;
    for (auto _ : state) {
        while (run.next() != step)
            run.playNext();
        state.SetIterationTime(secondsTaken([&] { run.playNext(); }));
    }
}

void recordsetMove(benchmark::State& state)
{
    const int records = int(state.range(0));
    const QuizFolder folder(numberedQuestions(records));
    std::optional<QuizProgram> program;
    int moves = 0;
    for (auto _ : state) {
        if (moves == records - 1) {
            program.reset();
            moves = 0;
        }
        if (!program)
            program.emplace();
        auto& data = dynamic_cast<forms::Data&>(program->testWindow().control("Data1", forms::noIndex));
        state.SetIterationTime(secondsTaken([&] { data.Recordset().MoveNext(); }));
        ++moves;
        QCoreApplication::processEvents(); // the new record's repaint, untimed
    }
}

BENCHMARK_CAPTURE(timeStep, JudgingStep, Step::Judging)->Name("JudgingStep")->UseManualTime();
BENCHMARK_CAPTURE(timeStep, RevealStep, Step::Reveal)->Name("RevealStep")->UseManualTime();
BENCHMARK_CAPTURE(timeStep, AdvanceStep, Step::Advance)->Name("AdvanceStep")->UseManualTime();
BENCHMARK(recordsetMove)->Name("RecordsetMove")->ArgName("records")->Arg(11)->Arg(1000)->UseManualTime();

// The offscreen platform cannot raise windows and says so at every Show.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler(quietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt warns at start without a runtime folder; give it a private one.
    const QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
