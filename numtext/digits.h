// Decimal digits as they are read, one byte after the other: a byte is read
// only once the one before it is known not to be the NUL.
#pragma once
#include <cstdint>
#include <cstring>

namespace numtext {

// The digit's value, or above 9 for any other character.
constexpr unsigned digit_value(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

constexpr bool is_digit(char c) { return digit_value(c) <= 9; }

// The four bytes at p as a word, the first in the low byte. All four must
// be known to lie before or at the NUL.
inline std::uint32_t load4(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    v = __builtin_bswap32(v);
#endif
    return v;
}

// The number that four digit values make, one a byte, the first in the low
// byte: bytes 0 and 2 of v * 10 + (v >> 8) hold the two two-digit numbers.
inline std::uint32_t four_digits_value(std::uint32_t v) {
    v = v * 10 + (v >> 8);
    return ((v & 0x00FF00FF) * (100 * 65536 + 1)) >> 16;
}

// The number the four digits at p make. XOR takes "0" off each digit
// without a borrow reaching the next byte.
inline std::uint32_t four_digits_at(const char* p) { return four_digits_value(load4(p) ^ 0x30303030); }

// Up to four digits at p: appended to w, or making w when `fresh`. Returns
// how many there were; four, and more may follow. They make one number apart
// from w, so that w's chain of dependent operations is one multiply-add per
// four digits. A byte is read only once the one before it is known to be a
// digit.
template <bool fresh, class Word>
inline int digits_step(const char* p, Word& w) {
    const auto append = [&w](unsigned scale, unsigned x) { w = fresh ? Word{x} : w * scale + x; };
    const unsigned d0 = digit_value(p[0]);
    if (d0 > 9) {
        if (fresh) w = 0;
        return 0;
    }
    const unsigned d1 = digit_value(p[1]);
    if (d1 > 9) {
        append(10, d0);
        return 1;
    }
    const unsigned two = d0 * 10 + d1;
    const unsigned d2 = digit_value(p[2]);
    if (d2 > 9) {
        append(100, two);
        return 2;
    }
    const unsigned three = two * 10 + d2;
    const unsigned d3 = digit_value(p[3]);
    if (d3 > 9) {
        append(1000, three);
        return 3;
    }
    append(10000, three * 10 + d3);
    return 4;
}

// w * 10^n + the n digits at p (modulo 2^64, or 2^32 for a 32-bit w);
// returns the first non-digit.
template <class Word>
inline const char* append_digits(const char* p, Word& w) {
    int n;
    while ((n = digits_step<false>(p, w)) == 4) p += 4;
    return p + n;
}

// The digits at p as an integer, the same way (0 when there is none).
template <class Word>
inline const char* read_integer(const char* p, Word& w) {
    const int n = digits_step<true>(p, w);
    return n == 4 ? append_digits(p + 4, w) : p + n;
}

}  // namespace numtext
