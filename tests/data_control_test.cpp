// The data control on a small window of its own: whatever goes wrong while it
// reads its database (opening, counting or moving) is a run-time error with the
// very number and message that the database reader gives.
#include "window_test.h"

#include "data_control.h"
#include "jet_table_reader.h"
#include "quiz_database.h"
#include "runtime_error.h"

#include <QFile>
#include <functional>
#include <optional>
#include <string>

using namespace forms;

namespace {

constexpr int minimumRecords = 10;

constexpr ControlDesign readerControls[] = {
    {.name = "Question",
     .kind = ControlClass::Label,
     .width = 3000,
     .height = 300,
     .dataSource = "Data1",
     .dataField = "Вопрос"},
    {.name = "Data1",
     .kind = ControlClass::Data,
     .top = 600,
     .width = 1500,
     .height = 375,
     .databaseName = "NAXO_test.mdb",
     .recordSource = "Test",
     .minimumRecords = minimumRecords},
};

constexpr FormDesign readerDesign = {
    .name = "Reader", .caption = "Reader", .clientWidth = 3000, .clientHeight = 1200, .controls = readerControls};

class Reader : public Form {
public:
    Reader() : Form(readerDesign, {}) {}
};

struct Error {
    int number;
    QString message;
    bool operator==(const Error&) const = default;
};

void PrintTo(const Error& error, std::ostream* out)
{
    *out << error.number << ": " << error.message.toStdString();
}

// The steps the data control takes: open the table, count the records it
// needs, move to the second record.
enum class Step { Open, Count, Move };

struct ReaderError {
    Step step;
    Error error;
};

// The reader's first error on those steps.
std::optional<ReaderError> readerError(const QString& path)
{
    Step step = Step::Open;
    try {
        const auto reader = jetdb::JetTableReader::open(path, QStringLiteral("Test"));
        step = Step::Count;
        reader->countRecords(minimumRecords);
        step = Step::Move;
        reader->moveNext();
    } catch (const jetdb::DatabaseError& error) {
        return ReaderError{step, {error.number(), error.message()}};
    }
    return std::nullopt;
}

// Twelve questions of about a kilobyte each: a few to a data page.
std::vector<Question> longQuestions()
{
    std::vector<Question> questions = numberedQuestions(12);
    for (Question& q : questions)
        q.text += QString(1000, QLatin1Char('x'));
    return questions;
}

// Gives the table's second data page to the catalog: the damage lies on the
// way of the count, past the first record.
void giveSecondDataPageAway(const QString& path)
{
    // The writer puts the catalog's definition on page 2 and the table's rows from page 5 on.
    constexpr qint64 pageSize = 4096;
    constexpr qint64 secondDataPage = 6;
    constexpr char owner[4] = {2, 0, 0, 0}; // the catalog's definition
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(secondDataPage * pageSize + 4));
    ASSERT_EQ(file.write(owner, sizeof owner), qint64(sizeof owner));
}

struct Damage {
    const char* name;
    std::vector<Question> questions;
    std::function<void(const QString& path)> make;
    Step foundOn;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

const Damage damages[] = {
    {"FirstRecordFoundOnOpening", numberedQuestions(12),
     [](const QString& path) { damageQuestionText(path, jet::Format::Jet4, 1); }, Step::Open},
    {"PageFoundWhileCounting", longQuestions(), giveSecondDataPageAway, Step::Count},
    {"SecondRecordFoundWhileMoving", numberedQuestions(12),
     [](const QString& path) { damageQuestionText(path, jet::Format::Jet4, 2); }, Step::Move},
};

class DamagedDatabase : public WindowTest, public testing::WithParamInterface<Damage> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, DamagedDatabase, testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedDatabase, IsARuntimeErrorWithTheReadersNumberAndMessage)
{
    const QuizFolder folder(GetParam().questions);
    GetParam().make(folder.databasePath());
    const std::optional<ReaderError> expected = readerError(folder.databasePath());
    ASSERT_TRUE(expected.has_value()) << "the damage goes unnoticed";
    ASSERT_EQ(expected->step, GetParam().foundOn);

    std::optional<Error> raised;
    try {
        Reader& form = shown<Reader>();
        control<forms::Data>(form, "Data1").Recordset().MoveNext();
    } catch (const RuntimeError& error) {
        raised = Error{error.number(), error.message()};
    }
    EXPECT_EQ(raised, expected->error);
}
