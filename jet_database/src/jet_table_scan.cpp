#include "jet_table_scan.h"

namespace jetdb::check {
namespace {

constexpr std::uint8_t dataPageType = 0x01;
constexpr std::uint8_t inlineMap = 0x00;
constexpr std::uint8_t bitmapPagesMap = 0x01;

std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
           std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

} // namespace

TableScan::TableScan(Pages& pages, const TableDefinition& table, std::vector<bool> converted)
    : pages_(pages), table_(table), converted_(std::move(converted))
{
}

bool TableScan::next()
{
    while (advanceRow()) {
        auto fields = crackRow(pages_.layout(), table_, page_, int(row_ - 1));
        if (!fields)
            continue;
        for (std::size_t i = 0; i < fields->size(); ++i) {
            if (converted_[i])
                checkValue(pages_, table_.columns[i], page_, (*fields)[i]);
        }
        fields_ = std::move(*fields);
        return true;
    }
    return false;
}

bool TableScan::skip()
{
    while (advanceRow()) {
        if (holdsRecord(pages_.layout(), page_, int(row_ - 1)))
            return true;
    }
    return false;
}

// Steps to the next row of the table's data pages, row_ - 1; false after the last page.
bool TableScan::advanceRow()
{
    if (!started_) {
        started_ = true;
        row_ = 0;
        if (!nextDataPage())
            return false;
    }
    if (row_ >= page_.u16(pages_.layout().rowCountOffset)) {
        row_ = 0;
        if (!nextDataPage())
            return false;
    }
    ++row_;
    return true;
}

// As libmdb's mdb_read_next_dpg(), except that where libmdb would go on with a
// warning (a page of another table in the map, a map it cannot read, a page
// beyond the end of the file) the file is damaged.
bool TableScan::nextDataPage()
{
    const std::int32_t next = nextMappedPage();
    if (next < 0)
        throw Damaged{};
    if (next == 0 || std::uint32_t(next) == physicalPage_)
        return false;
    Page page = pages_.read(std::uint32_t(next));
    physicalPage_ = std::uint32_t(next);
    if (page.u8(0) != dataPageType || page.u32(4) != table_.page)
        throw Damaged{};
    page_ = std::move(page);
    return true;
}

// libmdb's mdb_map_find_next(): the next page after the current one that the
// table's usage map lists, 0 for none, negative where libmdb gives up on the map.
std::int32_t TableScan::nextMappedPage()
{
    switch (table_.usageMap[0]) {
    case inlineMap:
        return nextInlineMappedPage();
    case bitmapPagesMap:
        return nextBitmapMappedPage();
    default:
        return -1;
    }
}

// The map holds the first page's number and a bitmap of the pages from it on.
std::int32_t TableScan::nextInlineMappedPage() const
{
    const auto& map = table_.usageMap;
    if (map.size() < 5)
        return 0;
    const std::uint32_t first = le32(map, 1);
    const auto bits = std::uint32_t((map.size() - 5) * 8);
    for (std::uint32_t i = physicalPage_ >= first ? physicalPage_ - first + 1 : 0; i < bits; ++i) {
        if (map[5 + i / 8] & (1 << i % 8))
            return std::int32_t(first + i);
    }
    return 0;
}

// The map holds the numbers of bitmap pages, each covering a run of pages.
std::int32_t TableScan::nextBitmapMappedPage()
{
    const auto& map = table_.usageMap;
    const auto bits = std::uint32_t((pages_.layout().pageSize - 4) * 8);
    const auto bitmapCount = std::uint32_t((map.size() - 1) / 4);
    std::uint32_t offset = (physicalPage_ + 1) % bits;
    for (std::uint32_t index = (physicalPage_ + 1) / bits; index < bitmapCount; ++index) {
        const std::uint32_t bitmapPage = le32(map, index * 4 + 1);
        if (bitmapPage == 0)
            continue; // as libmdb does, keeping the offset for the next bitmap
        const Page bitmap = pages_.read(bitmapPage);
        for (std::uint32_t i = offset; i < bits; ++i) {
            if (bitmap.u8(4 + i / 8) & (1 << i % 8))
                return std::int32_t(index * bits + i);
        }
        offset = 0;
    }
    return 0;
}

} // namespace jetdb::check
