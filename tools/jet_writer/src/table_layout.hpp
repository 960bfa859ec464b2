#pragma once
// The columns of one table as stored: their Jet types and where each one's value sits in
// a row (fixed-length columns in the fixed area, the others in the variable part).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace jet::detail {

// Jet type codes. Integer and Ole appear only in the catalog.
enum class StoredType : std::uint8_t {
    Integer = 0x03,
    LongInteger = 0x04,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
};

struct StoredColumn {
    std::string name; // UTF-8
    StoredType type;
};

struct ColumnPlacement {
    bool fixed;
    std::uint16_t fixedOffset;   // fixed columns: offset within the fixed area
    std::uint16_t variableIndex; // variable columns: position in the row's offset table
    std::uint16_t fixedSize;     // fixed columns: bytes in the fixed area
};

// Most characters a Text column holds; longer text belongs in a Memo column.
inline constexpr std::size_t maxTextCharacters = 255;

// Readers match table and column names ignoring ASCII case only: names with equal keys clash.
std::string nameKey(std::string name);

class TableLayout {
public:
    // Throws std::invalid_argument for invalid or repeated names or a bad column count.
    TableLayout(std::string name, std::vector<StoredColumn> columns);

    const std::string& name() const { return name_; }
    const std::vector<StoredColumn>& columns() const { return columns_; }
    const ColumnPlacement& placement(std::size_t column) const { return placements_[column]; }
    std::size_t fixedAreaSize() const { return fixedAreaSize_; }
    std::size_t variableCount() const { return variableCount_; }

private:
    std::string name_;
    std::vector<StoredColumn> columns_;
    std::vector<ColumnPlacement> placements_;
    std::size_t fixedAreaSize_ = 0;
    std::size_t variableCount_ = 0;
};

} // namespace jet::detail
