#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace forms {

// A variant field as the windows use it: either empty or a 16-bit signed
// integer. An empty value counts as 0 in comparisons, sums and conversions,
// and as the empty text when converted to text.
class Variant {
public:
    Variant() = default;
    // Raises the overflow error when the number does not fit in 16 bits.
    Variant(int number);

    bool isEmpty() const { return !value_.has_value(); }

    bool operator==(int number) const { return toInt32() == number; }
    bool operator<(int number) const { return toInt32() < number; }
    // 16-bit sum; raises the overflow error when it does not fit.
    Variant operator+(int number) const;

    std::int16_t toInt16() const { return value_.value_or(0); }
    std::int32_t toInt32() const { return value_.value_or(0); }
    QString toText() const;

private:
    std::optional<std::int16_t> value_;
};

// 16-bit signed arithmetic with the overflow test of the runtime.
std::int16_t checkedInt16(std::int32_t value);

} // namespace forms
