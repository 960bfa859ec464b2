#pragma once
// Sizes and offsets that differ between the Jet 3 and Jet 4 layouts.

#include <cstddef>
#include <cstdint>

#include "jet/writer.hpp"

namespace jet::detail {

struct FormatConstants {
    Format format;
    std::size_t pageSize;
    std::uint8_t versionByte;       // header offset 0x14
    std::size_t maskedHeaderBytes;  // RC4-masked run of the header from 0x18
    std::size_t sortOrderOffset;    // header offset of the database sort order
    std::size_t dataRowCountOffset; // data page: row count, followed by the row offsets
    std::size_t tdefRowCountOffset;
    std::size_t tdefTableTypeOffset; // the later TDEF fields follow at the same distances
    std::size_t columnDescriptorSize;
    std::size_t usageMapRowSize; // as real files make them: 1 + 4 + bitmap, or 1 + 4 * pointers
    std::uint64_t maxFileSize;

    bool isJet3() const { return format == Format::Jet3; }
    std::size_t dataPageHeaderSize() const { return dataRowCountOffset + 2; }
    // One row and its two-byte slot in the offset table fill a data page.
    std::size_t maxRowSize() const { return pageSize - dataPageHeaderSize() - 2; }
    // Width of the row's column count, variable-column count and offsets.
    std::size_t rowFieldSize() const { return isJet3() ? 1 : 2; }
};

inline const FormatConstants& constantsOf(Format format)
{
    static constexpr FormatConstants jet3{Format::Jet3,          2048, 0x00, 126, 0x3A, 8, 12, 20, 18, 133,
                                          std::uint64_t{1} << 30};
    static constexpr FormatConstants jet4{Format::Jet4,          4096, 0x01, 128, 0x6E, 12, 16, 40, 25, 69,
                                          std::uint64_t{1} << 31};
    return format == Format::Jet3 ? jet3 : jet4;
}

// Page/row pointers keep the row number in their low byte.
inline std::uint32_t pageRowPointer(std::uint32_t page, std::uint8_t row)
{
    return page << 8 | row;
}

} // namespace jet::detail
