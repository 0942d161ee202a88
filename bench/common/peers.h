// The conversions the benchmarks compare: numtext and its peers, each as a
// loop over a whole set so that every call inside is direct.
#pragma once
#include <cstdint>
#include <span>

#include "sets.h"

namespace numtext_bench {

// Parses every text of the set into out[i] (binary64 bits).
using parse_run = void (*)(const text_set&, std::uint64_t* out);
// Formats every value of the set, to the same 15 significant digits.
using format_run = void (*)(const value_set&);

struct parse_peer {
    const char* name;
    parse_run run;
};

struct format_peer {
    const char* name;
    format_run run;
};

// numtext first, then the peers this target has.
std::span<const parse_peer> parse_peers();
std::span<const format_peer> format_peers();

// The peer each target of the project is set against.
inline constexpr const char* parse_rival = "fast_float";
inline constexpr const char* format_rival = "to_chars";

// numtext's 23-column texts of every value, folded into a digest.
std::uint64_t format_digest(const value_set& v);

}  // namespace numtext_bench
