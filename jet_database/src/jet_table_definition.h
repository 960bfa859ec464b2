#pragma once
// A table definition (TDEF) as libmdb's mdb_read_table() and mdb_read_columns()
// read it, checked on the way.

#include "jet_pages.h"

namespace jetdb::check {

struct Column {
    std::uint8_t type;   // MDB_BOOL ... MDB_COMPLEX
    std::uint8_t number; // the order libmdb sorts by, and the column's bit in a row's null mask
    std::uint16_t variableIndex;
    bool fixed;
    std::uint16_t fixedOffset;
    int size;         // libmdb takes 0 for yes/no columns
    std::string name; // UTF-8, as libmdb decodes it
};

struct TableDefinition {
    std::uint32_t page;
    std::uint16_t variableColumnCount;
    std::vector<Column> columns; // in libmdb's order
    std::vector<std::uint8_t> usageMap;
};

// The definition on `page`. Damaged where libmdb would fail on it, keep a usage
// map it would crash on, or meet a column it cannot show.
TableDefinition readTableDefinition(Pages& pages, std::uint32_t page);

} // namespace jetdb::check
