#pragma once
// A table read forward one row at a time the way libmdb's mdb_fetch_row()
// reads it, one step ahead of libmdb: each step checks what the next fetch
// will read before libmdb reads it.

#include "jet_rows.h"

namespace jetdb::check {

class TableScan {
public:
    // `converted`: for each column of `table`, whether libmdb turns its values
    // into text (the bound columns).
    TableScan(Pages& pages, const TableDefinition& table, std::vector<bool> converted);

    // Checks the pages and rows the next mdb_fetch_row() reads; false when that
    // fetch finds no further row. Raises Damaged.
    bool next();
    // Moves past the next row that holds a record without reading the row;
    // false when there is none. Raises Damaged only for the pages on the way.
    bool skip();

    // Where libmdb stands after that fetch: its cur_phys_pg and cur_row.
    std::uint32_t physicalPage() const { return physicalPage_; }
    unsigned nextRow() const { return row_; }

    // The page and fields of the row the last step found.
    const Page& page() const { return page_; }
    const std::vector<Field>& fields() const { return fields_; }

private:
    bool advanceRow();
    bool nextDataPage();
    std::int32_t nextMappedPage();
    std::int32_t nextInlineMappedPage() const;
    std::int32_t nextBitmapMappedPage();

    Pages& pages_;
    const TableDefinition& table_;
    std::vector<bool> converted_;
    bool started_ = false;
    std::uint32_t physicalPage_ = 0;
    unsigned row_ = 0;
    Page page_;
    std::vector<Field> fields_;
};

} // namespace jetdb::check
