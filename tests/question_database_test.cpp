// The test window on its question database: what it shows of each record,
// how it judges the stored letter, and what a bad database file gives.
#include "window_test.h"

#include "click_points.h"
#include "error_report.h"
#include "form1.h"
#include "quiz_database.h"

#include <QFile>
#include <QLabel>
#include <QScreen>
#include <jet/question_table.hpp>
#include <sys/stat.h>
#include <unistd.h>

using forms::Label;
using forms::TextBox;

namespace {

// Every test in this suite runs once for each of the two Jet file formats.
class QuestionDatabase : public WindowTest, public testing::WithParamInterface<jet::Format> {
protected:
    // After the click, the program's timers move one step on, so whatever the click set going runs
    // before the next click.
    void clickButton(Form1& form)
    {
        click(form, clicks::blueButtonCaption());
        program.timers().advance(1);
    }
    static QString caption(Form1& form, const char* name, int index = forms::noIndex)
    {
        return control(form, name, index).Caption();
    }
};

// Sixteen records stored out of ID order, with long Cyrillic texts.
std::vector<Question> shuffledQuestions()
{
    // The stored order 7, 3, 42, 1, … is neither sorted nor dense, so a window that sorted by ID
    // or stepped through IDs would show the wrong record. Each text carries its own ID, so a
    // mix-up shows in the question too.
    std::vector<Question> questions = numberedQuestions(16);
    const int ids[] = {7, 3, 42, 1, 10, 9, 2, 5, 100, 8, 11, 12, 13, 14, 15, 16};
    for (std::size_t i = 0; i < questions.size(); ++i) {
        questions[i].id = ids[i];
        questions[i].text = QStringLiteral("Яка ймовірність події №%1? Ґанок, їжак, єнот.").arg(ids[i]);
    }
    return questions;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Formats, QuestionDatabase, testing::Values(jet::Format::Jet3, jet::Format::Jet4),
                         [](const auto& info) { return info.param == jet::Format::Jet3 ? "Jet3" : "Jet4"; });

TEST_P(QuestionDatabase, ShowsTheRecordsInStoredOrderAndNeverTheFourthAnswerOrATwelfthRecord)
{
    const std::vector<Question> questions = shuffledQuestions();
    QuizFolder folder(questions, GetParam());
    Form1& form = shown<Form1>();
    // The fourth answer label lies outside the window, so its caption is checked below even though
    // it is never seen.
    EXPECT_FALSE(control(form, "Label3", 3).rect().intersects(form.window()->rect()));

    // Two clicks per record: the first judges the answer, the second moves on. After the eleventh
    // record no further pair is played.
    for (int shown = 0; shown < 11; ++shown) {
        const Question& q = questions[std::size_t(shown)];
        SCOPED_TRACE(q.id);
        EXPECT_EQ(caption(form, "Label9"), QString::number(q.id));
        EXPECT_EQ(caption(form, "Label2"), q.text);
        for (int a = 0; a < 4; ++a)
            EXPECT_EQ(caption(form, "Label3", a), q.answers[a]);
        EXPECT_EQ(control<TextBox>(form, "Text1").Text(), q.right);
        EXPECT_EQ(caption(form, "Label8"), q.right);
        if (shown < 10) {
            clickButton(form);
            clickButton(form);
        }
    }
    // Twenty clicks have reached the eleventh record. Sixteen records are stored, so a twelfth
    // exists and could be shown if the window went on reading.
    clickButton(form); // the 21st click stays on the eleventh record
    EXPECT_EQ(caption(form, "Label9"), QString::number(questions[10].id)) << "the twelfth record never comes";
}

TEST_P(QuestionDatabase, OnlyTheExactLowerCaseCyrillicLetterIsRight)
{
    // Capital А, Latin a, а with a space, nothing, then the letter itself.
    std::vector<Question> questions = numberedQuestions(11, QStringLiteral("а"));
    // Questions one to four store these near misses. The fifth and later questions keep "а", which
    // matches the answer chosen throughout.
    const QString stored[] = {QStringLiteral("А"), QStringLiteral("a"), QStringLiteral("а "), QString()};
    for (std::size_t i = 0; i < std::size(stored); ++i)
        questions[i].right = stored[i];
    QuizFolder folder(questions, GetParam());
    Form1& form = shown<Form1>();
    for (int question = 1; question <= 5; ++question) {
        clickButton(form); // the first answer, "а", is chosen throughout
        clickButton(form);
    }
    // Five questions are judged, and only the fifth stores exactly "а", so the score of 2 is that
    // single right answer.
    EXPECT_EQ(caption(form, "Label4"), "2");
    // Label11 is the summary seen at the end of a run. After five questions it must be empty or
    // hidden.
    EXPECT_TRUE(caption(form, "Label11").isEmpty() || !control(form, "Label11").Visible());
}

TEST_P(QuestionDatabase, TheFileIsByteForByteTheSameAfterAWholeRun)
{
    QuizFolder folder(numberedQuestions(11), GetParam());
    QFile file(folder.databasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // Closed so that the second open below reads the file afresh from its first byte.
    file.close();

    Form1& form = shown<Form1>();
    // Typed into the window before the run, so that typed input is also shown to leave the file
    // alone.
    type(form, "5бв0");
    // Twenty clicks go through the eleven records and two more end the program, as the
    // damaged-record test below traces click by click.
    for (int click = 1; click <= 22; ++click)
        clickButton(form);
    EXPECT_TRUE(program.hasEnded());

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

namespace {

// Field names spelt in other cases than the bindings name them.
struct FieldSpelling {
    const char* name;
    jet::Format format;
    // The loop in the test renames columns by index, so these names must follow the column order
    // that questionTable gives.
    std::vector<const char*> fields; // ID, Вопрос, ответ 1 to 4, Правильный
};

const FieldSpelling fieldSpellings[] = {
    {"LowerCase", jet::Format::Jet4, {"id", "вопрос", "ответ 1", "ответ 2", "ответ 3", "ответ 4", "правильный"}},
    {"UpperCase", jet::Format::Jet4, {"ID", "ВОПРОС", "ОТВЕТ 1", "ОТВЕТ 2", "ОТВЕТ 3", "ОТВЕТ 4", "ПРАВИЛЬНЫЙ"}},
    {"MixedCaseJet3", jet::Format::Jet3, {"iD", "вОпРоС", "Ответ 1", "оТВЕТ 2", "ответ 3", "Ответ 4", "пРАВИЛЬНЫЙ"}},
};

void PrintTo(const FieldSpelling& spelling, std::ostream* out)
{
    *out << spelling.name;
}

class FieldNameCase : public WindowTest, public testing::WithParamInterface<FieldSpelling> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Spellings, FieldNameCase, testing::ValuesIn(fieldSpellings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FieldNameCase, BindsTheFieldWhateverTheCaseOfItsName)
{
    // Only the column names change. The records, and so the expected captions, stay the same.
    const std::vector<Question> questions = numberedQuestions(11);
    jet::Table table = questionTable(questions);
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        table.columns[i].name = GetParam().fields[i];
    QuizFolder folder(table, GetParam().format);
    Form1& form = shown<Form1>();
    ASSERT_FALSE(program.hasEnded());
    // If any field failed to bind, one of the captions below would not match the first record.
    EXPECT_EQ(control(form, "Label9").Caption(), "1");
    EXPECT_EQ(control(form, "Label2").Caption(), questions[0].text);
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(control(form, "Label3", a).Caption(), questions[0].answers[a]);
    EXPECT_EQ(control<TextBox>(form, "Text1").Text(), questions[0].right);
}

namespace {

// Databases whose twelfth record is damaged: ten questions and the eleventh
// record make a whole run, and the twelfth is never read.
struct DamagedTwelfth {
    const char* name;
    jet::Format format;
    // Twelve records put the damaged one last; sixteen put it among records that follow.
    int records;
};

const DamagedTwelfth damagedTwelfth[] = {
    {"Jet3TwelveRecords", jet::Format::Jet3, 12},
    {"Jet4TwelveRecords", jet::Format::Jet4, 12},
    {"Jet4SixteenRecords", jet::Format::Jet4, 16},
};

void PrintTo(const DamagedTwelfth& file, std::ostream* out)
{
    *out << file.name;
}

class DamagedTwelfthRecord : public WindowTest, public testing::WithParamInterface<DamagedTwelfth> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, DamagedTwelfthRecord, testing::ValuesIn(damagedTwelfth),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedTwelfthRecord, AWholeRunEndsWithTheSummaryAndStatusZero)
{
    QuizFolder folder(numberedQuestions(GetParam().records), GetParam().format);
    damageQuestionText(folder.databasePath(), GetParam().format, 12);
    Form1& form = shown<Form1>();
    // The assertion after every click pins down the exact click at which a run ends early.
    for (int n = 1; n <= 20; ++n) {
        click(form, clicks::blueButtonCaption());
        program.timers().advance(1);
        ASSERT_FALSE(program.hasEnded()) << "click " << n;
    }
    // After twenty clicks the eleventh record is on show with its summary.
    EXPECT_TRUE(control(form, "Label11").Visible());
    EXPECT_EQ(control(form, "Label9").Caption(), "11");
    // Clicks 21 and 22 end the run. Status 0 shows the damaged twelfth record raised no error.
    for (int n = 21; n <= 22; ++n) {
        click(form, clicks::blueButtonCaption());
        program.timers().advance(1);
    }
    EXPECT_TRUE(program.hasEnded());
    EXPECT_EQ(program.exitStatus(), 0);
}

namespace {

struct BadDatabase {
    const char* name;
    // The function may leave the folder without the file at all, as in the first case.
    std::function<void(const QString& folder)> make; // writes NAXO_test.mdb into the folder, or not
    const char* report;                              // what the error report says
};

void writeTable(const QString& folder, const jet::Table& table)
{
    jet::writeDatabaseFile((folder + QStringLiteral("/NAXO_test.mdb")).toStdString(), table);
}

// Each pattern is a regular expression matched against standard error after "Помилка виконання ".
// The reports name the folder, and the patterns expect QTemporaryDir to place it under /tmp.
const BadDatabase badDatabases[] = {
    {"Missing", [](const QString&) {}, "3024:.*NAXO_test.mdb.*не знайдено в теці «/tmp/"},
    {"Fifo",
     [](const QString& folder) {
         mkfifo(QFile::encodeName(folder + QStringLiteral("/NAXO_test.mdb")).constData(), 0600);
     },
     "3051:.*NAXO_test.mdb.*це не звичайний файл"},
    {"SymbolicLinkToItself",
     [](const QString& folder) {
         const QByteArray path = QFile::encodeName(folder + QStringLiteral("/NAXO_test.mdb"));
         // The link points at its own path, so following it loops, which is the case the third
         // report describes.
         symlink(path.constData(), path.constData());
     },
     "3051:.*NAXO_test.mdb.*у теці «/tmp/.*замикаються в коло"},
    {"NotADatabase",
     [](const QString& folder) {
         QFile file(folder + QStringLiteral("/NAXO_test.mdb"));
         (void)file.open(QIODevice::WriteOnly);
         // Semicolon-separated text with a plausible header, but not a Jet file.
         file.write("ID;Вопрос;Правильный\n1;Питання;а\n");
     },
     "3343:.*не є базою даних"},
    {"NoTestTable",
     [](const QString& folder) {
         jet::Table table = questionTable(numberedQuestions(11));
         // Only the table's name changes, so the one missing piece is the table called "Test".
         table.name = "Питання";
         writeTable(folder, table);
     },
     "3078:.*немає таблиці «Test»"},
    {"NoRightAnswerField",
     [](const QString& folder) {
         jet::Table table = questionTable(numberedQuestions(11));
         // The last column is the right-answer field. Each row loses its last cell as well, so
         // rows still match the columns.
         table.columns.pop_back();
         for (auto& row : table.rows)
             row.pop_back();
         writeTable(folder, table);
     },
     "3265:.*«Test» бази даних «NAXO_test.mdb» у теці «/tmp/[^»]*» немає поля «Правильный»"},
    {"SevenRecords", [](const QString& folder) { writeTable(folder, questionTable(numberedQuestions(7))); },
     "3021:.*«Test» бази даних «NAXO_test.mdb» у теці «/tmp/[^»]*» записів лише 7, а потрібно щонайменше 10"},
};

void PrintTo(const BadDatabase& file, std::ostream* out)
{
    *out << file.name;
}

class BadQuestionDatabase : public WindowTest, public testing::WithParamInterface<BadDatabase> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, BadQuestionDatabase, testing::ValuesIn(badDatabases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BadQuestionDatabase, EndsTheProgramAtLoadWithAClearReport)
{
    QTemporaryDir folder;
    GetParam().make(folder.path());
    // The program looks for its database in the current folder, which the reports then name.
    QDir::setCurrent(folder.path());
    // The start runs in a child process. Only exit code 1 together with the matching report on
    // standard error passes.
    EXPECT_EXIT(
        {
            program.start<Form1>();
            std::exit(program.exec());
        },
        testing::ExitedWithCode(1), std::string("Помилка виконання ") + GetParam().report);
}

namespace {

// A folder whose path, and even one of whose names, is wider than the screen.
class LongPathFolder {
public:
    LongPathFolder()
    {
        // Each name is the 17-letter word repeated seven times plus the level digit: 120 letters,
        // wider than the screen, as the wrap test checks.
        for (int level = 1; level <= 3; ++level)
            below_ += QStringLiteral("/%1%2").arg(QStringLiteral("теказдовгоюназвою").repeated(7)).arg(level);
        EXPECT_TRUE(QDir().mkpath(path()));
    }
    // root_ is declared before below_, and its folder and everything below it belong to it.
    QString path() const { return root_.path() + below_; }
    // The path below the temporary folder, whose own name differs from process to process.
    QString below() const { return below_; }

private:
    QTemporaryDir root_;
    QString below_;
};

// Drops any U+200B the label holds, so the shown text can be compared with the message itself.
QString withoutZeroWidthSpaces(QString text)
{
    return text.remove(QChar(0x200B));
}

} // namespace

TEST(ErrorReport, ALongPathComesWholeOnStandardError)
{
    const LongPathFolder folder;
    QDir::setCurrent(folder.path());
    EXPECT_EXIT(
        {
            forms::Program program{QStringLiteral("Тест")};
            program.start<Form1>();
            std::exit(program.exec());
        },
        testing::ExitedWithCode(1),
        "Тест: Помилка виконання 3024: Файл бази даних «NAXO_test.mdb» не знайдено в теці «/tmp/[^/»]+" +
            folder.below().toStdString() + "»\\.\n");
}

TEST(ErrorReport, ALongPathWrapsInsideTheBox)
{
    const LongPathFolder folder;
    const forms::RuntimeError error(
        3051, QStringLiteral("Не вдається відкрити базу даних «NAXO_test.mdb» у теці «%1».").arg(folder.path()));
    const auto box = forms::makeErrorReportBox(QStringLiteral("Тест"), error);
    const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(withoutZeroWidthSpaces(text->text()), QStringLiteral("Помилка виконання 3051:\n\n") + error.message());
    box->show();
    const int screenWidth = box->screen()->availableGeometry().width();
    // section(1, 1) of "/name1/name2/name3" gives "name1", because section 0 is the empty text
    // before the leading slash.
    EXPECT_GT(text->fontMetrics().horizontalAdvance(folder.below().section(QLatin1Char('/'), 1, 1)), screenWidth)
        << "one folder's name alone is wider than the screen";
    EXPECT_LE(box->width(), screenWidth);
    // The label's minimum width never exceeds its actual width, so no wrapped line sticks out of
    // the box.
    EXPECT_LE(text->minimumSizeHint().width(), text->width()) << "every line fits inside the box";
}
