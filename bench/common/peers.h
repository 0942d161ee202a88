// The conversions the benchmarks compare: numtext and its peers, each as a
// loop over a whole set so that every call inside is direct.
#pragma once
#include <cstdint>
#include <span>

#include "sets.h"

namespace numtext_bench {

// Parses every text of the set into out[i] (binary64 bits).
using ParseRun = void (*)(const Texts&, std::uint64_t* out);
// Formats every value of the set, to the same 15 significant digits.
using FormatRun = void (*)(const Values&);

struct ParsePeer {
    const char* name;
    ParseRun run;
};

struct FormatPeer {
    const char* name;
    FormatRun run;
};

// numtext first, then the peers this target has.
std::span<const ParsePeer> parse_peers();
std::span<const FormatPeer> format_peers();

// The peer each target of the project is set against.
inline constexpr const char* parse_rival = "fast_float";
inline constexpr const char* format_rival = "to_chars";

// numtext's 23-column texts of every value, folded into a digest.
std::uint64_t format_digest(const Values& v);

}  // namespace numtext_bench
