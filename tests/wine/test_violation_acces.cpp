// A host that protects its calls with a structured exception handler of its
// own: an access violation raised inside an export (a bad address handed to
// psad, a text pointer into nowhere) must reach that handler. In 64 bits the
// system finds it by unwinding through the export's frames with their unwind
// data: an export without it would kill the process instead. (In 32 bits
// handlers are found through a chain the host keeps on its stack, which needs
// nothing of the DLL.)
#include <windows.h>
#include <excpt.h>

#include <gtest/gtest.h>

#include "hote.h"

#if defined(__x86_64__)

extern "C" {
// The filter of the host's handler: takes access violations, lets the rest go.
LONG filtre_violation(EXCEPTION_POINTERS* e, void*) {
  return e->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION ? EXCEPTION_EXECUTE_HANDLER
                                                                         : EXCEPTION_CONTINUE_SEARCH;
}
}

namespace {

volatile int atteint = 0;

// Calls f(a, b) under the host's handler; true when the handler took an
// access violation. One protected region per function: its labels are fixed.
[[gnu::noinline]] bool sous_gestionnaire(const void* f, std::uintptr_t a, std::uintptr_t b) {
  atteint = 0;
  __try1(filtre_violation) {
    reinterpret_cast<void (*)(std::uintptr_t, std::uintptr_t)>(const_cast<void*>(f))(a, b);
    atteint = 1;
  }
  __except1;
  return atteint == 0;
}

using namespace banc;

TEST(ViolationAcces, TheHostsOwnHandlerCatchesAFaultInsideAnExport) {
  bibliotheque dll;
  const auto nulle_part = static_cast<std::uintptr_t>(0x10);  // in the never-mapped first page
  struct cas {
    const char* export_;
    std::uintptr_t a, b;
  } const table[] = {
      {"psad", 0, nulle_part},       // the value is read at an unmapped address
      {"stdeadstr", nulle_part, 0},  // the text is read deep in the number parsing
      {"csadstr", reinterpret_cast<std::uintptr_t>("0"), nulle_part},
      {"stdnebstr", nulle_part, 0},
  };
  for (const cas& c : table) {
    const void* f = dll.adresse(c.export_);
    ASSERT_NE(f, nullptr) << c.export_;
    EXPECT_TRUE(sous_gestionnaire(f, c.a, c.b)) << c.export_ << ": the host's handler did not see the fault";
    // The library still answers afterwards, on this thread too.
    EXPECT_STREQ(dll("stdsadstr", {t("0"), t("2.5")}).texte(), " 2.50000000000000E+0000") << c.export_;
  }
  EXPECT_FALSE(sous_gestionnaire(dll.adresse("stdtitre"), 0, 0)) << "a call that does not fault";
}

}  // namespace

#endif
