/*
 * Checks a table's name and columns, then works out where each column's value sits in a row. The
 * constructor validates the table name, the column count and every column name, and rejects names
 * that clash under nameKey. Only after that does it assign placements, so placements_ runs
 * parallel to columns_ and placement() indexes it directly.
 */
#include "table_layout.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace jet::detail {
namespace {

// Only Integer and LongInteger are fixed-length here; every other type returns 0 and is placed in
// the variable part.
std::uint16_t fixedSizeOf(StoredType type)
{
    switch (type) {
    case StoredType::Integer:
        return 2;
    case StoredType::LongInteger:
        return 4;
    default:
        return 0;
    }
}

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). For example, "né" is three
// bytes but two characters.
std::size_t utf8Length(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The Jet naming rules: readers and other tools trip over anything else.
void checkName(std::string_view name, std::string_view what)
{
    const std::string quoted = std::string(what) + " name \"" + std::string(name) + "\"";
    if (name.empty())
        throw std::invalid_argument(std::string(what) + " name is empty");
    // The limit counts characters, not bytes, so a 64-character Cyrillic name of 128 bytes passes.
    if (utf8Length(name) > 64)
        throw std::invalid_argument(quoted + " is longer than 64 characters");
    if (name.front() == ' ')
        throw std::invalid_argument(quoted + " starts with a space");
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw std::invalid_argument(quoted + " holds a control character");
        if (std::string_view(".!`[]").find(c) != std::string_view::npos)
            throw std::invalid_argument(quoted + " holds '" + c + "', which names may not hold");
    }
    if (name.starts_with("\xEF\xBB\xBF"))
        throw std::invalid_argument(quoted + " starts with U+FEFF");
}

} // namespace

// Lowercases only A to Z and leaves every other byte unchanged. So "Name" and "NAME" share the key
// "name", but "É" and "é" do not clash.
std::string nameKey(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

TableLayout::TableLayout(std::string name, std::vector<StoredColumn> columns)
    : name_(std::move(name)), columns_(std::move(columns))
{
    checkName(name_, "table");
    // A row stores its column count in one byte in Jet 3.
    if (columns_.empty() || columns_.size() > 255)
        throw std::invalid_argument("table \"" + name_ + "\" has " + std::to_string(columns_.size()) +
                                    " columns; a table has 1 to 255");
    std::set<std::string> seen;
    for (const StoredColumn& column : columns_) {
        checkName(column.name, "column");
        if (!seen.insert(nameKey(column.name)).second)
            throw std::invalid_argument("column name \"" + column.name + "\" appears twice");
    }
    // Fixed columns take consecutive offsets in column order, and the others take the next
    // variable index. Example: Integer, Text, LongInteger, Memo become offset 0 size 2, index 0,
    // offset 2 size 4, index 1; fixedAreaSize_ ends at 6 and variableCount_ at 2.
    for (const StoredColumn& column : columns_) {
        const std::uint16_t size = fixedSizeOf(column.type);
        if (size > 0) {
            placements_.push_back({true, static_cast<std::uint16_t>(fixedAreaSize_), 0, size});
            fixedAreaSize_ += size;
        } else {
            placements_.push_back({false, 0, static_cast<std::uint16_t>(variableCount_++), 0});
        }
    }
}

} // namespace jet::detail
