/*
 * Turns one row of values into on-page row bytes for a table layout. encode writes the column
 * count, then the fixed area where numbers are placed, then the variable values in column order,
 * recording where each starts. It ends with the offset table (two-byte offsets for Jet 4, one-byte
 * offsets plus a jump table for Jet 3) and the null mask. The row is built in a member buffer
 * reused by every call, so the returned reference holds only until the next encode.
 */
#include "row_encoding.hpp"

#include <limits>
#include <stdexcept>

namespace jet::detail {
namespace {

// Memo values kept inside the row: [length, 3 bytes][0x80][8 zero bytes][text].
constexpr std::size_t memoHeaderSize = 12;
constexpr std::uint8_t memoInRowFlag = 0x80;

} // namespace

RowEncoder::RowEncoder(const FormatConstants& format, const TableLayout& layout, TextEncoder& encoder)
    : format_(format), layout_(layout), encoder_(encoder)
{
}

const Bytes& RowEncoder::encode(const std::vector<Value>& values)
{
    const auto& columns = layout_.columns();
    if (values.size() != columns.size())
        throw std::invalid_argument("the row has " + std::to_string(values.size()) + " values for " +
                                    std::to_string(columns.size()) + " columns");
    row_.clear();
    variableOffsets_.clear();
    const std::size_t countSize = format_.rowFieldSize();
    // The fixed area starts zeroed, so a NULL number leaves zeros.
    row_.resize(countSize + layout_.fixedAreaSize(), 0);
    // Jet 4 adds the high byte; Jet 3 keeps only the low byte of the count.
    row_[0] = static_cast<std::uint8_t>(columns.size());
    if (countSize == 2)
        row_[1] = static_cast<std::uint8_t>(columns.size() >> 8);

    for (std::size_t column = 0; column < columns.size(); ++column) {
        try {
            const auto& value = values[column];
            // The placement, not the declared type, decides the kind of value: fixed columns take
            // numbers, and all others take text.
            const bool wantsNumber = layout_.placement(column).fixed;
            if (value && std::holds_alternative<std::int32_t>(*value) != wantsNumber)
                throw std::invalid_argument(wantsNumber ? "needs a number or NULL" : "needs text or NULL");
            if (wantsNumber)
                putFixed(column, value);
            else
                appendVariable(column, value);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("column \"" + columns[column].name + "\": " + e.what());
        }
    }
    if (layout_.variableCount() > 0) {
        // The end offset closes the last value, so each value's length is the next offset minus
        // its own: offsets 20 and 35 with end 50 give 15 bytes each.
        variableOffsets_.push_back(row_.size());
        if (format_.isJet3())
            appendJet3OffsetTable();
        else
            appendOffsetTable();
    }
    // Null mask: one bit a column, set when the value is present.
    const std::size_t maskStart = row_.size();
    // (columns + 7) / 8 bytes: 7 columns need 1 byte, 9 need 2.
    row_.resize(maskStart + (columns.size() + 7) / 8, 0);
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (values[column])
            row_[maskStart + column / 8] |= static_cast<std::uint8_t>(1 << column % 8);

    // Checked on the finished row, with the offset table and mask included.
    if (row_.size() > format_.maxRowSize())
        throw std::invalid_argument("the row takes " + std::to_string(row_.size()) + " bytes, more than the " +
                                    std::to_string(format_.maxRowSize()) + " that fit one page");
    return row_;
}

void RowEncoder::putFixed(std::size_t column, const Value& value)
{
    if (!value)
        return; // a NULL keeps its zeroed bytes
    const ColumnPlacement& placement = layout_.placement(column);
    const std::int32_t number = std::get<std::int32_t>(*value);
    std::uint8_t* at = row_.data() + format_.rowFieldSize() + placement.fixedOffset;
    // A 4-byte slot takes any int32; the 2-byte Integer slot refuses values outside -32768..32767,
    // such as 40000.
    if (placement.fixedSize == 4) {
        put32(at, static_cast<std::uint32_t>(number));
        return;
    }
    if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max())
        throw std::invalid_argument(std::to_string(number) + " does not fit an Integer column");
    put16(at, static_cast<std::uint32_t>(number));
}

void RowEncoder::appendVariable(std::size_t column, const Value& value)
{
    // A NULL still records an offset, equal to the next one, so it takes zero bytes.
    variableOffsets_.push_back(row_.size());
    if (!value)
        return;
    const std::string& text = std::get<std::string>(*value);
    if (layout_.columns()[column].type == StoredType::Text) {
        // The count is checked after appending; the thrown error abandons the whole row anyway.
        const std::size_t characters = encoder_.appendValue(text, row_);
        if (characters > maxTextCharacters)
            throw std::invalid_argument("text of " + std::to_string(characters) + " characters is longer than the " +
                                        std::to_string(maxTextCharacters) + " a Text column holds");
        return;
    }
    const std::size_t header = row_.size();
    row_.resize(header + memoHeaderSize, 0);
    encoder_.appendValue(text, row_);
    // The length counts encoded bytes, not characters: 300 stored bytes give a header starting
    // 0x2C 0x01 0x00 0x80.
    const std::size_t stored = row_.size() - header - memoHeaderSize;
    // The length has three bytes; anything near that limit has failed the row size already.
    put16(&row_[header], static_cast<std::uint32_t>(stored));
    row_[header + 2] = static_cast<std::uint8_t>(stored >> 16);
    row_[header + 3] = memoInRowFlag;
}

void RowEncoder::appendOffsetTable()
{
    // Offsets go in reverse column order, the end offset first, with the variable count last.
    for (auto offset = variableOffsets_.rbegin(); offset != variableOffsets_.rend(); ++offset)
        append16(row_, static_cast<std::uint32_t>(*offset));
    append16(row_, static_cast<std::uint32_t>(layout_.variableCount()));
}

// Jet 3 offsets keep only their low byte. A jump table before the variable count supplies
// the rest: for a row of L bytes, (L - 1) / 256 entries, entry j (the one next to the
// count first) naming the first offset that reaches 256 * (j + 1). When the offset table
// itself pushes L over a 256 boundary the farthest entry is a dummy that readers drop.
void RowEncoder::appendJet3OffsetTable()
{
    const std::size_t end = variableOffsets_.back();
    const std::size_t jumps = end / 256;
    // tail counts the bytes still to come: one per offset, one per jump entry, the count byte and
    // the null mask. For example, end 253 with three offsets and seven columns has no jumps, but
    // length 258 crosses 256, so the dummy makes it 259.
    const std::size_t tail = variableOffsets_.size() + jumps + 1 + (layout_.columns().size() + 7) / 8;
    std::size_t length = end + tail;
    const bool dummy = (length - 1) / 256 != jumps;
    if (dummy)
        ++length;
    // Fails when the tail crosses more boundaries than the one a dummy covers.
    if ((length - 1) / 256 != jumps + (dummy ? 1 : 0))
        throw std::invalid_argument("the row's offsets cannot be stored in a Jet 3 row; "
                                    "use fewer columns or shorter values");

    for (auto offset = variableOffsets_.rbegin(); offset != variableOffsets_.rend(); ++offset)
        row_.push_back(static_cast<std::uint8_t>(*offset));
    if (dummy)
        row_.push_back(0xFF);
    // Entries go from the farthest boundary down, so entry 0 ends next to the count. The search
    // always stops, because the end offset is at least 256 * jumps.
    for (std::size_t j = jumps; j-- > 0;) {
        std::size_t first = 0;
        while (variableOffsets_[first] < 256 * (j + 1))
            ++first;
        row_.push_back(static_cast<std::uint8_t>(first));
    }
    row_.push_back(static_cast<std::uint8_t>(layout_.variableCount()));
}

} // namespace jet::detail
