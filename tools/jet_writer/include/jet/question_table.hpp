#pragma once
// The quiz's question table "Test": one record per question, fields named as the
// test window binds them.

#include <vector>

#include "jet/writer.hpp"

namespace jet {

inline constexpr const char* questionTableName = "Test";

// ID (long integer), Вопрос (memo), ответ 1 .. ответ 4 (text), Правильный (text).
const std::vector<Column>& questionColumns();

} // namespace jet
