#pragma once
// The catalog (MSysObjects) as libmdb's mdb_read_catalog(mdb, MDB_TABLE)
// reads it: its definition on page 2, every row, and each table's properties.

#include "jet_pages.h"

namespace jetdb::check {

// Damaged where mdb_read_catalog() would crash, hang, fill the memory or
// complain on stderr.
void checkCatalog(Pages& pages);

} // namespace jetdb::check
