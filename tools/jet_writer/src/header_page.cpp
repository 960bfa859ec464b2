#include "header_page.hpp"

#include <array>
#include <cstring>
#include <utility>

namespace jet::detail {
namespace {

constexpr std::size_t versionOffset = 0x14;
constexpr std::size_t maskedRegionOffset = 0x18;
constexpr std::size_t codePageOffset = 0x3C;
constexpr std::uint32_t generalSortOrder = 0x0409;

// The masked region is stored XORed with the RC4 keystream of this fixed key; a plain
// region would read as a random database key, and readers would then decrypt every page.
void applyHeaderMask(std::uint8_t* data, std::size_t size)
{
    constexpr std::array<std::uint8_t, 4> key{0xC7, 0xDA, 0x39, 0x6B};
    std::array<std::uint8_t, 256> state;
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] = static_cast<std::uint8_t>(i);
    for (std::size_t i = 0, j = 0; i < state.size(); ++i) {
        j = (j + state[i] + key[i % key.size()]) % 256;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < size; ++n) {
        i = (i + 1) % 256;
        j = (j + state[i]) % 256;
        std::swap(state[i], state[j]);
        data[n] ^= state[(state[i] + state[j]) % 256];
    }
}

} // namespace

Bytes headerPage(const FormatConstants& format, int codePage)
{
    Bytes page(format.pageSize, 0);
    page[1] = 0x01;
    std::memcpy(&page[4], "Standard Jet DB", 16);
    page[versionOffset] = format.versionByte;
    put16(&page[format.sortOrderOffset], generalSortOrder);
    put16(&page[codePageOffset], static_cast<std::uint32_t>(codePage));
    // The database key right after the code page stays 0: no page is encrypted.
    applyHeaderMask(&page[maskedRegionOffset], format.maskedHeaderBytes);
    return page;
}

} // namespace jet::detail
