/*
 * Reads the question TSV into a Table. The whole file is loaded, a leading UTF-8 byte order mark
 * is dropped, lines are split on LF with any trailing CR removed, and trailing blank lines are
 * discarded. The first line must equal the column names joined by tabs. Each later line must have
 * exactly as many fields as there are columns; the first is a decimal ID and the rest are kept as
 * text, never NULL.
 */
#include "jet/question_tsv.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "jet/question_table.hpp"

namespace jet {

namespace {

// Keeps empty fields: two adjacent tabs give an empty field between them, and an empty line gives
// one empty field. The last substr runs to the end because its length is clamped.
std::vector<std::string> split(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

std::string expectedHeader()
{
    std::string header;
    for (const Column& column : questionColumns())
        header += (header.empty() ? "" : "\t") + column.name;
    return header;
}

} // namespace

// from_chars takes an optional minus sign but no plus or spaces. A trailing character, or a value
// beyond int32 such as 3000000000, also gives nullopt.
std::optional<std::int32_t> parseWholeNumber(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

Table readQuestionTsv(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::stringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3); // editors' byte order mark
    std::vector<std::string> lines = split(text, '\n');
    for (std::string& line : lines)
        if (line.ends_with('\r'))
            line.pop_back();
    // Only trailing blank lines are dropped; a blank line inside the file splits into one field
    // and fails the field count.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.empty())
        throw std::runtime_error(path + " is empty");
    if (lines[0] != expectedHeader())
        throw std::runtime_error(path + ":1: the header must name the columns, separated by tabs: " + expectedHeader());

    Table table{questionTableName, questionColumns(), {}};
    for (std::size_t n = 1; n < lines.size(); ++n) {
        // Lines count from 1 in messages, so lines[n] is line n + 1.
        const std::string where = path + ":" + std::to_string(n + 1) + ": ";
        std::vector<std::string> fields = split(lines[n], '\t');
        if (fields.size() != questionColumns().size())
            throw std::runtime_error(where + "expected " + std::to_string(questionColumns().size()) +
                                     " fields separated by tabs, found " + std::to_string(fields.size()));
        const auto id = parseWholeNumber(fields[0]);
        if (!id)
            throw std::runtime_error(where + "ID \"" + fields[0] + "\" is not a whole number");
        std::vector<Value> row{*id};
        for (std::size_t i = 1; i < fields.size(); ++i)
            row.emplace_back(std::move(fields[i]));
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace jet
