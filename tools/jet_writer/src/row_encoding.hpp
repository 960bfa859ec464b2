#pragma once
// One table row in its stored layout:
//   [column count][fixed area][variable data][end offset][variable offsets, last first]
//   (Jet 3: [jump table])[variable count][null mask]
// with counts and offsets one byte wide in Jet 3 and two in Jet 4.

#include <vector>

#include "bytes.hpp"
#include "format.hpp"
#include "jet/writer.hpp"
#include "table_layout.hpp"
#include "text_encoding.hpp"

namespace jet::detail {

class RowEncoder {
public:
    RowEncoder(const FormatConstants& format, const TableLayout& layout, TextEncoder& encoder);

    // The stored row, valid until the next call. Throws std::invalid_argument, naming the
    // column, for a value that cannot be stored or a row too long for a page.
    const Bytes& encode(const std::vector<Value>& values);

private:
    void putFixed(std::size_t column, const Value& value);
    void appendVariable(std::size_t column, const Value& value);
    void appendOffsetTable();
    void appendJet3OffsetTable();

    const FormatConstants& format_;
    const TableLayout& layout_;
    TextEncoder& encoder_;
    Bytes row_;
    std::vector<std::size_t> variableOffsets_; // one a variable column, then the end offset
};

} // namespace jet::detail
