#pragma once
// The property blocks ("KKD", "MR2") that the catalog keeps for each table, as
// libmdb's mdb_kkd_to_props() parses them while it reads the catalog.

#include "jet_pages.h"

namespace jetdb::check {

// Damaged where libmdb would read past the block or one of its chunks, loop
// forever, or complain on stderr. `textValuesLeft`: how many more text values
// libmdb may keep (each takes a whole bind buffer); spent by this block.
void checkPropertyBlock(std::span<const std::uint8_t> block, std::size_t& textValuesLeft);

} // namespace jetdb::check
