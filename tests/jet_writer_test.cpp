// Files made by the Jet writer, read back through libmdb's C API (as the quiz reads them)
// and through mdbtools' mdb-export, in both formats.

#include <gtest/gtest.h>
#include <mdbtools.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "jet/writer.hpp"

namespace {

namespace fs = std::filesystem;
using jet::Value;
using Rows = std::vector<std::vector<Value>>;

// Both readers produce this same shape, so their results compare directly with the expected table.
struct Contents {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// What every reader here shows for a value: NULL and empty text both as "".
std::vector<std::vector<std::string>> shownRows(const Rows& rows)
{
    // nullopt becomes "", an int32 becomes its decimal text, and a string is kept as it is.
    std::vector<std::vector<std::string>> shown;
    for (const auto& row : rows) {
        auto& out = shown.emplace_back();
        for (const Value& value : row)
            out.push_back(!value ? ""
                          : std::holds_alternative<std::int32_t>(*value)
                              ? std::to_string(std::get<std::int32_t>(*value))
                              : std::get<std::string>(*value));
    }
    return shown;
}

std::vector<std::string> columnNames(const jet::Table& table)
{
    std::vector<std::string> names;
    for (const jet::Column& column : table.columns)
        names.push_back(column.name);
    return names;
}

// Jet 3 text must decode through the code page in the file's header alone.
void clearReaderEnvironment()
{
    // Both variables are unset so that neither the libmdb calls nor the mdb tools pick up a
    // character set from outside the file.
    unsetenv("MDB_JET3_CHARSET");
    unsetenv("MDBICONV");
}

// Calls are made in the order open, read catalog, find table, read columns, rewind, bind, then
// fetch. Each failed step throws runtime_error, and the unique_ptrs release the handle and the
// table definition on every exit.
Contents readWithLibmdb(const fs::path& file, const std::string& tableName)
{
    clearReaderEnvironment();
    Contents contents;
    const std::unique_ptr<MdbHandle, void (*)(MdbHandle*)> mdb(mdb_open(file.c_str(), MDB_NOFLAGS), mdb_close);
    if (!mdb)
        throw std::runtime_error("mdb_open failed on " + file.string());
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw std::runtime_error("no catalog");
    const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> table(
        mdb_read_table_by_name(mdb.get(), const_cast<gchar*>(tableName.c_str()), MDB_TABLE), mdb_free_tabledef);
    if (!table)
        throw std::runtime_error("no table " + tableName);
    if (!mdb_read_columns(table.get()))
        throw std::runtime_error("no columns");
    mdb_rewind_table(table.get());

    const unsigned count = table->num_cols;
    // Each column gets its own MDB_BIND_SIZE buffer, which every fetch refills together with the
    // column's length.
    std::vector<std::vector<char>> buffers(count, std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> lengths(count);
    for (unsigned i = 0; i < count; ++i) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        contents.columns.emplace_back(column->name);
        // Column numbers passed to mdb_bind_column count from 1.
        mdb_bind_column(table.get(), static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
    }
    while (mdb_fetch_row(table.get())) {
        auto& row = contents.rows.emplace_back();
        for (unsigned i = 0; i < count; ++i)
            row.emplace_back(buffers[i].data(), lengths[i]);
    }
    return contents;
}

std::string runCommand(const std::string& command)
{
    clearReaderEnvironment();
    // pclose runs when the pipe goes out of scope. The command's exit status is never checked; a
    // failure shows up only as wrong output.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string output;
    char chunk[65536];
    // The command's output is read in 64 KiB chunks until fread returns 0.
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe.get())) > 0;)
        output.append(chunk, n);
    return output;
}

// n separators give n + 1 parts, so a trailing separator yields an empty last part: "a\x1eb\x1e"
// splits into "a", "b" and "".
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Unquoted fields between the unit separator, records ended by the record separator.
Contents readWithMdbExport(const fs::path& file, const std::string& tableName)
{
    // The path and table name are wrapped in single quotes for the shell, so neither may contain
    // one.
    auto records =
        split(runCommand("mdb-export -Q -d '\x1f' -R '\x1e' '" + file.string() + "' '" + tableName + "'"), '\x1e');
    // Output ending in a record separator leaves an empty last part, and with the header there
    // must be at least two parts.
    if (records.size() < 2 || !records.back().empty())
        throw std::runtime_error("mdb-export printed no header on " + file.string());
    records.pop_back();
    Contents contents{split(records[0], '\x1f'), {}};
    for (std::size_t i = 1; i < records.size(); ++i)
        contents.rows.push_back(split(records[i], '\x1f'));
    return contents;
}

std::string trimmed(std::string text)
{
    // Removes the trailing newline and any other whitespace from a command's output.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "jet_writer_test.XXXXXX").string();
        // mkdtemp replaces XXXXXX in the buffer itself, which is why a writable string's data is
        // passed.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct FormatCase {
    const char* name;
    jet::Options options;
    const char* version;       // as mdb-ver prints it
    std::size_t rowLimit;      // bytes a row may take on one page
    std::size_t cyrillicBytes; // bytes one Cyrillic letter takes
    std::size_t pageSize;
    std::size_t inlineMapPages; // pages a type 0 usage map of the usual size covers
};

void PrintTo(const FormatCase& format, std::ostream* out)
{
    *out << format.name;
}

// Jet3 rows may take 2036 bytes of a 2048-byte page and Jet4 rows 4080 of 4096; a Cyrillic letter
// takes one byte in Jet3 and two in Jet4.
const FormatCase jet3{"Jet3", {jet::Format::Jet3, 1251}, "JET3", 2036, 1, 2048, 1024};
const FormatCase jet4{"Jet4", {jet::Format::Jet4, 1251}, "JET4", 4080, 2, 4096, 512};

// Fixed columns between variable ones, names with spaces and Cyrillic letters.
const std::vector<jet::Column> mixedColumns{
    {"ID", jet::ColumnType::LongInteger},   {"Вопрос", jet::ColumnType::Memo},     {"ответ 1", jet::ColumnType::Text},
    {"Бали", jet::ColumnType::LongInteger}, {"Правильный", jet::ColumnType::Text},
};

// Every letter lies between U+0400 and U+07FF, so it encodes as two UTF-8 bytes: 'а' (U+0430)
// gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x30 = 0xB0. shift rotates which letter comes first.
std::string cyrillicText(std::size_t length, std::size_t shift = 0)
{
    static const std::u32string letters = U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙ";
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = letters[(i + shift) % letters.size()];
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

// The longest memo the writer accepts in a row of the mixed table; one more letter throws.
std::size_t longestMemo(const jet::Options& options)
{
    // The database is written in memory only; any exception other than invalid_argument
    // propagates.
    const auto fits = [&](std::size_t length) {
        try {
            jet::writeDatabase({"Т", mixedColumns, {{7, cyrillicText(length), "а) так", 3, "а"}}}, options);
            return true;
        } catch (const std::invalid_argument&) {
            return false;
        }
    };
    // This is a binary search that keeps length fitting fitting and length failing failing,
    // assuming 0 fits and 8192 does not. It ends with failing = fitting + 1 after about 13 writes.
    std::size_t fitting = 0, failing = 8192;
    while (failing - fitting > 1) {
        const std::size_t middle = (fitting + failing) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return fitting;
}

class JetWriterRoundTrip : public testing::TestWithParam<FormatCase> {
protected:
    // The file is named after the table inside the fixture's temporary folder.
    fs::path write(const jet::Table& table)
    {
        const fs::path file = folder_.path() / (table.name + ".mdb");
        jet::writeDatabaseFile(file, table, GetParam().options);
        return file;
    }

    void expectReadBack(const fs::path& file, const jet::Table& table)
    {
        const std::vector<std::string> columns = columnNames(table);
        const auto rows = shownRows(table.rows);
        // Both readers must show exactly the table's column names and its rows as shownRows
        // renders them.
        for (const auto& [reader, contents] : {std::pair{"libmdb", readWithLibmdb(file, table.name)},
                                               std::pair{"mdb-export", readWithMdbExport(file, table.name)}}) {
            SCOPED_TRACE(reader);
            EXPECT_EQ(contents.columns, columns);
            ASSERT_EQ(contents.rows.size(), rows.size());
            for (std::size_t i = 0; i < rows.size(); ++i)
                ASSERT_EQ(contents.rows[i], rows[i]) << "row " << i;
        }
    }

    TemporaryFolder folder_;
};

TEST_P(JetWriterRoundTrip, ValuesNamesAndOrderReadBack)
{
    const FormatCase& format = GetParam();
    const std::size_t memoLimit = longestMemo(format.options);
    // Guards against a writer that refuses rows well inside the page.
    EXPECT_GT(memoLimit * format.cyrillicBytes, format.rowLimit - 64);

    Rows rows{
        {1, "Яка ймовірність випадання герба?", "а) 1/2", 5, "а"},
        {-1, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {INT_MIN, "", "", 0, ""},
        {INT_MAX, "Mostly ASCII, so Jet 4 stores it compressed", "ASCII і кирилиця разом", -123456789, "в"},
        {0, "ґ Ґ є Є і І ї Ї № — «лапки»; Ѓ Ќ Џ ђ ќ", "Ї", 2147483, "б"},
        {42, "рядок 1\nрядок 2\tз табуляцією", "a", 1, " а "},
        {7, cyrillicText(memoLimit), "а) так", 3, "а"},
    };
    // The extra rows exercise Jet 4's choice between compressed and uncompressed text.
    if (format.options.format == jet::Format::Jet4) {
        rows.push_back({8, "Ѐ and Ā: a zero low byte keeps this text uncompressed", "Ā", 8, "г"});
        rows.push_back({9, "\uFEFFstarts with U+FEFF, so it must be stored compressed", "\uFEFFx", 9, "д"});
    }
    // Rows of every length across several 256-byte steps: Jet 3 rows need jump tables there.
    for (std::size_t length = 200; length < 1300; length += 3)
        rows.push_back({static_cast<std::int32_t>(length), cyrillicText(length, length), cyrillicText(length % 97),
                        -static_cast<std::int32_t>(length), "в"});

    const jet::Table table{"Питання", mixedColumns, rows};
    const fs::path file = write(table);
    // mdb-ver prints the version followed by a newline, hence the trimming.
    EXPECT_EQ(trimmed(runCommand("mdb-ver '" + file.string() + "'")), format.version);
    // With -1 mdb-tables prints one table per line, so the file must hold exactly this one user
    // table.
    EXPECT_EQ(runCommand("mdb-tables -1 '" + file.string() + "'"), "Питання\n");
    expectReadBack(file, table);
}

TEST_P(JetWriterRoundTrip, EmptyTableHasColumnsAndNoRows)
{
    const jet::Table table{"Test", mixedColumns, {}};
    expectReadBack(write(table), table);
}

// Enough rows for thousands of data pages: the page list outgrows a type 0 usage map.
TEST_P(JetWriterRoundTrip, LargeTableReadsBackCompletelyInOrder)
{
    constexpr std::int32_t count = 100'000;
    jet::Table table{"Test", mixedColumns, {}};
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        // Every tenth memo is NULL, and i * 7919 stays below INT_MAX, reaching 791,892,081 at
        // most.
        table.rows.push_back({count - i, i % 10 == 0 ? Value{} : Value{"питання " + number},
                              "відповідь на питання " + number, i * 7919, std::string(1, "abc"[i % 3])});
    }
    const fs::path file = write(table);
    // Checks the precondition: the file must have more pages than the type 0 map covers plus five,
    // which for Jet4 means more than 517.
    ASSERT_GT(fs::file_size(file) / GetParam().pageSize, GetParam().inlineMapPages + 5);

    EXPECT_EQ(trimmed(runCommand("mdb-count '" + file.string() + "' Test")), std::to_string(count));
    expectReadBack(file, table);
}

INSTANTIATE_TEST_SUITE_P(Formats, JetWriterRoundTrip, testing::Values(jet3, jet4),
                         [](const auto& info) { return std::string(info.param.name); });

// message is looked for as a substring of the exception's text.
struct UnwritableCase {
    const char* what;
    jet::Table table;
    jet::Options options;
    const char* message; // part of the error's text
};

TEST(JetWriter, ValuesThatCannotBeWrittenThrowAndLeaveNoFile)
{
    const std::vector<jet::Column> textColumn{{"Текст", jet::ColumnType::Text}};
    const std::vector<jet::Column> memoColumn{{"Вопрос", jet::ColumnType::Memo}};
    // Builds a one-row table with a single Text column holding the given text.
    const auto oneText = [&](std::string text) { return jet::Table{"Т", textColumn, {{std::move(text)}}}; };
    const jet::Options jet4{jet::Format::Jet4, 1251};
    const jet::Options jet3{jet::Format::Jet3, 1251};
    const std::vector<UnwritableCase> cases{
        {"text longer than a Text column", oneText(cyrillicText(256)), jet4, "255"},
        {"memo too long for a Jet 4 row", {"Т", memoColumn, {{cyrillicText(2100)}}}, jet4, "4080"},
        {"memo too long for a Jet 3 row", {"Т", memoColumn, {{std::string(2100, 'x')}}}, jet3, "2036"},
        {"character missing from the code page", oneText("中"), jet3, "U+4E2D"},
        {"name character missing from the code page", {"Т", {{"名", jet::ColumnType::Text}}, {}}, jet3, "U+540D"},
        {"character outside UCS-2", oneText("😀"), jet4, "U+1F600"},
        {"U+FEFF first and no compressed form", oneText("\uFEFFЀ"), jet4, "U+FEFF"},
        {"invalid UTF-8", oneText("\xD0"), jet4, "UTF-8"},
        {"NUL character", oneText(std::string("a\0b", 3)), jet4, "U+0000"},
        {"number in a text column", {"Т", textColumn, {{1}}}, jet4, "row 1: column \"Текст\": needs text"},
        {"text in a number column", {"Т", {{"ID", jet::ColumnType::LongInteger}}, {{"1"}}}, jet4, "number"},
        {"second row with too few values", {"Т", mixedColumns, {{1, "", "", 1, ""}, {2}}}, jet4, "row 2: "},
        {"column names equal but for case",
         {"Т", {{"ID", jet::ColumnType::LongInteger}, {"id", jet::ColumnType::Text}}, {}},
         jet4,
         "twice"},
        {"no columns", {"Т", {}, {}}, jet4, "columns"},
        {"empty table name", {"", textColumn, {}}, jet4, "empty"},
        {"dot in a column name", {"Т", {{"a.b", jet::ColumnType::Text}}, {}}, jet4, "'.'"},
        {"the catalog's name", {"MSysObjects", textColumn, {}}, jet4, "catalog"},
        {"double-byte code page", oneText("a"), {jet::Format::Jet3, 932}, "932"},
    };
    // One folder serves every case, so a file left behind by any case also fails the checks of all
    // later ones.
    TemporaryFolder folder;
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.path() / "bad.mdb";
        try {
            jet::writeDatabaseFile(file, c.table, c.options);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A write that throws must not leave even a partial file behind.
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
}

} // namespace
