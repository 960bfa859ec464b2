#include "jet_rows.h"

#include <set>

namespace jetdb::check {
namespace {

// A long value's header: 3 bytes of length and a flag byte, a row pointer, 4 zero bytes.
constexpr int longValueHeaderSize = MDB_MEMO_OVERHEAD;
constexpr std::uint32_t keptInRow = 0x80000000;
constexpr std::uint32_t keptInOneRow = 0x40000000;

// Offsets of a row's variable fields (one more than there are fields: the end
// offset), as libmdb's mdb_crack_row3(): one byte each, the high bits in a jump table.
std::vector<std::uint32_t> jet3VariableOffsets(const Page& page, std::uint32_t rowStart, std::uint32_t rowEnd,
                                               std::uint32_t maskSize, std::uint32_t count)
{
    const std::uint32_t rowLength = rowEnd - rowStart + 1;
    std::uint32_t jumps = (rowLength - 1) / 256;
    const std::uint32_t last = rowEnd - maskSize - jumps - 1;
    if ((last - rowStart - count) / 256 < jumps)
        --jumps; // the farthest jump entry is a dummy
    if (maskSize + jumps + 1 > rowEnd || last >= page.size() || last < count)
        throw Damaged{};
    std::vector<std::uint32_t> offsets;
    std::uint32_t jumpsUsed = 0;
    for (std::uint32_t i = 0; i <= count; ++i) {
        while (jumpsUsed < jumps && i == page.u8(rowEnd - maskSize - jumpsUsed - 1))
            ++jumpsUsed;
        offsets.push_back(page.u8(last - i) + jumpsUsed * 256);
    }
    return offsets;
}

// The same for Jet 4, as mdb_crack_row4(): two bytes each.
std::vector<std::uint32_t> jet4VariableOffsets(const Page& page, std::uint32_t rowEnd, std::uint32_t maskSize,
                                               std::uint32_t count)
{
    if (maskSize + 3 + count * 2 + 2 > rowEnd)
        throw Damaged{};
    std::vector<std::uint32_t> offsets;
    for (std::uint32_t i = 0; i <= count; ++i)
        offsets.push_back(page.u16(rowEnd - maskSize - 3 - i * 2));
    return offsets;
}

// A memo kept on other pages, as libmdb's mdb_memo_to_string() gathers it:
// in one row, or in a chain of rows that each start with the next one's pointer.
void checkMemo(Pages& pages, const Page& page, const Field& field)
{
    if (field.size < longValueHeaderSize)
        return;
    const std::size_t start = std::size_t(field.start);
    const std::uint32_t length = page.u32(start);
    if (length & keptInRow)
        return;
    if (length & keptInOneRow) {
        pages.findRow(RowPointer::from(page.u32(start + 4)));
        return;
    }
    if (length & 0xFF000000)
        throw Damaged{}; // libmdb shows an empty text and complains on stderr

    std::uint64_t gathered = 0;
    std::set<std::uint32_t> visited;
    std::uint32_t pointer = page.u32(start + 4);
    do {
        if (!visited.insert(pointer).second)
            throw Damaged{}; // a chain that comes back may never end
        const FoundRow part = pages.findRow(RowPointer::from(pointer));
        const std::uint64_t reach = gathered + part.length;
        if (reach < 4 || reach - 4 > length || part.length < 4)
            break;
        gathered = reach - 4;
        pointer = part.page.u32(part.start);
    } while (pointer != 0);
    if (gathered < length)
        throw Damaged{}; // libmdb shows what it found and complains on stderr
}

void append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

} // namespace

bool holdsRecord(const Layout& layout, const Page& page, int row)
{
    std::uint32_t start = 0;
    std::size_t length = 0;
    return locateRow(layout, page, row, start, length) && length != 0 && !(start & deletedRowFlag);
}

std::optional<std::vector<Field>> crackRow(const Layout& layout, const TableDefinition& table, const Page& page,
                                           int row)
{
    if (!holdsRecord(layout, page, row))
        return std::nullopt;
    std::uint32_t start = 0;
    std::size_t length = 0;
    locateRow(layout, page, row, start, length);

    const std::uint32_t rowStart = start & rowOffsetMask;
    const std::uint32_t rowEnd = rowStart + std::uint32_t(length) - 1;
    const std::uint32_t columnCount = layout.jet3 ? page.u8(rowStart) : page.u16(rowStart);
    const std::uint32_t maskSize = (columnCount + 7) / 8;
    if (maskSize + (layout.jet3 ? 0 : 1) >= rowEnd)
        throw Damaged{};
    std::uint32_t variableCount = 0;
    std::vector<std::uint32_t> offsets;
    if (table.variableColumnCount > 0) {
        variableCount = layout.jet3 ? page.u8(rowEnd - maskSize) : page.u16(rowEnd - maskSize - 1);
        offsets = layout.jet3 ? jet3VariableOffsets(page, rowStart, rowEnd, maskSize, variableCount)
                              : jet4VariableOffsets(page, rowEnd, maskSize, variableCount);
    }

    const std::uint32_t fixedCount = columnCount - variableCount;
    const std::uint32_t countSize = layout.jet3 ? 1 : 2;
    std::uint32_t fixedFound = 0;
    std::vector<Field> fields;
    for (const Column& column : table.columns) {
        Field field{true, 0, 0};
        const bool fixedPresent = column.fixed && fixedFound < fixedCount;
        const bool variablePresent = !column.fixed && column.variableIndex < variableCount;
        if (fixedPresent) {
            field.start = int(rowStart + column.fixedOffset + countSize);
            field.size = column.size;
            ++fixedFound;
        } else if (variablePresent) {
            const std::uint32_t fieldStart = offsets[column.variableIndex];
            field.start = int(rowStart + fieldStart);
            field.size = int(offsets[column.variableIndex + 1] - fieldStart);
        }
        if (fixedPresent || variablePresent) {
            const std::uint8_t mask = page.u8(rowEnd - maskSize + 1 + column.number / 8u);
            field.null = (mask & 1 << column.number % 8) == 0;
        }
        const std::int64_t end = std::int64_t(field.start) + field.size;
        if (end < 0 || std::uint64_t(end) > rowStart + length)
            throw Damaged{};
        fields.push_back(field);
    }
    return fields;
}

void checkValue(Pages& pages, const Column& column, const Page& page, const Field& field)
{
    if (field.null || column.type == MDB_BOOL)
        return;
    // A negative size would have libmdb read a number or copy an OLE header
    // from wherever the start points, beyond the page.
    if (field.size < 0)
        throw Damaged{};
    if (field.size == 0)
        return;
    if (column.type == MDB_MEMO)
        checkMemo(pages, page, field);
    if (column.type == MDB_DATETIME && isNotANumber(page.bytes(std::size_t(field.start), 8)))
        throw Damaged{};
}

std::vector<std::uint8_t> readOleValue(Pages& pages, const Page& page, const Field& field)
{
    if (field.size < longValueHeaderSize)
        throw Damaged{};
    const std::size_t start = std::size_t(field.start);
    const std::uint32_t length = page.u32(start);
    std::vector<std::uint8_t> value;
    if (length & keptInRow) {
        append(value, page.bytes(start + longValueHeaderSize, std::size_t(field.size - longValueHeaderSize)));
        return value;
    }
    if (length & keptInOneRow) {
        const FoundRow row = pages.findRow(RowPointer::from(page.u32(start + 4)));
        append(value, row.page.bytes(row.start, row.length));
        return value;
    }
    if (length & 0xF0000000)
        throw Damaged{}; // libmdb reads nothing and complains on stderr

    // The first part is read whatever its pointer; libmdb stops at a null
    // pointer only from the second part on, and at a part with no bytes.
    std::set<std::uint32_t> visited;
    std::uint32_t pointer = page.u32(start + 4);
    for (bool first = true; first || pointer != 0; first = false) {
        if (!visited.insert(pointer).second)
            throw Damaged{}; // a chain that comes back would fill the memory
        const FoundRow part = pages.findRow(RowPointer::from(pointer));
        if (part.length < 4)
            throw Damaged{};
        append(value, part.page.bytes(part.start + 4, part.length - 4));
        pointer = part.page.u32(part.start);
        if (!first && part.length == 4)
            break;
    }
    return value;
}

} // namespace jetdb::check
