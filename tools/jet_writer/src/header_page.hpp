#pragma once
// Page 0: the format version and, inside a masked region, the code page and database key.

#include "bytes.hpp"
#include "format.hpp"

namespace jet::detail {

Bytes headerPage(const FormatConstants& format, int codePage);

} // namespace jet::detail
