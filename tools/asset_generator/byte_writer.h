#pragma once

#include <QByteArray>

#include <cstdint>

namespace image_writers {

// Little-endian field appenders shared by the Windows and GIF formats.
inline void appendU8(QByteArray& out, uint8_t value)
{
    out.append(static_cast<char>(value));
}

inline void appendU16(QByteArray& out, uint16_t value)
{
    appendU8(out, value & 0xFF);
    appendU8(out, value >> 8);
}

inline void appendU32(QByteArray& out, uint32_t value)
{
    appendU16(out, value & 0xFFFF);
    appendU16(out, value >> 16);
}

} // namespace image_writers
