/*
 * Writes the low 16 or 32 bits of a value, least significant byte first, either over bytes already
 * in a buffer (put) or at the end of a vector (append). Higher bits are dropped: put16 of 0x12345
 * stores 0x45, 0x23.
 */
#pragma once
// Little-endian stores into page and row buffers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jet::detail {

using Bytes = std::vector<std::uint8_t>;

inline void put16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put32(std::uint8_t* at, std::uint32_t value)
{
    put16(at, value);
    put16(at + 2, value >> 16);
}

inline void append16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void append32(Bytes& out, std::uint32_t value)
{
    append16(out, value);
    append16(out, value >> 16);
}

} // namespace jet::detail
