#pragma once

#include <QColor>
#include <cstdint>

namespace forms {

// Colours as the designs write them: 0x00BBGGRR, red in the low byte. Values
// with the top bit set name a system colour by its number.
using Colour = std::uint32_t;

inline constexpr Colour SystemMenu = 0x80000004;
inline constexpr Colour SystemWindow = 0x80000005;
inline constexpr Colour SystemWindowText = 0x80000008;
inline constexpr Colour SystemButtonFace = 0x8000000F;
inline constexpr Colour SystemButtonText = 0x80000012;

QColor toQColor(Colour colour);

} // namespace forms
