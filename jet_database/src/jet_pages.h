#pragma once
// The pages of an open Jet database as libmdb itself reads them, for the checks
// that look at every structure before libmdb is let near it.

// glib first: mdbtools.h includes it inside extern "C", where its C++ parts do not compile.
#include <glib.h>
#include <mdbtools.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace jetdb::check {

// Raised by every check: something libmdb would read is damaged, and reading
// it could crash libmdb, hang it, or lose records without a word.
struct Damaged {};

// Offsets of libmdb's Jet 3 and Jet 4 layouts (its MdbFormatConstants).
struct Layout {
    bool jet3;
    std::size_t pageSize;
    std::size_t rowCountOffset; // data page: row count, then the row offsets
    std::size_t variableColumnCountOffset;
    std::size_t columnCountOffset;
    std::size_t realIndexCountOffset;
    std::size_t usageMapOffset;
    std::size_t freeMapOffset;
    std::size_t columnsStart;
    std::size_t realIndexEntrySize;
    std::size_t columnEntrySize;
    std::size_t columnNumberOffset;
    std::size_t variableIndexOffset;
    std::size_t flagsOffset;
    std::size_t fixedOffsetOffset;
    std::size_t sizeOffset;

    static const Layout& of(bool jet3);
};

// One page's bytes. Reads outside the page raise Damaged: where libmdb would
// read past a page, the file is damaged.
class Page {
public:
    Page() = default;
    explicit Page(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    std::uint8_t u8(std::size_t offset) const { return bytes(offset, 1)[0]; }
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    std::span<const std::uint8_t> bytes(std::size_t offset, std::size_t length) const;

private:
    std::vector<std::uint8_t> bytes_;
};

// Page and row numbers packed as Jet keeps them: page << 8 | row.
struct RowPointer {
    std::uint32_t page;
    int row;

    static RowPointer from(std::uint32_t packed);
};

// A row of a page as libmdb finds it through a row pointer.
struct FoundRow {
    Page page;
    std::size_t start;
    std::size_t length;
};

class Pages {
public:
    explicit Pages(MdbHandle* mdb) : mdb_(mdb), layout_(Layout::of(IS_JET3(mdb))) {}

    const Layout& layout() const { return layout_; }
    // The page as libmdb reads it (decrypted, a short last page padded with
    // zeros); Damaged where libmdb cannot read it.
    Page read(std::uint32_t number);
    // libmdb's mdb_find_pg_row(): Damaged where it would fail.
    FoundRow findRow(RowPointer pointer);
    // Text decoded as libmdb decodes it, into at most `capacity` - 1 bytes of UTF-8.
    std::string decode(std::span<const std::uint8_t> bytes, std::size_t capacity);

private:
    MdbHandle* mdb_;
    const Layout& layout_;
};

// Where row `row` lies on a data page, as libmdb's mdb_find_row() reads the
// offset table; false where libmdb refuses the row. `start` keeps its flag bits.
bool locateRow(const Layout& layout, const Page& page, int row, std::uint32_t& start, std::size_t& length);

// Whether 8 bytes hold a NaN double: libmdb turns a NaN date into text with
// undefined behaviour (its range check lets NaN through).
bool isNotANumber(std::span<const std::uint8_t> eightBytes);

constexpr std::uint32_t rowOffsetMask = 0x1FFF;
constexpr std::uint32_t deletedRowFlag = 0x4000;

} // namespace jetdb::check
