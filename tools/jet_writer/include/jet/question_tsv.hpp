#pragma once
// The quiz's questions as a UTF-8 TSV file: a first line naming the columns of
// questionColumns(), then one question a line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "jet/writer.hpp"

namespace jet {

// The table "Test" holding the file's questions in file order. Throws
// std::runtime_error naming the file and line for anything it cannot read.
Table readQuestionTsv(const std::string& path);

// The number written in decimal digits, as the ID column holds it; nothing for
// anything else, even surrounding spaces.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

} // namespace jet
