/*
 * Converts UTF-8 strings into the bytes a Jet file stores for text. Every public call first runs
 * decode, which validates the input and fills characters_ with code points. Jet 3 then converts
 * the original UTF-8 through the iconv converter opened in the constructor. Jet 4 checks that each
 * character fits UCS-2 and writes it either plain or compressed. Each call overwrites characters_,
 * so one encoder handles one value at a time, and the destructor closes the converter.
 */
#include "text_encoding.hpp"

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace jet::detail {
namespace {

// Single-byte code pages that libmdb recognises in a Jet 3 header; with any other
// value it falls back to 1252 and the text would read back wrong.
std::optional<std::string> iconvNameOf(int codePage)
{
    switch (codePage) {
    case 437:
    case 850:
    case 852:
    case 855:
    case 860:
    case 861:
    case 862:
    case 865:
    case 866:
    case 869:
    case 874:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
        return "CP" + std::to_string(codePage);
    case 20866:
        return "KOI8-R";
    case 21866:
        return "KOI8-U";
    default:
        break;
    }
    // Code pages 28591 to 28599 become ISO-8859-1 to -9 by subtracting 28590; for example, 28595
    // gives ISO-8859-5.
    if (codePage >= 28591 && codePage <= 28599)
        return "ISO-8859-" + std::to_string(codePage - 28590);
    return std::nullopt;
}

// Writes the 1- to 4-byte UTF-8 form. Example: U+0436 is below 0x800, so it becomes 0xC0|0x10 =
// 0xD0 followed by 0x80|0x36 = 0xB6. It is also used to measure how many input bytes each decoded
// character took.
std::string encodeUtf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Compressed Jet 4 text stores these characters in one byte.
bool fitsOneByte(char32_t c)
{
    return c <= 0xFF;
}

} // namespace

// Characters below U+0020 are shown by their code alone, so that no control character is printed
// inside a message. %04X pads to at least four digits, so U+10FFFF still prints in full.
std::string describeCharacter(char32_t c)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    if (c < 0x20)
        return code;
    return "'" + encodeUtf8(c) + "' (" + code + ")";
}

// Only Jet 3 opens a converter. For Jet 4, converter_ stays null, and appendCodePage is reached
// only on the Jet 3 paths.
TextEncoder::TextEncoder(Format format, int codePage) : format_(format), codePage_(codePage)
{
    if (format_ != Format::Jet3)
        return;
    const auto name = iconvNameOf(codePage);
    if (!name)
        throw std::invalid_argument("code page " + std::to_string(codePage) +
                                    " is not a single-byte code page that Jet 3 readers decode");
    const iconv_t cd = iconv_open(name->c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::invalid_argument("code page " + std::to_string(codePage) +
                                    " is not available on this system (iconv " + *name + ")");
    converter_ = cd;
}

TextEncoder::~TextEncoder()
{
    if (converter_)
        iconv_close(static_cast<iconv_t>(converter_));
}

void TextEncoder::decode(std::string_view utf8)
{
    characters_.clear();
    const auto invalid = [&](std::size_t at) {
        return std::invalid_argument("text is not valid UTF-8 (byte " + std::to_string(at + 1) + ")");
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // Lead bytes 0xC0 and 0xC1 can only begin overlong forms, and 0xF5 and above would exceed
        // U+10FFFF, so all of these get length 0 and are rejected.
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
        if (length == 0 || i + length > utf8.size())
            throw invalid(i);
        // 0x7F >> length masks the lead byte's payload bits: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
                throw invalid(i);
            c = c << 6 | (next & 0x3F);
        }
        // shortest[length] is the smallest code point that needs that many bytes. Example: E0 80
        // 81 decodes to 0x01, which is below 0x800, so it is refused as overlong.
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < shortest[length] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
            throw invalid(i);
        // Readers hand text on as C strings, which would end at the NUL.
        if (c == 0)
            throw std::invalid_argument("text holds the character U+0000");
        characters_ += c;
        i += length;
    }
}

// Jet 4 tries the compressed form first. It keeps that form when it is strictly shorter than plain
// UCS-2, or when plain is not allowed. Example: "abc" compresses to FF FE 61 62 63, 5 bytes
// against 6, and stays compressed. "a" compresses to 3 bytes against 2, so it is redone as plain.
// The return value counts characters, not bytes.
std::size_t TextEncoder::appendValue(std::string_view utf8, Bytes& out)
{
    decode(utf8);
    if (format_ == Format::Jet3) {
        appendCodePage(utf8, out);
        return characters_.size();
    }
    requireUcs2("text");
    // A plain value may not start with FF FE: readers take that as the compression mark.
    const bool plainUsable = characters_.empty() || characters_.front() != 0xFEFF;
    const std::size_t start = out.size();
    if (appendCompressedUcs2(out) && (!plainUsable || out.size() - start < 2 * characters_.size()))
        return characters_.size();
    // Truncating to start removes whatever the compressed attempt wrote, whether it was rejected
    // or simply longer.
    out.resize(start);
    if (!plainUsable)
        throw std::invalid_argument("Jet 4 text starting with U+FEFF must be stored compressed, "
                                    "and this text cannot be");
    appendUcs2(out);
    return characters_.size();
}

Bytes TextEncoder::encodeName(std::string_view utf8)
{
    decode(utf8);
    Bytes out;
    if (format_ == Format::Jet3) {
        appendCodePage(utf8, out);
        return out;
    }
    requireUcs2("names");
    appendUcs2(out);
    return out;
}

// UCS-2 stores one 16-bit unit per character, so anything above U+FFFF is refused, and the message
// names the first such character.
void TextEncoder::requireUcs2(const char* what) const
{
    for (const char32_t c : characters_)
        if (c > 0xFFFF)
            throw std::invalid_argument(std::string("Jet 4 ") + what + " cannot hold " + describeCharacter(c));
}

void TextEncoder::appendUcs2(Bytes& out) const
{
    for (const char32_t c : characters_)
        append16(out, c);
}

// Compressed text starts with FF FE; a 00 byte toggles between one-byte characters and
// plain UCS-2, so no character may have a zero low byte.
bool TextEncoder::appendCompressedUcs2(Bytes& out) const
{
    // This check runs before any byte is written, so when it returns false, out is unchanged.
    for (const char32_t c : characters_)
        if ((c & 0xFF) == 0)
            return false;
    out.push_back(0xFF);
    out.push_back(0xFE);
    bool oneByteMode = true;
    for (std::size_t i = 0; i < characters_.size();) {
        if (!fitsOneByte(characters_[i])) {
            if (oneByteMode)
                out.push_back(0x00);
            oneByteMode = false;
            append16(out, characters_[i++]);
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < characters_.size() && fitsOneByte(characters_[runEnd]))
            ++runEnd;
        // Leaving two-byte mode costs one byte here and one more to come back after the run.
        const std::size_t run = runEnd - i;
        // Example: in two-byte mode in the middle of the text, a run of 3 costs 00 + 3 + 00 = 5
        // bytes against 6, so it switches. A run of 2 would cost 4 either way, so it stays. At the
        // end of the text, no toggle back is needed, so a run of 2 already switches.
        const std::size_t switchCost = runEnd == characters_.size() ? 1 : 2;
        if (!oneByteMode && run > switchCost) {
            out.push_back(0x00);
            oneByteMode = true;
        }
        for (; i < runEnd; ++i) {
            if (oneByteMode)
                out.push_back(static_cast<std::uint8_t>(characters_[i]));
            else
                append16(out, characters_[i]);
        }
    }
    return true;
}

// First resets the converter's shift state. The output gets exactly one byte per character, and
// success requires all input consumed and all output filled. So a character that converts to more
// than one byte also fails.
void TextEncoder::appendCodePage(std::string_view utf8, Bytes& out)
{
    const auto cd = static_cast<iconv_t>(converter_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const std::size_t start = out.size();
    out.resize(start + characters_.size()); // single-byte code pages: one byte a character
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = reinterpret_cast<char*>(out.data() + start);
    std::size_t toLeft = characters_.size();
    if (iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) && toLeft == 0 && inLeft == 0)
        return;
    // iconv stops at the character it cannot convert.
    const std::size_t done = utf8.size() - inLeft;
    std::size_t index = 0;
    for (std::size_t byte = 0; byte < done; ++index)
        byte += encodeUtf8(characters_[index]).size();
    throw std::invalid_argument("code page " + std::to_string(codePage_) + " has no " +
                                describeCharacter(characters_[std::min(index, characters_.size() - 1)]));
}

} // namespace jet::detail
