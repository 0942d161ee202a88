// Number texts in the DLL's own code: numtext against the same toolchain's
// conversions, on the sets of bench_numtext_gbench, timed by a loop of its
// own, since Google Benchmark is not built for the Windows targets: each peer
// over a whole set, the fastest of the repetitions, the sets and peers taken
// in turn within each repetition. Prints figures; asserts nothing but that
// numtext's results are the native build's.
//
//   bench_numtext_loop [--count=N] [--repetitions=R] [--peers=a,b,...] [--print-reference]
//
// --peers keeps numtext and the peers named (fast_float,to_chars for a quick
// look at the targets).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "check.h"
#include "options.h"
#include "peers.h"
#include "report.h"
#include "sets.h"

namespace {

using namespace numtext_bench;

double seconds_of(auto run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Whether the comma-separated `list` holds `name`.
bool named(std::string_view list, std::string_view name) {
    for (;;) {
        const std::size_t comma = list.find(',');
        if (list.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

// numtext, then the peers that `wanted` names (all when it is empty).
template <class Peer>
std::vector<Peer> chosen(std::span<const Peer> peers, std::string_view wanted) {
    std::vector<Peer> r;
    for (const Peer& p : peers)
        if (r.empty() || wanted.empty() || named(wanted, p.name)) r.push_back(p);
    return r;
}

// Fills t.ns with the fastest pass of each peer over each set, in ns per call.
template <class Peer, class Set, class Run>
report_table time_all(const char* title, const std::vector<Peer>& peers, const std::vector<Set>& sets, int repetitions,
                      Run run) {
    report_table t;
    t.title = title;
    for (const Peer& p : peers) t.peers.push_back(p.name);
    t.ns.assign(sets.size(), std::vector<double>(peers.size(), std::numeric_limits<double>::infinity()));
    for (const Set& s : sets) t.sets.push_back(s.name);
    for (int r = 0; r < repetitions; ++r)
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t k = 0; k < peers.size(); ++k) {
                const std::size_t p = (k + r + s) % peers.size();  // each peer in every place of the turn
                const double sec = seconds_of([&] { run(peers[p], sets[s]); });
                t.ns[s][p] = std::min(t.ns[s][p], sec * 1e9 / static_cast<double>(sets[s].size()));
            }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    common_options o;
    int repetitions = 7;
    std::string_view wanted;
    for (int i = 1; i < argc; ++i) {
        if (take_common_option(argv[i], o)) continue;
        if (const char* r = option_value(argv[i], "--repetitions")) {
            repetitions = std::atoi(r);
        } else if (const char* w = option_value(argv[i], "--peers")) {
            wanted = w;
        } else {
            std::fprintf(stderr,
                         "usage: bench_numtext_loop [--count=N] [--repetitions=R] [--peers=a,b,...] "
                         "[--print-reference]\n");
            return 2;
        }
    }
    const std::size_t count = o.count;
    if (count == 0 || repetitions <= 0) {
        std::fprintf(stderr, "bench_numtext_loop: the count and the repetitions must be positive\n");
        return 2;
    }

    const input_sets sets = make_sets(count);
    if (o.print_reference) {
        print_reference(sets);
        return 0;
    }
    std::printf("numtext benchmark, %s: %zu inputs per set, fastest of %d passes\n", target_name(), count, repetitions);
    if (!check_results(sets, count)) return 1;

    std::vector<std::uint64_t> out(count);
    const report_table parse = time_all("text to real", chosen(parse_peers(), wanted), sets.texts, repetitions,
                                        [&](const parse_peer& p, const text_set& t) { p.run(t, out.data()); });
    const report_table format = time_all("real to text", chosen(format_peers(), wanted), sets.values, repetitions,
                                         [](const format_peer& p, const value_set& v) { p.run(v); });
    print_table(parse);
    print_table(format);
    const bool met = print_target(parse, "texteenreel", parse_rival, parse_limit()) &
                     print_target(format, "reelentexte", format_rival, format_limit());
    std::printf("\n%s\n", met ? "every target met" : "some targets NOT met");
    return 0;
}
