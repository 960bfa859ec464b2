/*
 * Fills consecutive data pages owned by one definition page. Each row goes just below the previous
 * one, and its offset goes into the next two-byte slot after the header. A new page begins at 255
 * rows, or when the row and its slot no longer fit.
 */
#include "data_pages.hpp"

#include <algorithm>

namespace jet::detail {
namespace {

constexpr std::size_t maxRowsPerPage = 255;

} // namespace

DataPageBuilder::DataPageBuilder(const FormatConstants& format, std::uint32_t ownerPage)
    : format_(format), owner_(ownerPage)
{
}

void DataPageBuilder::startPage()
{
    pageStart_ = pages_.size();
    pages_.resize(pageStart_ + format_.pageSize, 0);
    std::uint8_t* page = &pages_[pageStart_];
    page[0] = 0x01;
    page[1] = 0x01;
    put32(page + 4, owner_);
    rowsOnPage_ = 0;
    lowestRow_ = format_.pageSize;
}

void DataPageBuilder::add(const Bytes& row)
{
    const auto offsetTableEnd = [&](std::size_t rows) { return format_.dataPageHeaderSize() + 2 * rows; };
    // The Jet 4 header is 14 bytes, so a 100-byte third row fits only while the last row starts at
    // 14 + 2 * 3 + 100 = 120 or later.
    if (pages_.empty() || rowsOnPage_ == maxRowsPerPage || lowestRow_ < offsetTableEnd(rowsOnPage_ + 1) + row.size())
        startPage();
    std::uint8_t* page = &pages_[pageStart_];
    lowestRow_ -= row.size();
    std::copy(row.begin(), row.end(), page + lowestRow_);
    put16(page + format_.dataPageHeaderSize() + 2 * rowsOnPage_, static_cast<std::uint32_t>(lowestRow_));
    ++rowsOnPage_;
    put16(page + format_.dataRowCountOffset, static_cast<std::uint32_t>(rowsOnPage_));
    // Offset 2 holds the free gap between the slot table's end and the lowest row.
    put16(page + 2, static_cast<std::uint32_t>(lowestRow_ - offsetTableEnd(rowsOnPage_)));
}

} // namespace jet::detail
