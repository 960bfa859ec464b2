#pragma once
// Rows as libmdb's mdb_read_row() cracks them into fields, and the further
// reads it makes to turn a field into text.

#include "jet_table_definition.h"

#include <optional>

namespace jetdb::check {

// Where a field of a row lies on its page, as libmdb's mdb_crack_row() finds it.
struct Field {
    bool null;
    int start;
    int size;
};

// Whether row `row` of a data page holds a record, as opposed to a deleted or
// missing row that libmdb passes over in silence. Reads only the page's table
// of row offsets, never the row: a damaged row still holds a record.
bool holdsRecord(const Layout& layout, const Page& page, int row);

// The fields of row `row` of a data page, one per column of `table`, or
// nothing where the row holds no record. Damaged where libmdb would refuse
// the row with a warning.
std::optional<std::vector<Field>> crackRow(const Layout& layout, const TableDefinition& table, const Page& page,
                                           int row);

// Checks what libmdb reads to turn `field` into text: every value lies inside
// its row, and a memo kept on other pages is whole and ends.
void checkValue(Pages& pages, const Column& column, const Page& page, const Field& field);

// The bytes of an OLE value as libmdb's mdb_ole_read_full() gathers them.
std::vector<std::uint8_t> readOleValue(Pages& pages, const Page& page, const Field& field);

} // namespace jetdb::check
