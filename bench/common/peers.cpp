/*
 * Wraps each conversion library in a function that runs over a whole set, and lists these
 * functions in two tables, one for parsing and one for formatting. parse_all and format_all hold
 * the shared loops; each wrapper passes them a lambda that adapts one library's call, so the peers
 * differ only in the conversion. The parsers leave binary64 bits in the caller's array, while the
 * formatters overwrite one local buffer whose contents are kept alive for the compiler.
 */
#include "peers.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#define FMT_HEADER_ONLY
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#if NUMTEXT_BENCH_DOUBLE_CONVERSION
#include <double-conversion/double-conversion.h>
#endif

#include "numtext.h"

namespace numtext_bench {
namespace {

// Makes the compiler treat the bytes at p as read, so no formatting is dropped.
inline void keep(const void* p) { asm volatile("" : : "g"(p) : "memory"); }

// The peers other than numtext and strtod take no leading blank: they are
// handed the text after it, as a host would.
template <class parse_result>
void parse_all(const text_set& t, std::uint64_t* out, parse_result parse) {
    // out must have room for t.size() entries. The end passed to parse points at the NUL after the
    // text.
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char* p = t.text(i);
        out[i] = parse(p, p + t.length[i]);
    }
}

void parse_numtext(const text_set& t, std::uint64_t* out) {
    // The end is ignored and a leading blank is handed over as it stands.
    parse_all(t, out, [](const char* p, const char*) { return numtext::texteenreel(p).bits; });
}

void parse_from_chars(const text_set& t, std::uint64_t* out) {
    parse_all(t, out, [](const char* p, const char* end) {
        double d = 0;
        // The comparison yields 1 for a leading blank and 0 otherwise, so the blank is skipped
        // without a branch in the source.
        std::from_chars(p + (*p == ' '), end, d);
        return std::bit_cast<std::uint64_t>(d);
    });
}

void parse_fast_float(const text_set& t, std::uint64_t* out) {
    parse_all(t, out, [](const char* p, const char* end) {
        double d = 0;
        fast_float::from_chars(p + (*p == ' '), end, d);
        return std::bit_cast<std::uint64_t>(d);
    });
}

void parse_strtod(const text_set& t, std::uint64_t* out) {
    // strtod skips leading white space itself and finds the end by the NUL that follows each text
    // in the set.
    parse_all(t, out, [](const char* p, const char*) { return std::bit_cast<std::uint64_t>(std::strtod(p, nullptr)); });
}

template <class Format>
void format_all(const value_set& v, Format format) {
    // The longest text with 14 decimals, such as -1.79769313486232E+308, has 22 characters, so 40
    // bytes leave room for it and its NUL.
    char out[40];
    for (const std::uint64_t b : v.bits) {
        format(b, out);
        keep(out);
    }
}

void format_numtext(const value_set& v) {
    // reelentexte takes a reference to an array of 24 chars, so the first 24 bytes of the buffer
    // are presented as one.
    format_all(v, [](std::uint64_t b, char* out) { numtext::reelentexte(b, *reinterpret_cast<char(*)[24]>(out)); });
}

// to_chars writes no NUL. Its limit of out + 39 keeps the last byte free for the one stored here,
// so the work matches that of snprintf. One digit before the point and 14 after make the 15
// significant digits.
void format_to_chars(const value_set& v) {
    format_all(v, [](std::uint64_t b, char* out) {
        *std::to_chars(out, out + 39, std::bit_cast<double>(b), std::chars_format::scientific, 14).ptr = '\0';
    });
}

void format_fmt(const value_set& v) {
    // FMT_COMPILE handles the format string at compile time; format_to returns the position after
    // the text, where the NUL goes.
    format_all(v, [](std::uint64_t b, char* out) {
        *fmt::format_to(out, FMT_COMPILE("{:.14E}"), std::bit_cast<double>(b)) = '\0';
    });
}

void format_snprintf(const value_set& v) {
    format_all(v, [](std::uint64_t b, char* out) { std::snprintf(out, 40, "%.14E", std::bit_cast<double>(b)); });
}

#if NUMTEXT_BENCH_DOUBLE_CONVERSION
namespace dc = double_conversion;

void parse_double_conversion(const text_set& t, std::uint64_t* out) {
    // Being static, the converter is built once, on the first call, and the lambda can use it
    // without a capture. ALLOW_LEADING_SPACES takes the place of the blank skipping done for
    // from_chars.
    static const dc::StringToDoubleConverter conv(dc::StringToDoubleConverter::ALLOW_LEADING_SPACES, 0.0, 0.0, nullptr,
                                                  nullptr);
    parse_all(t, out, [](const char* p, const char* end) {
        int used = 0;
        return std::bit_cast<std::uint64_t>(conv.StringToDouble(p, static_cast<int>(end - p), &used));
    });
}

void format_double_conversion(const value_set& v) {
    const dc::DoubleToStringConverter& conv = dc::DoubleToStringConverter::EcmaScriptConverter();
    format_all(v, [&conv](std::uint64_t b, char* out) {
        dc::StringBuilder sb(out, 40);
        conv.ToExponential(std::bit_cast<double>(b), 14, &sb);
        // Finalize writes the terminating NUL.
        sb.Finalize();
    });
}
#endif

// numtext must stay first: check_results and print_reference take parse_peers()[0] as numtext. The
// name "fast_float" must also stay equal to parse_rival.
constexpr parse_peer parsers[] = {
    {"numtext", parse_numtext},
    {"from_chars", parse_from_chars},
    {"fast_float", parse_fast_float},
#if NUMTEXT_BENCH_DOUBLE_CONVERSION
    {"double-conv", parse_double_conversion},
#endif
    {"strtod", parse_strtod},
};

// The same order holds here, and "to_chars" must stay equal to format_rival.
constexpr format_peer formatters[] = {
    {"numtext", format_numtext},
    {"to_chars", format_to_chars},
    {"fmt", format_fmt},
#if NUMTEXT_BENCH_DOUBLE_CONVERSION
    {"double-conv", format_double_conversion},
#endif
    {"snprintf", format_snprintf},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const parse_peer> parse_peers() { return parsers; }

std::span<const format_peer> format_peers() { return formatters; }

std::uint64_t format_digest(const value_set& v) {
    digest d;
    for (const std::uint64_t b : v.bits) {
        char out[24];
        numtext::reelentexte(b, out);
        // Only number_text_length characters are folded in, without the NUL, unlike digest_of for
        // a text set, which includes the NULs.
        for (int i = 0; i < numtext::number_text_length; ++i) d.add_byte(static_cast<unsigned char>(out[i]));
    }
    return d.h;
}

}  // namespace numtext_bench
