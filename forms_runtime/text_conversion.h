#pragma once

#include <QString>

namespace forms {

// A double as the runtime writes it into a caption: the shortest decimal form
// with up to 15 significant digits, no leading space, no trailing zeros
// ("2", "20", "0.5", "-3").
QString toText(double value);

} // namespace forms
