// The figures of a benchmark run: nanoseconds per call of each peer on each
// set, the ratio to the fastest peer of the row, and the project's targets.
#pragma once
#include <string>
#include <vector>

namespace numtext_bench {

struct report_table {
    std::string title;
    std::vector<std::string> peers;       // columns, numtext first
    std::vector<std::string> sets;        // rows
    std::vector<std::vector<double>> ns;  // [set][peer], nanoseconds per call
};

void print_table(const report_table& t);

// numtext's time over `rival`'s on each row against `limit`; false when a row
// misses it.
bool print_target(const report_table& t, const char* conversion, const char* rival, double limit);

// What this build is ("x86-64", "i686 under Wine", ...) and its targets.
const char* target_name();
double parse_limit();   // texteenreel over fast_float
double format_limit();  // reelentexte over to_chars

}  // namespace numtext_bench
