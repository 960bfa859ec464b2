#pragma once
// Usage maps: the rows, pointed to from a TDEF, that tell readers which pages hold the
// table's rows. Type 0 keeps a bitmap in the row itself; type 1 lists 0x05 pages that
// each hold the bitmap of (page size - 4) * 8 pages.

#include <cstdint>

#include "bytes.hpp"
#include "format.hpp"

namespace jet::detail {

struct UsageMap {
    Bytes row;
    Bytes bitmapPages; // type 1 only, to be placed from the page number given
};

// Marks the pages first .. first + count - 1.
UsageMap usageMap(const FormatConstants& format, std::uint32_t firstPage, std::uint32_t count,
                  std::uint32_t bitmapPagesStart);

// A type 0 map that marks nothing: the free-space maps of a file nobody appends to.
Bytes emptyUsageMap(const FormatConstants& format);

} // namespace jet::detail
