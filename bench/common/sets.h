// The inputs of the number-text benchmarks, the same on every target: random
// finite binary64 and sensor-style values (k/1000 for k in 0..256000), each as
// bits to format and as three kinds of text to parse.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace numtext_bench {

inline constexpr std::size_t default_count = 1000000;

// Texts back to back, each followed by a NUL.
struct text_set {
    std::string name;
    std::vector<char> chars;
    std::vector<std::uint32_t> offset;  // where each text starts in chars
    std::vector<std::uint32_t> length;  // without the NUL

    std::size_t size() const { return offset.size(); }
    const char* text(std::size_t i) const { return chars.data() + offset[i]; }
};

struct value_set {
    std::string name;
    std::vector<std::uint64_t> bits;

    std::size_t size() const { return bits.size(); }
};

struct input_sets {
    std::vector<value_set> values;  // to format: random, sensor
    std::vector<text_set> texts;    // to parse: each of values in 23-column, shortest and 17-digit texts
};

input_sets make_sets(std::size_t count);

// FNV-1a over 64-bit words or bytes: a digest that is the same on every target.
struct digest {
    std::uint64_t h = 0xcbf29ce484222325u;
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) add_byte(static_cast<unsigned char>(word >> (8 * i)));
    }
    void add_byte(unsigned char c) { h = (h ^ c) * 0x100000001b3u; }
};

std::uint64_t digest_of(const text_set& t);
std::uint64_t digest_of(const std::vector<std::uint64_t>& bits);

}  // namespace numtext_bench
