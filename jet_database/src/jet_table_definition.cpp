/*
 * Reads a table definition page and the column entries and names after it, which may run on over
 * continuation pages, throwing Damaged on anything that does not fit. readTableDefinition checks
 * the page type, loads the usage map and checks the column count. It then places a
 * DefinitionCursor past the real-index entries, reads every column entry and then every name in
 * the same order, sorts the columns by number, and rejects two columns that share a number.
 */
#include "jet_table_definition.h"

#include <algorithm>
#include <set>

namespace jetdb::check {
namespace {

constexpr std::uint8_t tableDefinitionPageType = 0x02;
constexpr std::size_t mostColumns = 255;

// The bytes of a definition that runs on over further pages, read the way
// libmdb's read_pg_if_n() reads them: a position past the end of a page
// continues 8 bytes into the page named at offset 4.
class DefinitionCursor {
public:
    // `first` counts as already visited, so a chain that leads back to the definition page itself
    // is caught as a loop.
    DefinitionCursor(Pages& pages, std::uint32_t first, Page page, int position)
        : pages_(pages), page_(std::move(page)), position_(position), visited_{first}
    {
    }

    std::vector<std::uint8_t> read(std::size_t length)
    {
        const int pageSize = int(pages_.layout().pageSize);
        if (position_ < 0)
            throw Damaged{};
        // Each continuation page carries pageSize - 8 bytes, so with 4096-byte pages a position of
        // 4100 becomes 12 on the next page.
        while (position_ >= pageSize) {
            nextPage();
            position_ -= pageSize - 8;
        }
        std::vector<std::uint8_t> bytes;
        // A read that ends exactly at a page's end still steps on: with pageSize 4096, position
        // 4090 and length 6, the six bytes come from this page and the cursor then sits at 8 on
        // the next.
        while (std::size_t(position_) + length >= std::size_t(pageSize)) {
            const std::size_t piece = std::size_t(pageSize - position_);
            append(bytes, page_.bytes(std::size_t(position_), piece));
            length -= piece;
            nextPage();
            position_ = 8;
        }
        append(bytes, page_.bytes(std::size_t(position_), length));
        position_ += int(length);
        return bytes;
    }

private:
    static void append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes)
    {
        to.insert(to.end(), bytes.begin(), bytes.end());
    }

    // A chain that comes back to a page would have libmdb read it forever.
    void nextPage()
    {
        const std::uint32_t next = page_.u32(4);
        if (!visited_.insert(next).second)
            throw Damaged{};
        page_ = pages_.read(next);
    }

    Pages& pages_;
    Page page_;
    int position_;
    std::set<std::uint32_t> visited_;
};

bool isKnownType(std::uint8_t type)
{
    return (type >= MDB_BOOL && type <= MDB_MEMO) || type == MDB_REPID || type == MDB_NUMERIC || type == MDB_COMPLEX;
}

std::uint16_t le16(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

// Field offsets come from the layout. Bit 0x01 of the flags byte marks a fixed-width column, and
// yes/no columns get size 0 whatever the entry holds.
Column readColumn(const Layout& layout, const std::vector<std::uint8_t>& entry)
{
    Column column{entry[0],
                  entry[layout.columnNumberOffset],
                  le16(entry, layout.variableIndexOffset),
                  (entry[layout.flagsOffset] & 0x01) != 0,
                  le16(entry, layout.fixedOffsetOffset),
                  entry[0] == MDB_BOOL ? 0 : le16(entry, layout.sizeOffset),
                  {}};
    if (!isKnownType(column.type))
        throw Damaged{};
    return column;
}

// libmdb keeps a copy of the owned-pages map and reads its first byte on every
// new page: a map row of no bytes leaves it a null pointer.
std::vector<std::uint8_t> readUsageMap(Pages& pages, std::uint32_t pointer)
{
    const FoundRow map = pages.findRow(RowPointer::from(pointer));
    if (map.length == 0)
        throw Damaged{};
    const auto bytes = map.page.bytes(map.start, map.length);
    return {bytes.begin(), bytes.end()};
}

} // namespace

TableDefinition readTableDefinition(Pages& pages, std::uint32_t number)
{
    const Layout& layout = pages.layout();
    Page page = pages.read(number);
    if (page.u8(0) != tableDefinitionPageType)
        throw Damaged{};

    TableDefinition table{
        number, page.u16(layout.variableColumnCountOffset), {}, readUsageMap(pages, page.u32(layout.usageMapOffset))};
    // The free-space map row is looked up and its result discarded.
    pages.findRow(RowPointer::from(page.u32(layout.freeMapOffset)));

    const std::size_t count = page.u16(layout.columnCountOffset);
    // Zero columns, or more than mostColumns, is damage before any entry is read.
    if (count == 0 || count > mostColumns)
        throw Damaged{};
    // Column entries follow the real-index entries: were columnsStart 63 and two index entries of
    // 12 bytes, they would begin at 87.
    const std::uint32_t start = std::uint32_t(layout.columnsStart) +
                                page.u32(layout.realIndexCountOffset) * std::uint32_t(layout.realIndexEntrySize);
    DefinitionCursor cursor(pages, number, std::move(page), int(start));
    // All entries come first, then all names in the same column order, so the single cursor must
    // read them in this sequence.
    for (std::size_t i = 0; i < count; ++i)
        table.columns.push_back(readColumn(layout, cursor.read(layout.columnEntrySize)));
    for (Column& column : table.columns) {
        const auto size = cursor.read(layout.jet3 ? 1 : 2);
        // Jet 3 prefixes each name with one length byte, later versions with a little-endian
        // 16-bit length.
        const std::size_t nameSize = layout.jet3 ? size[0] : le16(size, 0);
        const auto name = cursor.read(nameSize);
        column.name = pages.decode(name, MDB_MAX_OBJ_NAME + 1);
    }

    std::stable_sort(table.columns.begin(), table.columns.end(),
                     [](const Column& a, const Column& b) { return a.number < b.number; });
    const auto sameNumber = [](const Column& a, const Column& b) { return a.number == b.number; };
    if (std::adjacent_find(table.columns.begin(), table.columns.end(), sameNumber) != table.columns.end())
        throw Damaged{};
    return table;
}

} // namespace jetdb::check
