/*
 * Recognises --name=value arguments and fills common_options; what it does not take is left to the
 * caller.
 */
#include "options.h"

#include <cstdlib>
#include <cstring>

namespace numtext_bench {

const char* option_value(const char* arg, const char* name) {
    const std::size_t n = std::strlen(name);
    // The '=' must follow the name directly: "--counter=5" matches the seven characters of
    // "--count", but the next one is 'e', so the result is null.
    return std::strncmp(arg, name, n) == 0 && arg[n] == '=' ? arg + n + 1 : nullptr;
}

bool take_common_option(const char* arg, common_options& o) {
    if (const char* v = option_value(arg, "--count")) {
        char* end = nullptr;
        const unsigned long long n = std::strtoull(v, &end, 10);
        // strtoull itself would accept blanks and a sign, so the first character must be a digit,
        // and *end must be the NUL: "12x" gives 0.
        o.count = *v >= '0' && *v <= '9' && *end == '\0' ? static_cast<std::size_t>(n) : 0;  // 0: refused by the caller
        return true;
    }
    if (std::strcmp(arg, "--print-reference") == 0) {
        o.print_reference = true;
        return true;
    }
    return false;
}

}  // namespace numtext_bench
