// The command-line options both number-text benchmarks take, in one form:
// --name=value.
#pragma once
#include <cstddef>

#include "sets.h"

namespace numtext_bench {

struct common_options {
    std::size_t count = default_count;  // --count=N: inputs per set
    bool print_reference = false;       // --print-reference: print the digests of this build and stop
};

// The value of `arg` when it is --name=value, else null.
const char* option_value(const char* arg, const char* name);

// Takes `arg` into `o` when it is one of the options above; false otherwise.
bool take_common_option(const char* arg, common_options& o);

}  // namespace numtext_bench
