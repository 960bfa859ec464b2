/*
 * Checks every 16-bit result and raises RuntimeError::overflow when it does not fit.
 */
#include "variant.h"

#include "runtime_error.h"

#include <limits>

namespace forms {

std::int16_t checkedInt16(std::int32_t value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError::overflow();
    return static_cast<std::int16_t>(value);
}

Variant::Variant(int number) : value_(checkedInt16(number)) {}

Variant Variant::operator+(int number) const
{
    // Both the operand and the sum are checked: 32767 + 1 overflows, and so does 0 + 40000.
    return Variant(checkedInt16(toInt32() + checkedInt16(number)));
}

QString Variant::toText() const
{
    return value_ ? QString::number(*value_) : QString();
}

} // namespace forms
