/*
 * Formats with 'g' to 15 digits and upper-cases the exponent: 1e20 gives "1E+20".
 */
#include "text_conversion.h"

namespace forms {

QString toText(double value)
{
    return QString::number(value, 'g', 15).toUpper();
}

} // namespace forms
