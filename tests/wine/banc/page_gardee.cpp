/*
 * Places data against a no-access page and notes when it is touched. The constructor arms the page
 * and registers the handler; texte or octets then lays out the data, and the code under test runs.
 * A touch enters gardien, which records it and opens the page. lue reports the touch and closes
 * the page again for the next check.
 */
#include "page_gardee.h"

#include <gtest/gtest.h>

#include <cstring>

namespace banc {
namespace {

constexpr std::size_t page = 4096;
page_gardee* active = nullptr;  // one guarded region at a time

}  // namespace

// Rounds up to whole pages: 5000 gives 9095 / 4096 = 2 pages, or 8192 bytes. Zero still gets one
// page.
page_gardee::page_gardee(std::size_t octets) : lisibles_((octets + page - 1) / page * page) {
  if (lisibles_ == 0) lisibles_ = page;
  base_ = static_cast<BYTE*>(VirtualAlloc(nullptr, lisibles_ + page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (base_ == nullptr) {
    ADD_FAILURE() << "VirtualAlloc failed: " << GetLastError();
    return;
  }
  proteger();
  active = this;
  gestionnaire_ = AddVectoredExceptionHandler(1, &page_gardee::gardien);
}

page_gardee::~page_gardee() {
  if (gestionnaire_ != nullptr) RemoveVectoredExceptionHandler(gestionnaire_);
  if (active == this) active = nullptr;
  if (base_ != nullptr) VirtualFree(base_, 0, MEM_RELEASE);
}

void page_gardee::proteger() {
  DWORD ancien;
  if (!VirtualProtect(base_ + lisibles_, page, PAGE_NOACCESS, &ancien))
    ADD_FAILURE() << "VirtualProtect failed: " << GetLastError();
}

LONG CALLBACK page_gardee::gardien(EXCEPTION_POINTERS* e) {
  page_gardee* g = active;
  const EXCEPTION_RECORD* r = e->ExceptionRecord;
  if (g == nullptr || r->ExceptionCode != EXCEPTION_ACCESS_VIOLATION || r->NumberParameters < 2)
    return EXCEPTION_CONTINUE_SEARCH;
  auto* adresse = reinterpret_cast<BYTE*>(r->ExceptionInformation[1]);
  BYTE* garde = g->base_ + g->lisibles_;
  if (adresse < garde || adresse >= garde + page) return EXCEPTION_CONTINUE_SEARCH;
  // Only the first address is kept until lue clears the flag.
  if (!g->lue_) g->adresse_lue_ = adresse;
  g->lue_ = true;
  DWORD ancien;
  VirtualProtect(garde, page, PAGE_READONLY, &ancien);
  return EXCEPTION_CONTINUE_EXECUTION;
}

const char* page_gardee::texte(std::string_view t) {
  if (base_ == nullptr || t.size() + 1 > lisibles_) {
    ADD_FAILURE() << "a text of " << t.size() << " bytes does not fit";
    return "";
  }
  // With 4096 readable bytes, "abc" starts at offset 4092 and its NUL lands on 4095.
  char* debut = reinterpret_cast<char*>(base_ + lisibles_ - t.size() - 1);
  std::memcpy(debut, t.data(), t.size());
  debut[t.size()] = '\0';
  return debut;
}

const void* page_gardee::octets(const void* source, std::size_t n) {
  if (base_ == nullptr || n > lisibles_) {
    ADD_FAILURE() << n << " bytes do not fit";
    return nullptr;
  }
  BYTE* debut = base_ + lisibles_ - n;
  std::memcpy(debut, source, n);
  return debut;
}

// Rearms only after a touch, since otherwise the page is still closed. adresse_lue_ keeps its
// value, so it can be read afterwards.
bool page_gardee::lue() {
  const bool l = lue_;
  if (l) {
    lue_ = false;
    proteger();
  }
  return l;
}

}  // namespace banc
