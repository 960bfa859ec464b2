#pragma once

#include "runtime_error.h"

#include <array>
#include <cstdint>

namespace forms {

// A fixed array with the bounds Lower..Upper; every index is converted to a
// 32-bit integer and tested, and one outside the bounds raises the
// subscript-out-of-range error.
template <class T, std::int32_t Lower, std::int32_t Upper>
class FixedArray {
    static_assert(Lower <= Upper);

public:
    T& operator[](std::int32_t index) { return items_[offset(index)]; }
    const T& operator[](std::int32_t index) const { return items_[offset(index)]; }

private:
    static std::size_t offset(std::int32_t index)
    {
        if (index < Lower || index > Upper)
            throw RuntimeError::subscriptOutOfRange();
        return static_cast<std::size_t>(index - Lower);
    }

    std::array<T, Upper - Lower + 1> items_{};
};

} // namespace forms
