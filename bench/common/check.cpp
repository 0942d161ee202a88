/*
 * Decides whether numtext's results are good enough to be timed. Each text set is parsed by
 * numtext, the bits are compared one by one with std::from_chars in the native build, and at the
 * default count both inputs and results are folded into digests and compared with a stored table.
 * Value sets go through format_digest in the same way. The other peers parse the same texts, but a
 * difference there is only printed.
 */
#include "check.h"

#include <bit>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "peers.h"

namespace numtext_bench {
namespace {

// One row per set. For a text set the inputs digest covers the characters and the results digest
// the parsed bits; for a value set they cover the bits and the formatted texts. Rows tie together:
// the shortest and 17-digit texts of "random" parse back to the digest of the "random" values,
// while its 23-column texts, with 15 digits, do not.
struct reference_digests {
    const char* set;
    std::uint64_t inputs;   // the texts, or the bits of the values
    std::uint64_t results;  // numtext's bits, or numtext's texts
};

// From print_reference in the native build, for default_count inputs.
constexpr reference_digests references[] = {
    {"random, 23-column", 0x96e79414a2fdbc3fu, 0xe83b66433f215f7du},
    {"random, shortest", 0xb67906aefb238c0du, 0xfdddb7e8835d36c9u},
    {"random, 17-digit", 0xc88302e14c6b48d5u, 0xfdddb7e8835d36c9u},
    {"sensor, 23-column", 0xf7ed0a0e69ef4b09u, 0x885ac6da38ec7394u},
    {"sensor, shortest", 0x707a66f0172bf9e4u, 0x885ac6da38ec7394u},
    {"sensor, 17-digit", 0x14547f7084a3a1b8u, 0x885ac6da38ec7394u},
    {"random", 0xfdddb7e8835d36c9u, 0x0fdc345e475208a9u},
    {"sensor", 0x885ac6da38ec7394u, 0x22ada180c71f9e4bu},
};

// The name must match exactly, including the ", shortest" style suffix that make_sets builds. Null
// means the set has no row, and the caller then skips the digest comparison.
const reference_digests* reference_of(const std::string& set) {
    for (const reference_digests& r : references)
        if (set == r.set) return &r;
    return nullptr;
}

// The vector gets its full size first, because run writes out[i] through a bare pointer and cannot
// grow it.
std::vector<std::uint64_t> parsed_by(const parse_peer& p, const text_set& t) {
    std::vector<std::uint64_t> out(t.size());
    p.run(t, out.data());
    return out;
}

#if NUMTEXT_BENCH_NATIVE
// Natively from_chars is correctly rounded: numtext must give its bits.
bool same_as_from_chars(const text_set& t, const std::vector<std::uint64_t>& got) {
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char* p = t.text(i);
        double d = 0;
        // from_chars accepts no leading blank, so one is stepped over. On failure it leaves d
        // alone, so such a text is compared as the bits of +0.
        std::from_chars(p + (*p == ' '), p + t.length[i], d);
        const std::uint64_t want = std::bit_cast<std::uint64_t>(d);
        // The && keeps wrong++ from running on equal bits, so every mismatch is counted but only
        // the first five are printed: with 7 mismatches, 5 lines appear and the summary says 7.
        if (got[i] != want && wrong++ < 5)
            std::printf("  %s: \"%s\" gave %016" PRIx64 ", from_chars %016" PRIx64 "\n", t.name.c_str(), p, got[i],
                        want);
    }
    if (wrong != 0) std::printf("  %s: %zu results differ from from_chars\n", t.name.c_str(), wrong);
    return wrong == 0;
}
#endif

bool matches(const char* what, const std::string& set, std::uint64_t got, std::uint64_t want) {
    if (got == want) return true;
    std::printf("  %s: the %s differ from the native build's (digest %016" PRIx64 ", native %016" PRIx64 ")\n",
                set.c_str(), what, got, want);
    return false;
}

}  // namespace

// A false result makes the benchmark mains stop with status 1 before any timing.
bool check_results(const input_sets& s, std::size_t count) {
    // A digest folds a whole set, so the stored ones fit only sets of exactly default_count
    // inputs.
    const bool digests = count == default_count;
    bool ok = true;
    const auto peers = parse_peers();
    for (const text_set& t : s.texts) {
        const std::vector<std::uint64_t> mine = parsed_by(peers[0], t);
#if NUMTEXT_BENCH_NATIVE
        // The call stands left of && ok so that it still runs, and prints its findings, after an
        // earlier check has failed.
        ok = same_as_from_chars(t, mine) && ok;
#endif
        if (const reference_digests* r = digests ? reference_of(t.name) : nullptr) {
            // The inputs are checked apart from the results, which tells a set that was generated
            // differently from a conversion that went wrong.
            ok = matches("texts", t.name, digest_of(t), r->inputs) && ok;
            ok = matches("results", t.name, digest_of(mine), r->results) && ok;
        }
        // What the peers of this target make of the same texts.
        for (std::size_t p = 1; p < peers.size(); ++p) {
            // Index 0 is numtext, so the peers start at 1. Their differences leave ok unchanged.
            const std::vector<std::uint64_t> theirs = parsed_by(peers[p], t);
            std::size_t differ = 0;
            for (std::size_t i = 0; i < t.size(); ++i) differ += theirs[i] != mine[i];
            if (differ != 0)
                std::printf("  note: %s differs from numtext on %zu texts of %s\n", peers[p].name, differ,
                            t.name.c_str());
        }
    }
    for (const value_set& v : s.values)
        if (const reference_digests* r = digests ? reference_of(v.name) : nullptr) {
            ok = matches("values", v.name, digest_of(v.bits), r->inputs) && ok;
            ok = matches("number texts", v.name, format_digest(v), r->results) && ok;
        }
    // With another count ok can still be true, so the message says that no comparison with the
    // native build took place.
    std::printf("%s\n", !ok ? "numtext's results are NOT the native build's: no figures"
                        : digests
                            ? "numtext's results are the native build's, bit for bit"
                            : "numtext's results were not compared with the native build's (not the default count)");
    return ok;
}

// Rows come out in the syntax of the references table, texts before values as there. The digests
// depend on the count, so only a run at default_count gives rows that fit the table.
void print_reference(const input_sets& s) {
    const auto numtext = parse_peers()[0];
    for (const text_set& t : s.texts)
        std::printf("    {\"%s\", 0x%016" PRIx64 "u, 0x%016" PRIx64 "u},\n", t.name.c_str(), digest_of(t),
                    digest_of(parsed_by(numtext, t)));
    for (const value_set& v : s.values)
        std::printf("    {\"%s\", 0x%016" PRIx64 "u, 0x%016" PRIx64 "u},\n", v.name.c_str(), digest_of(v.bits),
                    format_digest(v));
}

}  // namespace numtext_bench
