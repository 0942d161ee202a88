// Fuzz target: texteenreel must agree with the GMP oracle on validity and
// bits for any text, and never read past the NUL. The text sits in a heap
// buffer of exactly its length plus the NUL, so the address sanitizer sees
// any read beyond it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "numtext.h"
#include "oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const void* nul = std::memchr(data, 0, size);
    const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data) : size;
    const std::unique_ptr<char[]> text(new char[n + 1]);
    std::memcpy(text.get(), data, n);
    text[n] = '\0';

    const numtext::parse_result got = numtext::texteenreel(text.get());
    const oracle::parsed want = oracle::parse(std::string_view(text.get(), n));
    if (got.valid != want.valid || got.bits != want.bits) {
        std::fprintf(stderr, "texteenreel(\"%.200s\") gave valid=%d bits=%016llx, oracle valid=%d bits=%016llx\n",
                     text.get(), got.valid, static_cast<unsigned long long>(got.bits), want.valid,
                     static_cast<unsigned long long>(want.bits));
        std::abort();
    }
    return 0;
}
