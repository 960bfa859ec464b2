#pragma once
// Turns UTF-8 into the bytes a Jet file stores for text: UCS-2 (Jet 4, compressed where
// that is shorter) or one single-byte code page (Jet 3).

#include <cstddef>
#include <string>
#include <string_view>

#include "bytes.hpp"
#include "jet/writer.hpp"

namespace jet::detail {

class TextEncoder {
public:
    // Throws std::invalid_argument for a Jet 3 code page that readers cannot decode.
    TextEncoder(Format format, int codePage);
    ~TextEncoder();
    TextEncoder(const TextEncoder&) = delete;
    TextEncoder& operator=(const TextEncoder&) = delete;

    // Appends the stored form of a Text or Memo value and returns its length in characters.
    std::size_t appendValue(std::string_view utf8, Bytes& out);
    // Names are never compressed.
    Bytes encodeName(std::string_view utf8);

private:
    void decode(std::string_view utf8);
    void requireUcs2(const char* what) const;
    void appendUcs2(Bytes& out) const;
    bool appendCompressedUcs2(Bytes& out) const;
    void appendCodePage(std::string_view utf8, Bytes& out);

    Format format_;
    int codePage_;
    void* converter_ = nullptr; // iconv_t for Jet 3
    std::u32string characters_; // the value being encoded
};

// "'ж' (U+0436)", for error messages.
std::string describeCharacter(char32_t c);

} // namespace jet::detail
