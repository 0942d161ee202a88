/*
 * Builds the benchmark inputs so that they come out the same on every target. Two seeded
 * generators produce the binary64 bits, and texts_of turns each value set into three text sets,
 * stored back to back with an offset and a length per text. The digest functions reduce a set to
 * one word, with which check_results detects inputs or results that differ.
 */
#include "sets.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <random>

#include "numtext.h"

namespace numtext_bench {
namespace {

std::vector<std::uint64_t> random_finite(std::size_t count) {
    std::mt19937_64 rng(42);  // mt19937_64's output is the same everywhere
    std::vector<std::uint64_t> r;
    r.reserve(count);
    while (r.size() < count) {
        const std::uint64_t b = rng();
        // With the sign bit cleared, bits from 0x7FF << 52 upward are the infinities and NaNs.
        // They are drawn again, so the loop runs until count finite values are found; zeros and
        // subnormals are accepted.
        if ((b & ~(std::uint64_t{1} << 63)) < std::uint64_t{0x7FF} << 52) r.push_back(b);
    }
    return r;
}

// The binary64 nearest k/1000, read from its exact decimal text so that no
// target's floating-point division decides it.
std::vector<std::uint64_t> sensor_style(std::size_t count) {
    std::mt19937_64 rng(43);
    std::vector<std::uint64_t> r;
    r.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The modulus is one above the largest k, so 256000 itself can occur.
        const unsigned k = static_cast<unsigned>(rng() % 256001);
        char text[16];
        // k / 1000 is at most 256, three digits, so the longest text, "256.000", fits easily.
        char* end = std::to_chars(text, text + 8, k / 1000).ptr;
        *end++ = '.';
        // Writes exactly three decimals, with leading zeros: for k = 12045, frac is 45 and the
        // digits are 45/100 = 0, 45/10 = 4 and 5/1 = 5, giving "12.045".
        for (unsigned frac = k % 1000, div = 100; div != 0; frac %= div, div /= 10)
            *end++ = static_cast<char>('0' + frac / div);
        *end = '\0';
        // The bits come from numtext's own parser, so a change in its results also moves the
        // inputs digest of the "sensor" set.
        r.push_back(numtext::texteenreel(text).bits);
    }
    return r;
}

enum class text_form { column23, shortest, digits17 };

text_set texts_of(const value_set& v, text_form form, const char* form_name) {
    text_set t;
    t.name = v.name + ", " + form_name;
    // The longest shortest-form text, such as -2.2250738585072014e-308, has 24 characters; with
    // its NUL that makes 25.
    t.chars.reserve(v.bits.size() * 25);
    for (const std::uint64_t b : v.bits) {
        char buf[32];
        char* end;
        if (form == text_form::column23) {
            char out[24];
            numtext::reelentexte(b, out);
            std::memcpy(buf, out, numtext::number_text_length);
            end = buf + numtext::number_text_length;
        } else if (form == text_form::shortest) {
            end = std::to_chars(buf, buf + sizeof buf, std::bit_cast<double>(b)).ptr;
        } else {
            end = std::to_chars(buf, buf + sizeof buf, std::bit_cast<double>(b), std::chars_format::general, 17).ptr;
        }
        // The offset is taken before the text is appended. It has 32 bits, which bounds the
        // characters one set can hold.
        t.offset.push_back(static_cast<std::uint32_t>(t.chars.size()));
        t.length.push_back(static_cast<std::uint32_t>(end - buf));
        t.chars.insert(t.chars.end(), buf, end);
        t.chars.push_back('\0');
    }
    return t;
}

}  // namespace

// The names joined here are the keys of the reference table, so renaming a set or a form means
// changing its row as well.
input_sets make_sets(std::size_t count) {
    input_sets s;
    s.values.push_back({"random", random_finite(count)});
    s.values.push_back({"sensor", sensor_style(count)});
    for (const value_set& v : s.values) {
        s.texts.push_back(texts_of(v, text_form::column23, "23-column"));
        s.texts.push_back(texts_of(v, text_form::shortest, "shortest"));
        s.texts.push_back(texts_of(v, text_form::digits17, "17-digit"));
    }
    return s;
}

std::uint64_t digest_of(const text_set& t) {
    digest d;
    // The NULs are included, so the division into texts counts: "12", "3" and "1", "23" give
    // different byte sequences.
    for (const char c : t.chars) d.add_byte(static_cast<unsigned char>(c));
    return d.h;
}

std::uint64_t digest_of(const std::vector<std::uint64_t>& bits) {
    digest d;
    // add takes the low byte first by shifting, so the digest does not depend on the byte order of
    // the machine.
    for (const std::uint64_t b : bits) d.add(b);
    return d.h;
}

}  // namespace numtext_bench
