// JetTableReader on files made by the Jet writer, on real-world files made by other
// database programs, and on damaged and foreign files: values as stored, records in the
// stored order, and a clear error for every file it cannot read, never a crash.

#include "jet_table_reader.h"
#include "quiz_database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <jet/writer.hpp>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using jet::Value;
using jetdb::DatabaseError;
using jetdb::JetTableReader;

struct Format {
    const char* name;
    jet::Options options;
    qsizetype pageSize;
    qsizetype usageMapPointer; // in a table definition
    qsizetype rowCount;        // in a data page
    qsizetype inlineMapPages;  // pages a usage map lists without bitmap pages
};

void PrintTo(const Format& format, std::ostream* out)
{
    *out << format.name;
}

// Both formats use the same code page value, so any difference between the Jet3 and Jet4 runs
// comes from the format alone.
const Format jet3{"Jet3", {jet::Format::Jet3, 1251}, 2048, 35, 8, 1024};
const Format jet4{"Jet4", {jet::Format::Jet4, 1251}, 4096, 55, 12, 512};

// Where the writer puts things: page 1 holds the usage-map rows (five of them),
// page 2 the catalog's definition, page 4 the table's, pages 5 on its rows.
constexpr qsizetype catalogDefinitionPage = 2;
// Pages are counted from 0, so a page's byte offset is page times pageSize; for Jet4 the table
// definition starts at 4 * 4096 = 16384.
constexpr qsizetype tableDefinitionPage = 4;
constexpr qsizetype firstDataPage = 5;
// A row of page 1 past the five maps: no bytes at all.
constexpr quint32 emptyMapRow = 1 << 8 | 6;

// Files made by other database programs, kept beside the project (not in it):
// the cases that read them are left out where the folder is absent.
const QString realWorldFiles = QStringLiteral(REAL_ACCESS_DIR);
// This is computed once when the program starts; cases that need the folder skip or continue when
// it is false, so the suite still passes without it.
const bool haveRealWorldFiles = QDir(realWorldFiles).exists();

// Fixed-size LongInteger columns are mixed with variable Memo and Text ones, and the names hold
// Cyrillic letters and a space; most tables here use these columns.
const std::vector<jet::Column> quizColumns{
    {"ID", jet::ColumnType::LongInteger},
    {"Вопрос", jet::ColumnType::Memo},
    {"ответ 1", jet::ColumnType::Text},
    {"Бали", jet::ColumnType::LongInteger},
};

// Writes little-endian, with byte i taking bits 8i to 8i+7, so 0x0105 becomes 05 01 00 00; offset
// + 3 must lie inside bytes.
void put32(QByteArray& bytes, qsizetype offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> 8 * i);
}

// Writes the same little-endian order, two bytes long; offset + 1 must lie inside bytes.
void put16(QByteArray& bytes, qsizetype offset, quint16 value)
{
    bytes[offset] = char(value);
    bytes[offset + 1] = char(value >> 8);
}

// Each char is cast to quint8 before the shift so that a negative char does not sign-extend into
// the high bits: bytes FF 00 read as 255.
quint16 get16(const QByteArray& bytes, qsizetype offset)
{
    return quint16(quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8);
}

// Each Folder owns a fresh temporary directory that is removed with it. path() always names the
// same file inside it, so every write replaces that file, and tests can look for that name and for
// folder() in error messages.
class Folder {
public:
    QString path(const QString& name = QStringLiteral("NAXO_test.mdb")) const { return dir_.filePath(name); }
    // Error messages are matched against this string, so it is given in native separator form.
    QString folder() const { return QDir::toNativeSeparators(dir_.path()); }

    QString write(const jet::Table& table, const Format& format) const
    {
        jet::writeDatabaseFile(path().toStdString(), table, format.options);
        return path();
    }

    // Writes raw, often damaged bytes. A failed open only records a test failure, and the path is
    // still returned.
    QString write(const QByteArray& bytes) const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path();
    }

    // Builds the same file in memory, so a test can patch bytes before calling write(bytes).
    QByteArray bytes(const jet::Table& table, const Format& format) const
    {
        const auto bytes = jet::writeDatabase(table, format.options);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }

private:
    QTemporaryDir dir_;
};

// If the file cannot be opened, this records a failure and returns an empty array.
QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

struct Reading {
    QStringList fields;
    std::vector<QStringList> records;
};

// Drives the reader in the order open, hasCurrentRecord, value for each field name, moveNext. Any
// DatabaseError propagates out of it, and errorOf relies on that.
Reading readAll(const QString& path, const QString& table = QStringLiteral("Test"))
{
    const auto reader = JetTableReader::open(path, table);
    Reading reading{reader->fieldNames(), {}};
    for (; reader->hasCurrentRecord(); reader->moveNext()) {
        QStringList record;
        for (int i = 0; i < reading.fields.size(); ++i)
            record.append(reader->value(i));
        reading.records.push_back(record);
    }
    return reading;
}

// The error that opening and reading the whole table raises.
std::optional<DatabaseError> errorOf(const QString& path, const QString& table = QStringLiteral("Test"))
{
    // Records read here are thrown away; only the first DatabaseError is kept. Exceptions of other
    // types pass through untouched.
    try {
        readAll(path, table);
    } catch (const DatabaseError& error) {
        return error;
    }
    return std::nullopt;
}

// The writer's rows of about 1 KiB: a few to a page.
jet::Table tableOfLongRows(int count)
{
    // IDs count down from 100000, so a record's position can be checked against its ID. The 900
    // x's make each row large enough that 2500 rows span hundreds of pages.
    jet::Table table{"Test", quizColumns, {}};
    for (int i = 0; i < count; ++i)
        table.rows.push_back(
            {100000 - i, QStringLiteral("питання %1 ").arg(i).toStdString() + std::string(900, 'x'), "відповідь", i});
    return table;
}

// Each parameterized test gets its own Folder, so files never clash between formats.
class ReadsBothFormats : public testing::TestWithParam<Format> {
protected:
    Folder folder_;
};

TEST_P(ReadsBothFormats, ValuesAsStoredInStoredOrderAndTheFileStaysUntouched)
{
    // The rows cover NULLs, empty strings, both ends of the 32-bit range, CRLF inside a memo, and
    // letters specific to Ukrainian.
    const jet::Table table{"Test",
                           quizColumns,
                           {
                               {42, "Яка ймовірність випадання герба?", "а) 1/2", 5},
                               {-12, std::nullopt, std::nullopt, std::nullopt},
                               {7, "", "", 0},
                               {INT_MIN, "ґ Ґ є Є і І ї Ї № — «лапки»", "Ї", INT_MAX},
                               {3, "рядок 1\r\nрядок 2", "ASCII і кирилиця", -1},
                           }};
    const QString path = folder_.write(table, GetParam());
    // This snapshot is taken so the last check can show that reading leaves every byte of the file
    // as it was.
    const QByteArray before = contents(path);

    const auto reader = JetTableReader::open(path, QStringLiteral("Test"));
    EXPECT_EQ(reader->fieldNames(), QStringList({"ID", "Вопрос", "ответ 1", "Бали"}));
    // NULL and empty text both read as "", so the row of -12 and the row of 7 differ only in their
    // numbers.
    const std::vector<QStringList> expected{
        {"42", "Яка ймовірність випадання герба?", "а) 1/2", "5"},
        {"-12", "", "", ""},
        {"7", "", "", "0"},
        {"-2147483648", "ґ Ґ є Є і І ї Ї № — «лапки»", "Ї", "2147483647"},
        {"3", "рядок 1\r\nрядок 2", "ASCII і кирилиця", "-1"},
    };
    for (const QStringList& record : expected) {
        ASSERT_TRUE(reader->hasCurrentRecord());
        for (int i = 0; i < record.size(); ++i)
            EXPECT_EQ(reader->value(i), record[i]) << "field " << i;
        reader->moveNext();
    }
    // Past the last record, value() returns an empty QString and a further moveNext() changes
    // nothing.
    EXPECT_FALSE(reader->hasCurrentRecord());
    EXPECT_EQ(reader->value(0), QString());
    reader->moveNext();
    EXPECT_FALSE(reader->hasCurrentRecord());

    EXPECT_EQ(contents(path), before);
}

// Enough pages that the table's usage map lists them through bitmap pages.
TEST_P(ReadsBothFormats, LargeTableForwardToTheEnd)
{
    constexpr int count = 2500;
    const QString path = folder_.write(tableOfLongRows(count), GetParam());
    // Checks the precondition rather than the reader: the file must have more pages than the
    // inline map covers plus the five before the data, which for Jet4 means more than 517.
    ASSERT_GT(QFileInfo(path).size() / GetParam().pageSize, GetParam().inlineMapPages + firstDataPage);

    const Reading reading = readAll(path);
    ASSERT_EQ(reading.records.size(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // IDs descend in stored order, so record i must hold 100000 - i.
        ASSERT_EQ(reading.records[std::size_t(i)][0], QString::number(100000 - i));
        ASSERT_TRUE(reading.records[std::size_t(i)][1].startsWith(QStringLiteral("питання %1 x").arg(i)));
    }
}

TEST_P(ReadsBothFormats, DamageFoundWhileMovingIsAnErrorNamingTheRecord)
{
    QByteArray bytes = folder_.bytes(tableOfLongRows(20), GetParam());
    // Byte offset of page 6, the second data page; for Jet4 that is 6 * 4096 = 24576.
    const qsizetype secondDataPage = (firstDataPage + 1) * GetParam().pageSize;
    // Bytes 4 to 7 of a data page name the definition page that owns it.
    put32(bytes, secondDataPage + 4, quint32(catalogDefinitionPage)); // the page now belongs to the catalog
    const QString path = folder_.write(bytes);
    // The 16-bit row count of the first data page, found at offset rowCount within that page.
    const int onFirstPage = get16(bytes, firstDataPage * GetParam().pageSize + GetParam().rowCount);

    const auto reader = JetTableReader::open(path, QStringLiteral("Test"));
    // The reader starts on record 1, so onFirstPage - 1 moves land on the last record of the first
    // page.
    for (int i = 0; i < onFirstPage - 1; ++i)
        reader->moveNext();
    ASSERT_TRUE(reader->hasCurrentRecord());
    try {
        // This move crosses onto the damaged page, so the error must name record onFirstPage + 1,
        // counting from 1.
        reader->moveNext();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.number(), 3343);
        EXPECT_TRUE(error.message().contains(QStringLiteral("запис №%1 таблиці «Test»").arg(onFirstPage + 1)))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(folder_.folder())) << error.message().toStdString();
    }
}

TEST_P(ReadsBothFormats, CountingReadsNoRecordSoADamagedOneShowsOnlyWhenItBecomesCurrent)
{
    const QString path = folder_.write(questionTable(numberedQuestions(16)), GetParam());
    damageQuestionText(path, GetParam().options.format, 12);

    const auto reader = JetTableReader::open(path, QStringLiteral("Test"));
    // countRecords stops at its limit. The next call counts past record 12 without raising the
    // damage, so counting does not decode values.
    EXPECT_EQ(reader->countRecords(10), 10);
    EXPECT_EQ(reader->countRecords(100), 16) << "the damaged record counts";
    // The loop stops moving after record 11, so the moveNext below is the one that makes record 12
    // current and must throw.
    for (int record = 1; record <= 11; ++record) {
        ASSERT_TRUE(reader->hasCurrentRecord());
        EXPECT_EQ(reader->value(1), QStringLiteral("Питання %1").arg(record));
        if (record < 11)
            reader->moveNext();
    }
    try {
        reader->moveNext();
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.number(), 3343);
        EXPECT_TRUE(error.message().contains(QStringLiteral("запис №12 таблиці «Test»")))
            << error.message().toStdString();
    }
}

// The name generator makes the test names end in Jet3 and Jet4 instead of parameter indices.
INSTANTIATE_TEST_SUITE_P(Formats, ReadsBothFormats, testing::Values(jet3, jet4),
                         [](const auto& info) { return std::string(info.param.name); });

// field is a column index, and firstValue is a prefix that the first record's value in that column
// must start with.
struct RealFileCase {
    const char* file;
    const char* table;
    std::size_t records;
    int field;
    const char* firstValue;
};

TEST(JetTableReader, ReadsRealWorldFiles)
{
    if (!haveRealWorldFiles)
        GTEST_SKIP() << "no folder " << realWorldFiles.toStdString();
    const std::vector<RealFileCase> cases{
        {"nwind.mdb", "Categories", 8, 1, "Beverages"},
        {"nwind.mdb", "Employees", 9, 15, "Education includes a BA in psychology"}, // a memo on another page
        {"nwind.mdb", "Order Details", 2155, 0, "10248"},
        {"nwind.mdb", "umsätze", 830, 8, "LILA-Supermercado"}, // ASCII letters match in either case
        {"DateTestDatabase.mdb", "DateTest", 6, 4, "Hello"},
        {"ASampleDatabase.accdb", "Asset Items", 65, 1, "Computer Hardware"},
    };
    // SCOPED_TRACE makes a failure name the file and the table it came from.
    for (const RealFileCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.table);
        const Reading reading = readAll(QDir(realWorldFiles).filePath(c.file), QString::fromUtf8(c.table));
        ASSERT_EQ(reading.records.size(), c.records);
        EXPECT_TRUE(reading.records[0][c.field].startsWith(QString::fromUtf8(c.firstValue)))
            << reading.records[0][c.field].toStdString();
    }
}

// Cases with readsRealWorldFile set are skipped when the folder of real-world files is absent.
struct BadFileCase {
    const char* what;
    std::function<QString(const Folder&)> make; // returns the path to open
    int number;
    const char* mentions; // besides the file's name and folder
    bool readsRealWorldFile = false;
};

// bytes is taken by value, so the caller's array stays unpatched.
QByteArray patched(QByteArray bytes, qsizetype offset, quint32 value)
{
    put32(bytes, offset, value);
    return bytes;
}

// A Jet 4 memo kept as a chain of rows, whose first part is a row of no text
// that names itself as the next part: libmdb would follow it forever.
QByteArray memoChainComingBack(const Folder& folder)
{
    // A one-column Jet4 table with a single memo holding "x".
    QByteArray bytes = folder.bytes({"Test", {{"Вопрос", jet::ColumnType::Memo}}, {{"x"}}}, jet4);
    // Page 1 starts at byte pageSize; the usage-map rows live there.
    const qsizetype maps = jet4.pageSize; // page 1
    // The row offset table follows the 16-bit row count, so in Jet4 it starts at 12 + 2 = 14, and
    // entry k lies at rowOffsets + 2k.
    const qsizetype rowOffsets = jet4.rowCount + 2;
    // The page is in the bits above the low byte and the row is in the low byte, so this value is
    // 261.
    const quint32 loop = 1 << 8 | 5; // page 1, row 5: a sixth row, after the five maps
    // fifthMap is the start offset of row 4, the fifth row.
    const quint16 fifthMap = get16(bytes, maps + rowOffsets + 2 * 4);
    // Raising the row count to 6 makes the new row 5 exist.
    put16(bytes, maps + jet4.rowCount, 6);
    // Row 5 is given the four bytes just below the fifth map, so it ends where that map begins.
    put16(bytes, maps + rowOffsets + 2 * 5, fifthMap - 4);
    // Those four bytes point to row 5 of page 1, which is the row itself.
    put32(bytes, maps + fifthMap - 4, loop);

    const qsizetype data = firstDataPage * jet4.pageSize;
    // Skips the row's leading two bytes to reach the memo field.
    const qsizetype memo = data + get16(bytes, data + rowOffsets) + 2; // after the row's column count
    put32(bytes, memo, 10);                                            // 10 bytes long, in a chain of rows
    put32(bytes, memo + 4, loop);                                      // its first part
    return bytes;
}

// The result of the copy is not checked; cases that use this are skipped when the real-world
// folder is missing.
QString copyOfReal(const Folder& folder, const char* name)
{
    QFile::copy(QDir(realWorldFiles).filePath(QString::fromUtf8(name)), folder.path());
    return folder.path();
}

TEST(JetTableReader, FilesItCannotReadGiveAClearError)
{
    const jet::Table quiz{"Test", quizColumns, {{1, "Питання", "а) так", 1}}};
    // Returns a make function that writes the quiz file with the usage-map pointer of the given
    // definition page replaced by an empty row. format and definitionPage are captured by value
    // because this outer lambda returns before the file is made, while quiz outlives the cases.
    const auto withEmptyUsageMap = [&](const Format& format, qsizetype definitionPage) {
        return [&, format, definitionPage](const Folder& folder) {
            return folder.write(patched(folder.bytes(quiz, format),
                                        definitionPage * format.pageSize + format.usageMapPointer, emptyMapRow));
        };
    };
    const std::vector<BadFileCase> cases{
        {"missing file", [](const Folder& f) { return f.path(); }, 3024, "не знайдено"},
        {"a folder",
         [](const Folder& f) {
             // A directory is created at the file's own path.
             QDir().mkdir(f.path());
             return f.path();
         },
         3051, "тека"},
        // Opened without blocking: a FIFO with no writer would wait for one.
        {"a FIFO",
         [](const Folder& f) {
             // A named pipe is created at the file's path, readable and writable by its owner.
             EXPECT_EQ(mkfifo(QFile::encodeName(f.path()).constData(), 0600), 0);
             return f.path();
         },
         3051, "не звичайний файл"},
        {"a symbolic link to itself",
         [](const Folder& f) {
             // The link is created at the path and points to that same path.
             EXPECT_EQ(symlink(QFile::encodeName(f.path()).constData(), QFile::encodeName(f.path()).constData()), 0);
             return f.path();
         },
         3051, "символьні посилання на шляху до нього замикаються в коло"},
        {"behind a file taken for a folder",
         [&](const Folder& f) {
             // A regular file is written, then a path is returned that goes through it as if it
             // were a folder.
             f.write(quiz, jet4);
             return f.path() + QStringLiteral("/NAXO_test.mdb");
         },
         3051, "на шляху до нього стоїть файл, а не тека"},
        {"empty file", [](const Folder& f) { return f.write(QByteArray()); }, 3343, "не є базою даних"},
        {"text file", [](const Folder& f) { return f.write("ID;Вопрос\n1;Питання\n"); }, 3343, "не є базою даних"},
        {"random bytes",
         [](const Folder& f) {
             // Eight 4096-byte pages of random bytes; seed 1 gives the same bytes on every run,
             // and bytes.size() / 4 quint32 values fill the whole array.
             QByteArray bytes(8 * 4096, 0);
             QRandomGenerator random(1);
             random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
             return f.write(bytes);
         },
         3343, "не є базою даних"},
        {"truncated in its catalog",
         [&](const Folder& f) { return f.write(f.bytes(quiz, jet4).left(jet4.pageSize * 5 / 2)); }, 3343,
         "не є базою даних"},
        // Without the checks, libmdb dies with SIGSEGV on these.
        {"Jet 4 table's usage map in an empty row", withEmptyUsageMap(jet4, tableDefinitionPage), 3343,
         "не є базою даних"},
        {"Jet 3 table's usage map in an empty row", withEmptyUsageMap(jet3, tableDefinitionPage), 3343,
         "не є базою даних"},
        {"catalog's usage map in an empty row", withEmptyUsageMap(jet4, catalogDefinitionPage), 3343,
         "не є базою даних"},
        {"memo whose chain of rows comes back", [](const Folder& f) { return f.write(memoChainComingBack(f)); }, 3343,
         "запис №1 таблиці «Test»"},
        {"no table Test",
         [&](const Folder& f) {
             // The file holds a valid table under another name, so only the lookup of Test fails.
             return f.write({"Питання", quizColumns, {}}, jet3);
         },
         3078, "немає таблиці «Test»"},
        {"Jet 3 file without Test", [](const Folder& f) { return copyOfReal(f, "nwind.mdb"); }, 3078,
         "немає таблиці «Test»", true},
        {"Jet 4 file without Test", [](const Folder& f) { return copyOfReal(f, "DateTestDatabase.mdb"); }, 3078,
         "немає таблиці «Test»", true},
        {"ACE file without Test", [](const Folder& f) { return copyOfReal(f, "ASampleDatabase.accdb"); }, 3078,
         "немає таблиці «Test»", true},
    };
    // Every case gets a fresh Folder, and each message must name the quoted file, its folder and
    // the case's own words.
    for (const BadFileCase& c : cases) {
        if (c.readsRealWorldFile && !haveRealWorldFiles)
            continue;
        SCOPED_TRACE(c.what);
        const Folder folder;
        const QString path = c.make(folder);
        const std::optional<DatabaseError> error = errorOf(path);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.number);
        for (const QString& part : {QStringLiteral("«NAXO_test.mdb»"), folder.folder(), QString::fromUtf8(c.mentions)})
            EXPECT_TRUE(error->message().contains(part)) << error->message().toStdString();
    }
    const Folder folder;
    // This control shows that the errors above come from the damage and not from the quiz table
    // itself.
    EXPECT_FALSE(errorOf(folder.write(quiz, jet4)).has_value()) << "the undamaged file reads";
}

struct ForbiddenFileCase {
    const char* what;
    std::function<QString(const Folder&)> make; // returns the path to open
    const char* folder;                         // how the file's folder ends
    const char* mentions;
};

// Root reads whatever the permissions say, so the reading is done as nobody.
void dropRootPrivileges()
{
    // Groups and the group id are dropped before the user id, because once setuid succeeds the
    // process may no longer change them. If any step fails the process aborts, so it never reads
    // as root.
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
        std::abort();
}

TEST(JetTableReader, FilesItMayNotReadGiveAClearError)
{
    // The explicit length keeps the embedded NUL bytes, which construction from a plain C string
    // would stop at.
    const QByteArray header("\0\1\0\0Standard Jet DB\0", 20);
    const std::vector<ForbiddenFileCase> cases{
        {"unreadable file",
         [&](const Folder& f) {
             const QString path = f.write(header);
             // Only the owner's write permission is left, so the file cannot be read.
             QFile::setPermissions(path, QFileDevice::WriteOwner);
             return path;
         },
         "", "немає дозволу на читання"},
        {"in a folder that cannot be entered",
         [&](const Folder& f) {
             const QString shut = f.path(QStringLiteral("shut"));
             QDir().mkdir(shut);
             QFile file(shut + QStringLiteral("/NAXO_test.mdb"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(header);
             // Without execute permission the folder can still be listed but not entered.
             QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
             return file.fileName();
         },
         "/shut", "немає дозволу увійти до теки на шляху до нього"},
    };
    for (const ForbiddenFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder folder;
        // The test folder is made enterable by others, so that a child running as nobody reaches
        // the file inside it and meets only the case's own barrier.
        QFile::setPermissions(folder.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner | QFileDevice::ExeOther);
        const QString path = c.make(folder);
        // EXPECT_EXIT runs the block in a child process, so dropping privileges there leaves the
        // rest of the suite unchanged. The child prints the error number and message to stderr,
        // and the regex is matched against that output.
        EXPECT_EXIT(
            {
                dropRootPrivileges();
                const std::optional<DatabaseError> error = errorOf(path);
                std::fprintf(stderr, "%d %s\n", error ? error->number() : 0,
                             error ? qUtf8Printable(error->message()) : "");
                std::exit(0);
            },
            testing::ExitedWithCode(0),
            // The folder's name is the child's own: it makes its folders anew.
            std::string("3051 .*«NAXO_test.mdb» у теці «/[^»]*") + c.folder + "»: " + c.mentions);
        // Owner access is restored on the file's folder, which for the shut case gives back entry,
        // so the temporary directories can be removed.
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// Inputs on which the fuzz target once found a fault: each opens, or gives an
// error, and never crashes or hangs.
TEST(JetTableReader, FuzzRegressionsGiveAnErrorOrRead)
{
    QDirIterator files(QStringLiteral(FUZZ_REGRESSIONS_DIR), QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        // Each file is tried under the table names of the writer and of the real-world cases, so
        // several table lookups are exercised on the same bytes.
        for (const char* table : {"Test", "Categories", "DateTest", "Asset Items"}) {
            const std::optional<DatabaseError> error = errorOf(path, QString::fromUtf8(table));
            if (error) {
                // Only the two errors about a file's content are allowed here, never those about
                // reaching the file.
                EXPECT_TRUE(error->number() == 3343 || error->number() == 3078) << error->message().toStdString();
            }
        }
    }
}

} // namespace
