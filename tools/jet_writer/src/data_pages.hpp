#pragma once
// Data pages of one table. Readers take a row's length from where its neighbour starts,
// so rows are laid from the page end downwards in row order, at most 255 on a page
// (page/row pointers keep the row number in one byte).

#include <cstddef>
#include <cstdint>

#include "bytes.hpp"
#include "format.hpp"

namespace jet::detail {

class DataPageBuilder {
public:
    DataPageBuilder(const FormatConstants& format, std::uint32_t ownerPage);

    // The row must be at most format.maxRowSize() bytes.
    void add(const Bytes& row);
    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(pages_.size() / format_.pageSize); }
    // The pages, back to back.
    const Bytes& pages() const { return pages_; }

private:
    void startPage();

    const FormatConstants& format_;
    std::uint32_t owner_;
    Bytes pages_;
    std::size_t pageStart_ = 0;
    std::size_t rowsOnPage_ = 0;
    std::size_t lowestRow_ = 0; // page offset of the last row laid
};

} // namespace jet::detail
