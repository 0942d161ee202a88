// numtext against its peers with Google Benchmark: texteenreel against
// std::from_chars, fast_float, double-conversion and strtod on six text sets,
// reelentexte against std::to_chars (scientific, 14 places), fmt with a
// compiled format, double-conversion and snprintf("%.14E") on two value sets.
// Each benchmark is one pass over a whole set; the figures are the fastest of
// the repetitions, taken in random order.
//
//   bench_numtext_gbench [--count=N] [--print-reference] [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "check.h"
#include "options.h"
#include "peers.h"
#include "report.h"
#include "sets.h"

namespace {

using namespace numtext_bench;

// Keeps the fastest repetition of each benchmark, in ns per call.
class fastest_reporter : public benchmark::BenchmarkReporter {
public:
    // Only a reference is kept, so the map must outlive the reporter and hold every benchmark's
    // name before the run starts.
    explicit fastest_reporter(const std::map<std::string, std::size_t>& calls) : calls_(calls) {}
    // Returning true lets the run go on; the usual context header is not printed.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Aggregates such as mean and median are not measurements of their own, and zero
            // iterations would divide by zero below.
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0) continue;
            const std::string name = r.run_name.function_name;
            // The accumulated time is in seconds over all iterations, and one iteration is a pass
            // over the set: 0.5 s for 10 iterations over 1000000 inputs gives 50 ns per call. at()
            // throws if the name was not entered in calls.
            const double ns = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations) /
                              static_cast<double>(calls_.at(name));
            const auto at = ns_.find(name);
            if (at == ns_.end() || ns < at->second) ns_[name] = ns;
        }
    }
    // Gives 0.0 for a benchmark that has no run, for instance one excluded by a filter.
    double ns(const std::string& name) const { return ns_.count(name) ? ns_.at(name) : 0.0; }

private:
    const std::map<std::string, std::size_t>& calls_;
    std::map<std::string, double> ns_;
};

// Builds names such as "parse/random, shortest/fast_float". Registration and table_of both use it,
// so the figures are found again under the same key.
std::string name_of(const char* kind, const std::string& set, const char* peer) {
    return std::string(kind) + "/" + set + "/" + peer;
}

// Lays the figures out with a row per set and a column per peer, in the order of the arguments, so
// numtext stays in the first column.
template <class Peer, class Set>
report_table table_of(const char* title, const char* kind, std::span<const Peer> peers, const std::vector<Set>& sets,
                      const fastest_reporter& r) {
    report_table t;
    t.title = title;
    for (const Peer& p : peers) t.peers.push_back(p.name);
    for (const Set& s : sets) {
        t.sets.push_back(s.name);
        t.ns.emplace_back();
        for (const Peer& p : peers) t.ns.back().push_back(r.ns(name_of(kind, s.name, p.name)));
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    common_options o;
    std::vector<char*> args{argv[0]};
    // Initialize takes char* arguments, so the defaults are writable arrays instead of string
    // literals.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    args.push_back(interleave);
    args.push_back(repetitions);
    for (int i = 1; i < argc; ++i)
        if (!take_common_option(argv[i], o)) args.push_back(argv[i]);  // later options win over the defaults above
    int n = static_cast<int>(args.size());
    // Initialize removes the options it recognises and lowers n; what remains afterwards is
    // unknown to both parsers and ends the program with status 2.
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 2;
    if (o.count == 0) {
        std::fprintf(stderr, "bench_numtext_gbench: --count needs a positive number\n");
        return 2;
    }
    const std::size_t count = o.count;

    const input_sets sets = make_sets(count);
    if (o.print_reference) {
        print_reference(sets);
        return 0;
    }
    std::printf("numtext benchmark, %s, Google Benchmark: %zu inputs per set\n", target_name(), count);
    // Stops before anything is registered or timed when the results do not hold.
    if (!check_results(sets, count)) return 1;

    std::map<std::string, std::size_t> calls;
    // All parse benchmarks write into this one buffer. count entries suffice because each text set
    // holds one text per value.
    std::vector<std::uint64_t> out(count);
    for (const text_set& t : sets.texts)
        for (const parse_peer& p : parse_peers()) {
            const std::string name = name_of("parse", t.name, p.name);
            calls[name] = t.size();
            // The lambda refers to t and out, so sets and out must live until
            // RunSpecifiedBenchmarks returns. The function pointer is copied.
            benchmark::RegisterBenchmark(name.c_str(), [&t, &out, run = p.run](benchmark::State& st) {
                for (auto _ : st) run(t, out.data());
            })->Unit(benchmark::kMillisecond);
        }
    for (const value_set& v : sets.values)
        for (const format_peer& p : format_peers()) {
            const std::string name = name_of("format", v.name, p.name);
            calls[name] = v.size();
            benchmark::RegisterBenchmark(name.c_str(), [&v, run = p.run](benchmark::State& st) {
                for (auto _ : st) run(v);
            })->Unit(benchmark::kMillisecond);
        }

    fastest_reporter reporter(calls);
    // The reporter passed here takes the place of the console output, so figures appear only in
    // the tables printed afterwards.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const report_table parse = table_of("text to real", "parse", parse_peers(), sets.texts, reporter);
    const report_table format = table_of("real to text", "format", format_peers(), sets.values, reporter);
    print_table(parse);
    print_table(format);
    // A single & evaluates both sides, so the second target is printed even when the first is
    // missed. The exit status stays 0 either way.
    const bool met = print_target(parse, "texteenreel", parse_rival, parse_limit()) &
                     print_target(format, "reelentexte", format_rival, format_limit());
    std::printf("\n%s\n", met ? "every target met" : "some targets NOT met");
}
