#pragma once
// Memory that ends at a page the process may not read: data placed against
// the boundary shows whether the DLL reads one byte beyond it. A read of the
// guarded page does not kill the test program: it is recorded, the page is
// made readable (it holds zeros) and the reading instruction runs again.
#include <windows.h>

#include <cstddef>
#include <string_view>

namespace banc {

class page_gardee {
 public:
  explicit page_gardee(std::size_t octets);  // readable bytes before the guard, rounded up to pages
  ~page_gardee();
  page_gardee(const page_gardee&) = delete;
  page_gardee& operator=(const page_gardee&) = delete;

  // The text copied so that its NUL is the last readable byte.
  const char* texte(std::string_view t);
  // n bytes copied so that the last is the last readable byte.
  const void* octets(const void* source, std::size_t n);

  // Whether anything touched the guarded page since the last call, and where.
  bool lue();
  const void* adresse_lue() const { return adresse_lue_; }

 private:
  static LONG CALLBACK gardien(EXCEPTION_POINTERS* e);
  void proteger();

  BYTE* base_ = nullptr;
  std::size_t lisibles_ = 0;
  PVOID gestionnaire_ = nullptr;
  volatile bool lue_ = false;
  const void* adresse_lue_ = nullptr;
};

}  // namespace banc
