// reelentexte against std::to_chars (scientific, 14 places) and snprintf
// "%.14E"; texteenreel against std::from_chars and strtod. Every contender
// gets the same values: random finite binary64 over all exponents, and their
// shortest and 17-digit texts. After the table, the ratios of each pair.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numtext.h"

namespace {

// Serves both as the size of the input vectors and as the number of items per iteration reported
// to the library.
constexpr int count = 4096;

// The four vectors run in parallel: index i is the same number as bits, as a double and as two
// texts.
struct Inputs {
    std::vector<std::uint64_t> bits;
    std::vector<double> values;
    std::vector<std::string> shortest, digits17;
};

// The inputs are built once, on the first call. Each benchmark calls this before its timing loop,
// so the construction is not part of a measured time.
const Inputs& inputs() {
    static const Inputs in = [] {
        Inputs r;
        std::mt19937_64 rng(42);
        while (r.bits.size() < count) {
            const std::uint64_t b = rng();
            // Refuses infinities and NaNs, whose exponent bits are all ones; both signs pass
            // because the sign bit is masked out.
            if ((b & ~(std::uint64_t{1} << 63)) >= std::uint64_t{0x7FF} << 52) continue;
            double d;
            std::memcpy(&d, &b, sizeof d);
            char buf[64];
            r.bits.push_back(b);
            r.values.push_back(d);
            // to_chars writes no NUL, so the string is built from the range between buf and the
            // returned end.
            r.shortest.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
            // 17 significant digits are enough to identify any binary64 value, so this text stands
            // for the same number as the shortest one.
            std::snprintf(buf, sizeof buf, "%.17g", d);
            r.digits17.emplace_back(buf);
        }
        return r;
    }();
    return in;
}

// One iteration formats the whole set, so the reported time is for 4096 calls. SetItemsProcessed
// adds the rate per single conversion.
void BM_format_reelentexte(benchmark::State& state) {
    const auto& in = inputs();
    char out[24];
    for (auto _ : state)
        for (std::uint64_t b : in.bits) {
            numtext::reelentexte(b, out);
            // Makes the compiler treat the text as used; otherwise it could drop formatting whose
            // result nobody reads.
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_format_to_chars(benchmark::State& state) {
    const auto& in = inputs();
    char out[32];
    for (auto _ : state)
        for (double d : in.values) {
            // Both the returned struct and the buffer are marked as used. No NUL is written here,
            // unlike in the snprintf benchmark.
            benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, d, std::chars_format::scientific, 14));
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_format_snprintf(benchmark::State& state) {
    const auto& in = inputs();
    char out[32];
    for (auto _ : state)
        for (double d : in.values) {
            benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.14E", d));
            benchmark::DoNotOptimize(out);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

// 0 selects the shortest texts and any other value the 17-digit ones, matching the arguments
// registered below.
const std::vector<std::string>& texts(int which) { return which == 0 ? inputs().shortest : inputs().digits17; }

void BM_parse_texteenreel(benchmark::State& state) {
    const auto& t = texts(static_cast<int>(state.range(0)));
    // The parser receives only a pointer, so it is given c_str() with its terminating NUL.
    for (auto _ : state)
        for (const std::string& s : t) benchmark::DoNotOptimize(numtext::texteenreel(s.c_str()));
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_parse_from_chars(benchmark::State& state) {
    const auto& t = texts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const std::string& s : t) {
            double d;
            // The texts come from to_chars and "%.17g" without a width, so none begins with a
            // blank and from_chars can start at the first character.
            benchmark::DoNotOptimize(std::from_chars(s.data(), s.data() + s.size(), d));
            benchmark::DoNotOptimize(d);
        }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_parse_strtod(benchmark::State& state) {
    const auto& t = texts(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const std::string& s : t) benchmark::DoNotOptimize(std::strtod(s.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_format_reelentexte);
BENCHMARK(BM_format_to_chars);
BENCHMARK(BM_format_snprintf);
// Argument 0: shortest texts; 1: 17-digit texts.
BENCHMARK(BM_parse_texteenreel)->Arg(0)->Arg(1);
// Each Arg registers a separate benchmark whose name ends in "/0" or "/1"; RatioReporter looks the
// times up by these names.
BENCHMARK(BM_parse_from_chars)->Arg(0)->Arg(1);
BENCHMARK(BM_parse_strtod)->Arg(0)->Arg(1);

// The console table, then each numtext time divided by its rivals'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The base class prints its rows first. Only iteration runs are then stored, not aggregates,
    // and when a benchmark is repeated the last repetition replaces the earlier ones.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) time_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // The ratios are printed here because both times of a pair are known only once the runs are
    // over.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nnumtext time / rival time (below 1: numtext is faster)\n");
        ratio("BM_format_reelentexte", "BM_format_to_chars");
        ratio("BM_format_reelentexte", "BM_format_snprintf");
        // The suffix keeps the pairs on the same kind of text: shortest against shortest, 17-digit
        // against 17-digit.
        for (const char* arg : {"/0", "/1"}) {
            const std::string mine = std::string("BM_parse_texteenreel") + arg;
            ratio(mine, std::string("BM_parse_from_chars") + arg);
            ratio(mine, std::string("BM_parse_strtod") + arg);
        }
    }

private:
    // Prints nothing when either benchmark did not run, for example because of a filter. The names
    // are looked up with count first, since operator[] would insert a time of 0. The times share
    // one unit, so it cancels: 30 against 60 prints 0.50.
    void ratio(const std::string& mine, const std::string& rival) {
        if (time_.count(mine) && time_.count(rival))
            std::printf("  %-26s / %-24s %.2f\n", mine.c_str(), rival.c_str(), time_[mine] / time_[rival]);
    }
    std::map<std::string, double> time_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Passing the reporter replaces the default console one; RatioReporter still prints the usual
    // table through its base class.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
