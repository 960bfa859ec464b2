// Writes the fuzzing seeds made by our Jet writer into a folder: both formats,
// the quiz's own table and other shapes.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <jet/question_table.hpp>
#include <jet/writer.hpp>
#include <string>

namespace {

// The ID is k*7-20: -13 for k = 1 and 57 for k = 11, so negative, zero-free and positive values
// occur. The last value is "в" when k is a multiple of 3 (questions 3, 6, 9 of eleven) and "а"
// otherwise.
jet::Table quizTable(int questions)
{
    // Starts with the question table's own name and columns and no rows. Each row holds seven
    // values in column order.
    jet::Table table{jet::questionTableName, jet::questionColumns(), {}};
    for (int k = 1; k <= questions; ++k) {
        const std::string n = std::to_string(k);
        table.rows.push_back({std::int32_t(k * 7 - 20), "Питання " + n + ": яка ймовірність події?", "а) 1/" + n,
                              "б) 1/2", "в) 1/3", "г) 0", std::string(k % 3 == 0 ? "в" : "а")});
    }
    // The table is returned by value and written by main into both formats.
    return table;
}

// Mostly NULL and empty values, and a memo as long as a Jet 3 row holds.
jet::Table sparseTable()
{
    jet::Table table{"Test", jet::questionColumns(), {}};
    table.rows.push_back(
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    table.rows.push_back({0, "", "", "", "", "", ""});
    // Mixes a long value, single Cyrillic letters, a NULL and an empty string within one row.
    table.rows.push_back({-1, std::string(1900, 'x'), "ї", std::nullopt, "", "Ґ", "б"});
    return table;
}

// Rows of about 1 KiB over several data pages.
jet::Table pagedTable()
{
    // A shape other than the quiz's: four columns, including a memo and two long integers.
    jet::Table table{"Test",
                     {{"ID", jet::ColumnType::LongInteger},
                      {"Текст", jet::ColumnType::Memo},
                      {"Ще", jet::ColumnType::Text},
                      {"Число", jet::ColumnType::LongInteger}},
                     {}};
    // The 24 rows take letters a to x in turn (i % 26 never wraps below 24), and the last column
    // runs 0 down to -23.
    for (std::int32_t i = 0; i < 24; ++i)
        table.rows.push_back({i, std::string(900, char('a' + i % 26)), "запис " + std::to_string(i), -i});
    return table;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the output folder. Any other count prints usage and exits with 2.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Makes the folder and any missing parents; existing ones are left as they are.
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        jet::Table table;
    } shapes[] = {
        {"quiz-11", quizTable(11)}, {"quiz-1", quizTable(1)}, {"empty", {"Test", jet::questionColumns(), {}}},
        {"sparse", sparseTable()},  {"paged", pagedTable()},
    };
    // Every shape is written twice with the same options apart from the format. For example,
    // "sparse" gives sparse-jet3.mdb and sparse-jet4.mdb, ten files in all.
    for (const auto& shape : shapes) {
        jet::writeDatabaseFile(folder / (std::string(shape.name) + "-jet3.mdb"), shape.table,
                               {jet::Format::Jet3, 1251});
        jet::writeDatabaseFile(folder / (std::string(shape.name) + "-jet4.mdb"), shape.table,
                               {jet::Format::Jet4, 1251});
    }
    return 0;
}
