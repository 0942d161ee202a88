// Hosts that unmask floating-point exceptions: 32-bit Pascal-family hosts run
// with the x87 invalid-operation, zero-divide and overflow exceptions unmasked
// (control word 0x1332) and the same in MXCSR (0x1900); 64-bit hosts may
// unmask every SSE exception but precision. Whatever such a host can pass
// without raising an exception itself (NaNs, signalling ones included,
// infinities, huge reals, subnormals, texts of them, reals that overflow when
// narrowed) must not raise one inside the library nor leave one pending.
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "reglages_fp.h"

namespace {

using namespace banc;

// Catches any floating-point exception the process raises while it exists:
// records it, masks everything in the faulting context and clears its flags so
// that the instruction can finish, and lets the test fail by name.
class piege {
 public:
  piege() : gestionnaire_(AddVectoredExceptionHandler(1, &piege::attraper)) { compte_ = 0; }
  ~piege() { RemoveVectoredExceptionHandler(gestionnaire_); }
  piege(const piege&) = delete;
  piege& operator=(const piege&) = delete;

  // Exceptions caught since the last call.
  int prises() {
    const int n = compte_;
    compte_ = 0;
    return n;
  }
  static DWORD dernier_code() { return code_; }

 private:
  static LONG CALLBACK attraper(EXCEPTION_POINTERS* e) {
    switch (e->ExceptionRecord->ExceptionCode) {
      case EXCEPTION_FLT_DENORMAL_OPERAND:
      case EXCEPTION_FLT_DIVIDE_BY_ZERO:
      case EXCEPTION_FLT_INEXACT_RESULT:
      case EXCEPTION_FLT_INVALID_OPERATION:
      case EXCEPTION_FLT_OVERFLOW:
      case EXCEPTION_FLT_STACK_CHECK:
      case EXCEPTION_FLT_UNDERFLOW:
      case STATUS_FLOAT_MULTIPLE_FAULTS:
      case STATUS_FLOAT_MULTIPLE_TRAPS: break;
      default: return EXCEPTION_CONTINUE_SEARCH;
    }
    compte_ = compte_ + 1;
    code_ = e->ExceptionRecord->ExceptionCode;
    desarmer(e->ContextRecord);
    return EXCEPTION_CONTINUE_EXECUTION;
  }

  PVOID gestionnaire_;
  static inline volatile int compte_ = 0;
  static inline volatile DWORD code_ = 0;
};

// A strict host's settings for a scope (see reglages_fp.h).
class hote_strict : public avec_mode {
 public:
  hote_strict() : avec_mode(au_plus_pres, true) {}
};

std::uint64_t de_double(double x) { return bits_de(x); }

// What such a host can hold and pass without an operation of its own: values
// are made and moved as bit patterns.
const std::vector<std::uint64_t>& reels() {
  static const std::vector<std::uint64_t> r = {
      0x7FF8000000000000ull,  // quiet NaN
      0xFFF8000000000000ull,  // the x87's indefinite
      0x7FF8000000000123ull,  // quiet NaN with a payload
      0x7FF0000000000001ull,  // signalling NaNs
      0x7FF4000000000000ull,
      0xFFF0000000000001ull,
      0x7FF0000000000000ull,  // infinities
      0xFFF0000000000000ull,
      0x7FEFFFFFFFFFFFFFull,  // the largest reals
      0xFFEFFFFFFFFFFFFFull,
      de_double(1e300),
      de_double(-1e300),
      0x43E0000000000000ull,  // 2^63, just outside the 64-bit integers
      0xC3E0000000000000ull,  // -2^63, just inside
      0x43DFFFFFFFFFFFFFull,  // the largest real below 2^63
      0x43F0000000000000ull,  // 2^64
      de_double(4294967296.5),
      de_double(-2147483648.5),
      de_double(3.4028235677973366e38),  // the largest float, exactly
      de_double(3.4028236e38),           // overflows the float range when narrowed
      de_double(1e39),
      de_double(-1e39),
      de_double(1e-40),       // a float subnormal when narrowed
      de_double(1e-46),       // below every float
      0x0000000000000001ull,  // subnormals
      0x800FFFFFFFFFFFFFull,
      0x0010000000000000ull,  // the smallest normal
      0x0000000000000000ull,
      0x8000000000000000ull,
      de_double(2.5),
  };
  return r;
}

const std::vector<std::uint32_t>& simples() {
  static const std::vector<std::uint32_t> r = {
      0x7FC00000u, 0xFFC00000u, 0x7F800001u, 0x7FA00000u, 0xFF800001u,  // NaNs, signalling ones too
      0x7F800000u, 0xFF800000u, 0x7F7FFFFFu, 0xFF7FFFFFu,               // infinities, largest floats
      0x00000001u, 0x807FFFFFu, 0x00800000u, 0x80000000u, 0x3DCCCCCDu,  // subnormals, zero, 0.1
  };
  return r;
}

const std::vector<std::int32_t>& entiers() {
  static const std::vector<std::int32_t> r = {0, 1, 3, 7, 9, -1, INT32_MIN, INT32_MAX};
  return r;
}

const std::vector<const char*>& textes() {
  static const std::vector<const char*> r = {
      "nan",
      "-inf",
      "1e400",
      "-1e400",
      "1e-400",
      "4.9e-324",
      "2.2250738585072011e-308",
      "1.7976931348623157e308",
      "1.7976931348623159e308",
      "9223372036854775808",
      "-9223372036854775809",
      "18446744073709551616.5",
      "3.5e38",
      "1e-46",
      "0",
      "-0",
      "2.5",
      "",
      "x",
  };
  return r;
}

std::size_t combien(char genre) {
  switch (genre) {
    case 'd': return reels().size();
    case 'f': return simples().size();
    case 'i': return entiers().size();
    case 't': return textes().size();
    case 'p': return reels().size() + 1;  // every real by address, then null
    default: return 0;
  }
}

argument argument_numero(char genre, std::size_t n) {
  switch (genre) {
    case 'd': return d_bits(reels()[n]);
    case 'f': return f_bits(simples()[n]);
    case 'i': return i(entiers()[n]);
    case 't': return t(textes()[n]);
    default: return p(n < reels().size() ? &reels()[n] : nullptr);
  }
}

std::string decrire(const argument& a) {
  char tampon[64];
  if (a.type == 't')
    std::snprintf(tampon, sizeof tampon, "\"%s\"", reinterpret_cast<const char*>(static_cast<std::uintptr_t>(a.bits)));
  else
    std::snprintf(tampon, sizeof tampon, "%c:0x%llx", a.type, static_cast<unsigned long long>(a.bits));
  return tampon;
}

using ExceptionsDemasquees = Dll;

// The trap itself: what a strict host's own 0/0 raises is caught.
TEST(PiegeFlottant, CatchesAnInvalidOperationOfAStrictHost) {
  piege pieges;
  {
    hote_strict hote;
    operation_invalide();
  }
  EXPECT_EQ(pieges.prises(), 1) << "the trap must see what a strict host's own 0/0 raises";
  EXPECT_EQ(piege::dernier_code(), static_cast<DWORD>(EXCEPTION_FLT_INVALID_OPERATION));
}

TEST_F(ExceptionsDemasquees, NoExportRaisesForArgumentsTheHostCanPass) {
  piege pieges;
  std::vector<argument> args;
  for (const entree& e : exports()) {
    const std::size_t n = std::strlen(e.arguments);
    const std::size_t premiers = n >= 1 ? combien(e.arguments[0]) : 1;
    const std::size_t seconds = n >= 2 ? combien(e.arguments[1]) : 1;
    for (std::size_t a = 0; a < premiers; ++a) {
      for (std::size_t b = 0; b < seconds; ++b) {
        args.clear();
        if (n >= 1) args.push_back(argument_numero(e.arguments[0], a));
        if (n >= 2) args.push_back(argument_numero(e.arguments[1], b));
        std::uint32_t mxcsr_avant, mxcsr_apres;
        {
          hote_strict hote;
          mxcsr_avant = lire_mxcsr();
          if (n == 0) dll(e.nom, {});
          if (n == 1) dll(e.nom, {args[0]});
          if (n == 2) dll(e.nom, {args[0], args[1]});
          mxcsr_apres = lire_mxcsr();
        }
        const std::string appel =
            std::string(e.nom) + "(" + (n >= 1 ? decrire(args[0]) : "") + (n >= 2 ? ", " + decrire(args[1]) : "") + ")";
        EXPECT_EQ(pieges.prises(), 0) << appel << " raised a floating-point exception (code 0x" << std::hex
                                      << piege::dernier_code() << ")";
        EXPECT_EQ(mxcsr_apres & ~0x3Fu, mxcsr_avant & ~0x3Fu) << appel << " changed MXCSR";
      }
    }
  }
}

// A stored real of every kind, then every readback of it: the narrowing of
// huge reals to 32 bits overflows, and the NaNs come back out. The writes must
// move the real as bits: a compiler copy of the argument through the x87 (as
// link-time optimisation once made of sad's value) raises here and quiets it.
TEST_F(ExceptionsDemasquees, ReadbacksOfEveryStoredRealRaiseNothing) {
  piege pieges;
  const char* lectures[] = {"rsad", "stdrsad", "crsad", "stdrsas", "crsas"};
  const char* doubles[] = {"rsadouble", "stdrsadouble", "crsadouble"};
  for (std::uint64_t r : reels()) {
    {
      hote_strict hote;
      // Each write of the three conventions, then the readbacks.
      for (const char* ecriture : {"stdsad", "csad", "sad"}) dll(ecriture, {i(0), d_bits(r)});
      for (const char* nom : lectures) dll(nom, {i(0)});
      for (const char* nom : doubles) dll(nom, {d(0.0)});
      dll("psad", {i(0), p(&r)});
    }
    EXPECT_EQ(pieges.prises(), 0) << "a readback of the stored real 0x" << std::hex << r << " raised (code 0x"
                                  << piege::dernier_code() << ")";
    EXPECT_EQ(dll("rsad", {i(0)}).reel_bits, r) << std::hex << r << " is kept bit for bit";
  }
}

}  // namespace
