/*
 * Builds a table's definition page: a header holding the row count, column counts and the two
 * usage-map pointers, then one descriptor per column, then every column name with its length, then
 * a two-byte end mark. Descriptors and names follow the layout's column order. The TextEncoder
 * turns each name into stored bytes, and its errors are rethrown naming the column. The used
 * length is written into the header before the page is padded with zeros to a full page.
 */
#include "table_definition.hpp"

#include <stdexcept>

namespace jet::detail {
namespace {

constexpr std::uint32_t generalSortOrder = 0x0409;
constexpr std::uint32_t usualMarker = 0x0659; // found in real Jet 4 TDEFs and descriptors

bool holdsText(StoredType type)
{
    return type == StoredType::Text || type == StoredType::Memo;
}

// Fixed columns declare their width from the layout. Variable Text columns declare their largest
// stored size: 255 bytes in Jet 3, at one byte a character, and 510 in Jet 4, at two. Every other
// variable type declares 0.
std::uint16_t declaredSize(const FormatConstants& format, StoredType type, const ColumnPlacement& placement)
{
    if (placement.fixed)
        return placement.fixedSize;
    if (type != StoredType::Text)
        return 0;
    return static_cast<std::uint16_t>(format.isJet3() ? maxTextCharacters : 2 * maxTextCharacters);
}

// Grows out by one zero-filled descriptor and fills its fields in place, so any byte not written
// stays zero. Jet 3 and Jet 4 place the same fields at different offsets.
void appendDescriptor(const FormatConstants& format, const TableDefinition& definition, std::size_t column, Bytes& out)
{
    const StoredColumn& stored = definition.layout.columns()[column];
    const ColumnPlacement& placement = definition.layout.placement(column);
    const auto columnNumber = static_cast<std::uint32_t>(column);
    const std::uint32_t sortOrder = holdsText(stored.type) ? generalSortOrder : 0;
    const std::uint8_t flags = placement.fixed ? 0x03 : 0x02;
    const std::size_t start = out.size();
    out.resize(start + format.columnDescriptorSize);
    // d is taken only after the resize, because resizing can move the vector's storage.
    std::uint8_t* d = out.data() + start;
    d[0] = static_cast<std::uint8_t>(stored.type);
    if (format.isJet3()) {
        put16(d + 1, columnNumber);
        put16(d + 3, placement.variableIndex);
        put16(d + 5, columnNumber);
        put16(d + 9, sortOrder);
        put16(d + 11, holdsText(stored.type) ? static_cast<std::uint32_t>(definition.codePage) : 0);
        d[13] = flags;
        put16(d + 14, placement.fixedOffset);
        put16(d + 16, declaredSize(format, stored.type, placement));
    } else {
        put32(d + 1, usualMarker);
        put16(d + 5, columnNumber);
        put16(d + 7, placement.variableIndex);
        put16(d + 9, columnNumber);
        put16(d + 11, sortOrder);
        d[15] = flags;
        d[16] = holdsText(stored.type) ? 0x01 : 0x00; // values may be compressed
        put16(d + 21, placement.fixedOffset);
        put16(d + 23, declaredSize(format, stored.type, placement));
    }
}

} // namespace

Bytes tableDefinitionPage(const FormatConstants& format, const TableDefinition& definition, TextEncoder& encoder)
{
    const TableLayout& layout = definition.layout;
    const std::size_t t = format.tdefTableTypeOffset;
    Bytes page(t + 23, 0); // the header, up to the first column descriptor
    page[0] = 0x02;
    page[1] = 0x01;
    if (format.isJet3()) {
        page[2] = 'V';
        page[3] = 'C';
    } else {
        put32(&page[12], usualMarker);
    }
    put32(&page[format.tdefRowCountOffset], definition.rowCount);
    page[t] = static_cast<std::uint8_t>(definition.kind);
    const auto columnCount = static_cast<std::uint32_t>(layout.columns().size());
    // The layout caps the column count at 255, so it always fits this 16-bit field and the one at
    // t + 5.
    put16(&page[t + 1], columnCount);
    put16(&page[t + 3], static_cast<std::uint32_t>(layout.variableCount()));
    put16(&page[t + 5], columnCount);
    put32(&page[t + 15], definition.ownedPagesMap);
    put32(&page[t + 19], definition.freeSpaceMap);

    for (std::size_t column = 0; column < layout.columns().size(); ++column)
        appendDescriptor(format, definition, column, page);
    // Names come after all descriptors, in the same order. Jet 3 prefixes each with a one-byte
    // length, and Jet 4 with a two-byte length. A name of at most 64 characters takes at most 64
    // bytes in Jet 3.
    for (const StoredColumn& column : layout.columns()) {
        Bytes name;
        try {
            name = encoder.encodeName(column.name);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("column name \"" + column.name + "\": " + e.what());
        }
        if (format.isJet3())
            page.push_back(static_cast<std::uint8_t>(name.size()));
        else
            append16(page, static_cast<std::uint32_t>(name.size()));
        page.insert(page.end(), name.begin(), name.end());
    }
    // No long-value columns to list: the trailer is its end mark alone.
    append16(page, 0xFFFF);

    const std::size_t length = page.size();
    if (length > format.pageSize)
        throw std::invalid_argument("the columns of table \"" + layout.name() + "\" and their names take " +
                                    std::to_string(length) + " bytes, more than one " +
                                    std::to_string(format.pageSize) + "-byte page");
    put32(&page[8], static_cast<std::uint32_t>(length));
    // The guard keeps pageSize - length - 8 from wrapping when the used bytes come within 8 of a
    // full page; in that case the field stays 0. Example: a 4096-byte page with 1000 bytes used
    // gets 3088.
    if (!format.isJet3() && length + 8 <= format.pageSize)
        put16(&page[2], static_cast<std::uint32_t>(format.pageSize - length - 8));
    page.resize(format.pageSize, 0);
    return page;
}

} // namespace jet::detail
