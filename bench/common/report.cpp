/*
 * Prints the timings as tables and judges them against the project's limits. Both printing
 * functions read a report_table as ns[set][peer], so each row needs one figure per peer, with
 * numtext in column 0. The limits and the target's name are fixed when the program is built.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

namespace numtext_bench {

void print_table(const report_table& t) {
    std::printf("\n%s: ns per call (ratio to the fastest of the row)\n%-20s", t.title.c_str(), "");
    for (const std::string& p : t.peers) std::printf(" %16s", p.c_str());
    std::printf("\n");
    for (std::size_t s = 0; s < t.sets.size(); ++s) {
        const double fastest = *std::min_element(t.ns[s].begin(), t.ns[s].end());
        std::printf("%-20s", t.sets[s].c_str());
        for (const double ns : t.ns[s]) std::printf("  %7.1f (%5.2f)", ns, ns / fastest);
        std::printf("\n");
    }
}

bool print_target(const report_table& t, const char* conversion, const char* rival, double limit) {
    const auto at = std::find(t.peers.begin(), t.peers.end(), rival);
    // A table without the rival's column counts as a miss and prints nothing, as when the peers
    // were narrowed to others.
    if (at == t.peers.end()) return false;
    const std::size_t r = static_cast<std::size_t>(at - t.peers.begin());
    std::printf("\n%s / %s, target at most %.2f:\n", conversion, rival, limit);
    bool all = true;
    for (std::size_t s = 0; s < t.sets.size(); ++s) {
        // With numtext at 30 ns and the rival at 100 ns the ratio is 0.30, which meets a limit of
        // 0.33.
        const double ratio = t.ns[s][0] / t.ns[s][r];
        const bool met = ratio <= limit;
        all = all && met;
        std::printf("  %-20s %5.2f  %s\n", t.sets[s].c_str(), ratio, met ? "met" : "NOT MET");
    }
    return all;
}

// The Windows cases come first because __x86_64__ is defined for 64-bit Windows code too.
const char* target_name() {
#if defined(_WIN32) && defined(__x86_64__)
    return "x86-64 Windows code (under Wine)";
#elif defined(_WIN32) && defined(__i386__)
    return "i686 Windows code (under Wine)";
#elif defined(__x86_64__)
    return "native x86-64";
#else
    return "native";
#endif
}

// 32-bit code may take up to 1.2 times the rival's time; 64-bit code may not be slower.
double parse_limit() { return sizeof(void*) == 4 ? 1.2 : 1.0; }

double format_limit() { return 0.33; }

}  // namespace numtext_bench
