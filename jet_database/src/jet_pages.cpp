/*
 * Reads Jet pages through libmdb's own page reader and bounds each read of them, raising Damaged
 * where libmdb would read past its data. Layout picks the Jet 3 or Jet 4 offsets. Page decodes
 * little-endian numbers within its bytes. Pages::read refuses pages beyond the file's end.
 * locateRow and findRow turn a row pointer into that row's start and length on its page.
 */
#include "jet_pages.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace jetdb::check {

const Layout& Layout::of(bool jet3)
{
    static constexpr Layout jet3Layout{true, 2048, 8, 23, 25, 31, 35, 39, 43, 8, 18, 1, 3, 13, 14, 16};
    static constexpr Layout jet4Layout{false, 4096, 12, 43, 45, 51, 55, 59, 63, 12, 25, 5, 7, 15, 21, 23};
    return jet3 ? jet3Layout : jet4Layout;
}

std::span<const std::uint8_t> Page::bytes(std::size_t offset, std::size_t length) const
{
    // Compares length with the bytes left after offset rather than adding the two, so a huge
    // length cannot wrap the sum.
    if (offset > bytes_.size() || length > bytes_.size() - offset)
        throw Damaged{};
    return {bytes_.data() + offset, length};
}

std::uint16_t Page::u16(std::size_t offset) const
{
    const auto b = bytes(offset, 2);
    // Little-endian: bytes 0x34 0x12 give 0x1234.
    return std::uint16_t(b[0] | b[1] << 8);
}

std::uint32_t Page::u32(std::size_t offset) const
{
    const auto b = bytes(offset, 4);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// For 0x00012305: page 0x123, row 5.
RowPointer RowPointer::from(std::uint32_t packed)
{
    // libmdb shifts the packed value as a signed int.
    return {std::uint32_t(std::int32_t(packed) >> 8), int(packed & 0xFF)};
}

Page Pages::read(std::uint32_t number)
{
    // libmdb refuses a page that starts beyond the end of the file, and reads a
    // page that starts exactly at the end as zeros; it would say so on stderr.
    struct stat file;
    // The page's start is computed in 64 bits, so a large page number times the page size cannot
    // wrap.
    if (fstat(fileno(mdb_->f->stream), &file) != 0 ||
        std::uint64_t(number) * layout_.pageSize > std::uint64_t(file.st_size))
        throw Damaged{};
    if (mdb_read_alt_pg(mdb_, number) != ssize_t(layout_.pageSize))
        throw Damaged{};
    // Copied out of libmdb's alternate buffer, so the page outlives the next read into that
    // buffer.
    return Page({mdb_->alt_pg_buf, mdb_->alt_pg_buf + layout_.pageSize});
}

bool locateRow(const Layout& layout, const Page& page, int row, std::uint32_t& start, std::size_t& length)
{
    if (row > 1000)
        return false;
    // Entry n of the offset table sits at rowCountOffset + 2 + 2n, right after the 16-bit row
    // count. A row ends where row n-1 starts, and row 0 ends at the page's end.
    start = page.u16(layout.rowCountOffset + 2 + std::size_t(row) * 2);
    const std::uint32_t next = row == 0 ? std::uint32_t(layout.pageSize)
                                        : page.u16(layout.rowCountOffset + std::size_t(row) * 2) & rowOffsetMask;
    const std::uint32_t first = start & rowOffsetMask;
    // Refuses a row that starts past the page or ends before it starts.
    if (first >= layout.pageSize || first > next || next > layout.pageSize)
        return false;
    length = next - first;
    return true;
}

FoundRow Pages::findRow(RowPointer pointer)
{
    FoundRow found{read(pointer.page), 0, 0};
    std::uint32_t start = 0;
    if (!locateRow(layout_, found.page, pointer.row, start, found.length))
        throw Damaged{};
    // The flag bits are stripped here only; locateRow keeps them for callers that test them.
    found.start = start & rowOffsetMask;
    return found;
}

bool isNotANumber(std::span<const std::uint8_t> eightBytes)
{
    std::uint64_t bits = 0;
    // Gathers the bytes little-endian into the double's bit pattern.
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t(eightBytes[i]) << 8 * i;
    return std::isnan(std::bit_cast<double>(bits));
}

std::string Pages::decode(std::span<const std::uint8_t> bytes, std::size_t capacity)
{
    std::string text(capacity, '\0');
    const int length =
        mdb_unicode2ascii(mdb_, reinterpret_cast<const char*>(bytes.data()), bytes.size(), text.data(), text.size());
    // First trimmed to the length libmdb reports, then cut at any NUL: "ab\0c" becomes "ab".
    text.resize(std::size_t(length));
    // libmdb's C strings end at the first NUL.
    text.resize(std::min(text.size(), text.find('\0')));
    return text;
}

} // namespace jetdb::check
