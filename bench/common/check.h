// Before any timing: numtext's results on every input are the native build's.
// Natively they are compared with std::from_chars one by one; on the other
// targets, whose from_chars may round twice, the texts and numtext's results
// are compared with digests the native build gave for the default sets.
#pragma once
#include <cstddef>

#include "sets.h"

namespace numtext_bench {

// Prints what it finds; false when numtext's results are not the native ones.
bool check_results(const input_sets& s, std::size_t count);

// Prints the reference digests of this build, as the source spells them.
void print_reference(const input_sets& s);

}  // namespace numtext_bench
