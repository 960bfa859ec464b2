#pragma once
// Writes a Jet database (.mdb) holding one user table, in the Jet 3 or Jet 4 format.
// Only what the quiz needs: long-integer, text and memo columns, memos kept inside
// their row, no indexes, no properties. Every table written reads back through libmdb.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jet {

enum class Format { Jet3, Jet4 };

enum class ColumnType { LongInteger, Text, Memo };

struct Column {
    std::string name; // UTF-8
    ColumnType type;
};

// std::nullopt is NULL; text is UTF-8.
using Value = std::optional<std::variant<std::int32_t, std::string>>;

struct Table {
    std::string name; // UTF-8
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows; // read back in this order
};

struct Options {
    Format format = Format::Jet4;
    // Jet 3 stores text in this single-byte code page and names it in the file's header,
    // from which readers pick their decoder. Jet 4 text is always UCS-2.
    int codePage = 1251;
};

// The whole file. Throws std::invalid_argument, naming the row and column, for anything
// that cannot be stored: an invalid name, a value of the wrong kind, text longer than a
// Text column holds, a row too long for a page, a character the format or code page lacks.
std::vector<std::uint8_t> writeDatabase(const Table& table, const Options& options = {});

// Writes the file through a temporary sibling that is renamed into place, so a failed
// call never leaves a partial database behind.
void writeDatabaseFile(const std::filesystem::path& path, const Table& table, const Options& options = {});

} // namespace jet
