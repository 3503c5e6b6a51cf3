/*
 * Computes an MD5 digest by folding 64-byte blocks into four running words. Whole blocks are read
 * straight from the input, then a padded tail goes through the same step, and the words are
 * printed as hexadecimal.
 */
#include "engine/assets/md5.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace brawn {
namespace {

// Four shifts for each round of 16 steps: step 37 is in round 2, so it takes entry 2 * 4 + 1 = 9,
// which is 11.
constexpr std::array<int, 16> kShifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// The integer parts of |sin(i + 1)| x 2^32, which doubles hold exactly enough.
const std::array<std::uint32_t, 64>& Sines() {
    static const std::array<std::uint32_t, 64> sines = [] {
        std::array<std::uint32_t, 64> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return table;
    }();
    return sines;
}

// Shifts give the same word on any host: bytes 1, 2, 0, 0 make 513. The last byte is widened
// first, to keep its top bit out of a sign.
std::uint32_t LittleEndianWord(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

// `block` must hold 64 bytes. The result is added to `state`, so blocks must come in order.
void Digest(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
    const auto& sines = Sines();
    std::array<std::uint32_t, 16> words;
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = LittleEndianWord(block + 4 * i);
    auto [a, b, c, d] = state;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int word;
        switch (i / 16) {
            case 0: f = (b & c) | (~b & d), word = i; break;
            case 1: f = (d & b) | (~d & c), word = (5 * i + 1) % 16; break;
            case 2: f = b ^ c ^ d, word = (3 * i + 5) % 16; break;
            default: f = c ^ (b | ~d), word = 7 * i % 16; break;
        }
        const std::uint32_t sum = a + f + sines[i] + words[word];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[i / 16 * 4 + i % 4]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

std::string Md5Hex(std::string_view data) {
    constexpr std::size_t kBlock = 64;
    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t whole = data.size() / kBlock * kBlock;
    for (std::size_t at = 0; at < whole; at += kBlock) Digest(state, bytes + at);

    // The rest, a one bit, zeros, and the length in bits, filling one block or two.
    std::array<unsigned char, 2 * kBlock> tail{};
    const std::size_t rest = data.size() - whole;
    std::memcpy(tail.data(), bytes + whole, rest);
    tail[rest] = 0x80;
    // The marker and the length need 9 bytes: a rest of 55 fits one block, 56 takes two.
    const std::size_t tailSize = rest + 1 + 8 <= kBlock ? kBlock : 2 * kBlock;
    const std::uint64_t bits = std::uint64_t{data.size()} * 8;
    for (int i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailSize; at += kBlock) Digest(state, tail.data() + at);

    std::string hex;
    for (const std::uint32_t word : state) {
        // Low byte first, so 0x67452301 would print as 01234567.
        for (int i = 0; i < 4; ++i) hex += fmt::format("{:02x}", (word >> (8 * i)) & 0xff);
    }
    return hex;
}

}  // namespace brawn
