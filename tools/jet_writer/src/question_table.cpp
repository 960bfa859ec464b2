/*
 * Builds the seven question columns once, on first call, and hands out the same vector by
 * reference. The TSV header and each row follow this order.
 */
#include "jet/question_table.hpp"

namespace jet {

const std::vector<Column>& questionColumns()
{
    static const std::vector<Column> columns{
        {"ID", ColumnType::LongInteger},  {"Вопрос", ColumnType::Memo},  {"ответ 1", ColumnType::Text},
        {"ответ 2", ColumnType::Text},    {"ответ 3", ColumnType::Text}, {"ответ 4", ColumnType::Text},
        {"Правильный", ColumnType::Text},
    };
    return columns;
}

} // namespace jet
