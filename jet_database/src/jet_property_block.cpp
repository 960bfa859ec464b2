#include "jet_property_block.h"

#include <algorithm>
#include <array>

namespace jetdb::check {
namespace {

constexpr std::uint16_t namesChunk = 0x80;
constexpr std::size_t chunkHeaderSize = 6; // length (4), type (2)
constexpr std::size_t valueHeaderSize = 8; // length (2), flags, type, name index (2), size (2)

// A run of a block with bounds: libmdb reads 16- and 32-bit numbers at offsets
// it takes from the block itself.
class Chunk {
public:
    explicit Chunk(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::span<const std::uint8_t> part(std::size_t offset, std::size_t length) const
    {
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            throw Damaged{};
        return bytes_.subspan(offset, length);
    }
    std::uint8_t u8(std::size_t offset) const { return part(offset, 1)[0]; }
    std::uint16_t u16(std::size_t offset) const
    {
        const auto b = part(offset, 2);
        return std::uint16_t(b[0] | b[1] << 8);
    }
    std::uint32_t u32(std::size_t offset) const { return u16(offset) | std::uint32_t(u16(offset + 2)) << 16; }

private:
    std::span<const std::uint8_t> bytes_;
};

// How many bytes libmdb's mdb_col_to_string() reads for a property value of
// `type` beyond its size; none for the types it takes as text or leaves alone.
// A type it cannot show has it complain on stderr.
std::size_t bytesRead(std::uint8_t type, std::size_t size)
{
    switch (type) {
    case MDB_BINARY:
    case MDB_OLE:
        return 0;
    case MDB_TEXT:
    case MDB_MEMO:
        return size;
    case MDB_BOOL:
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT:
        return 4;
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return 8;
    case MDB_REPID:
        return 16;
    default:
        throw Damaged{};
    }
}

// mdb_read_props_list(): the property names, each a 16-bit length and the name.
std::size_t countNames(const Chunk& chunk)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < chunk.size(); ++count) {
        const std::size_t length = chunk.u16(pos);
        pos += 2;
        chunk.part(pos, length);
        pos += length;
    }
    return count;
}

// mdb_read_props(): a block name, then values until one names no known
// property or runs past the chunk.
void checkValues(const Chunk& chunk, std::size_t nameCount, std::size_t& textValuesLeft)
{
    const std::size_t nameLength = chunk.u16(4);
    std::size_t pos = 6 + nameLength;
    chunk.part(0, pos);
    while (pos < chunk.size()) {
        const auto header = chunk.part(pos, valueHeaderSize);
        const std::uint8_t type = header[3];
        if (chunk.u16(pos + 4) >= nameCount)
            break;
        const std::size_t size = chunk.u16(pos + 6);
        if (pos + valueHeaderSize + size > chunk.size())
            break;
        if (type == MDB_MONEY) {
            // libmdb reads a money value from its page buffer, at the value's offset in the chunk.
            if (pos + valueHeaderSize + 8 > MDB_PGSIZE)
                throw Damaged{};
        } else {
            const auto value = chunk.part(pos + valueHeaderSize, bytesRead(type, size));
            if (type == MDB_DATETIME && isNotANumber(value))
                throw Damaged{};
        }
        if (type == MDB_TEXT || type == MDB_MEMO) {
            if (textValuesLeft == 0)
                throw Damaged{};
            --textValuesLeft;
        }
        const std::size_t length = chunk.u16(pos);
        if (length == 0)
            throw Damaged{}; // libmdb would read this value forever
        pos += length;
    }
}

} // namespace

void checkPropertyBlock(std::span<const std::uint8_t> block, std::size_t& textValuesLeft)
{
    static constexpr std::array<std::uint8_t, 4> kkd{'K', 'K', 'D', 0};
    static constexpr std::array<std::uint8_t, 4> mr2{'M', 'R', '2', 0};
    const Chunk whole(block);
    const auto signature = whole.part(0, 4);
    if (!std::equal(signature.begin(), signature.end(), kkd.begin()) &&
        !std::equal(signature.begin(), signature.end(), mr2.begin()))
        throw Damaged{};

    std::size_t nameCount = 0;
    bool namesRead = false;
    for (std::size_t pos = 4; pos < block.size();) {
        const std::size_t length = whole.u32(pos);
        const std::uint16_t type = whole.u16(pos + 4);
        if (length < chunkHeaderSize)
            throw Damaged{};
        const Chunk chunk(whole.part(pos + chunkHeaderSize, length - chunkHeaderSize));
        if (type == namesChunk) {
            nameCount = countNames(chunk);
            namesRead = true;
        } else if (type <= 2 && namesRead) {
            checkValues(chunk, nameCount, textValuesLeft);
        } else {
            throw Damaged{};
        }
        pos += length;
    }
}

} // namespace jetdb::check
