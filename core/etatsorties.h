#pragma once
// The module's output state store. Hosts may call from several threads without
// locking; relaxed atomics make every access race-free and cost nothing on x86
// (plain 32-bit moves; the 8-byte real is moved in one access so it never tears).
#include <atomic>
#include <cstdint>

namespace noyau {

struct etatsorties_t {
  std::atomic<std::int32_t> valsb[9];
  std::atomic<std::int32_t> valsa;
  std::atomic<std::uint64_t> valsad;  // bits of the real form
};

static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
static_assert(std::atomic<std::int32_t>::is_always_lock_free);

extern constinit etatsorties_t etatsorties;

}  // namespace noyau
