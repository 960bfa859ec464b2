/*
 * Builds the usage-map row that marks a run of consecutive pages. A run short enough for the row's
 * own bitmap is stored inline. A longer run gets type 1: one bitmap page for each slice of page
 * numbers the run touches, with the pages numbered in order from bitmapPagesStart and the row
 * listing them. The caller must place bitmapPages at those page numbers.
 */
#include "usage_map.hpp"

#include <algorithm>
#include <stdexcept>

namespace jet::detail {
namespace {

// Bit n is bit n % 8 of byte n / 8, lowest bit first; for example, bit 10 sets 0x04 in byte 1.
void setBit(std::uint8_t* bitmap, std::uint32_t bit)
{
    bitmap[bit / 8] |= static_cast<std::uint8_t>(1 << bit % 8);
}

} // namespace

Bytes emptyUsageMap(const FormatConstants& format)
{
    return Bytes(format.usageMapRowSize, 0);
}

UsageMap usageMap(const FormatConstants& format, std::uint32_t firstPage, std::uint32_t count,
                  std::uint32_t bitmapPagesStart)
{
    UsageMap map{Bytes(format.usageMapRowSize, 0), {}};
    const auto inlineBits = static_cast<std::uint32_t>((format.usageMapRowSize - 5) * 8);
    if (count <= inlineBits) {
        put32(&map.row[1], firstPage);
        for (std::uint32_t k = 0; k < count; ++k)
            setBit(&map.row[5], k);
        return map;
    }

    map.row[0] = 0x01;
    // A bitmap page spends 4 bytes on its header. Each one covers (pageSize - 4) * 8 page numbers
    // counted from page 0, not from firstPage. Example: with 4096-byte pages, each covers 32736
    // pages, so pages 32730 to 32739 touch slices 0 and 1.
    const auto pagesPerBitmap = static_cast<std::uint32_t>((format.pageSize - 4) * 8);
    const std::uint32_t firstIndex = firstPage / pagesPerBitmap;
    const std::uint32_t lastIndex = (firstPage + count - 1) / pagesPerBitmap;
    // Within the file-size limits of both formats the real-size row always has room.
    if ((lastIndex + 1) * 4 + 1 > format.usageMapRowSize)
        throw std::logic_error("too many pages for one usage map");
    for (std::uint32_t index = firstIndex; index <= lastIndex; ++index) {
        const std::uint32_t bitmapPage = bitmapPagesStart + (index - firstIndex);
        // Row slots are indexed by absolute slice number, so slots below firstIndex stay zero.
        put32(&map.row[1 + 4 * index], bitmapPage);
        const std::size_t start = map.bitmapPages.size();
        map.bitmapPages.resize(start + format.pageSize, 0);
        std::uint8_t* page = &map.bitmapPages[start];
        page[0] = 0x05;
        page[1] = 0x01;
        const std::uint32_t covered = index * pagesPerBitmap;
        for (std::uint32_t p = std::max(firstPage, covered); p < firstPage + count && p < covered + pagesPerBitmap; ++p)
            setBit(page + 4, p - covered);
    }
    return map;
}

} // namespace jet::detail
