#pragma once
// The table definition (TDEF) page: a table's columns and the pointers to its usage maps.

#include <cstdint>

#include "bytes.hpp"
#include "format.hpp"
#include "table_layout.hpp"
#include "text_encoding.hpp"

namespace jet::detail {

enum class TableKind : std::uint8_t { User = 0x4E, System = 0x53 };

struct TableDefinition {
    const TableLayout& layout;
    TableKind kind;
    std::uint32_t rowCount;
    std::uint32_t ownedPagesMap; // page/row pointers to the usage-map rows
    std::uint32_t freeSpaceMap;
    int codePage; // Jet 3 descriptors repeat it for text columns
};

// Throws std::invalid_argument when the columns and their names do not fit one page.
Bytes tableDefinitionPage(const FormatConstants& format, const TableDefinition& definition, TextEncoder& encoder);

} // namespace jet::detail
