/*
 * Replaces the device services with versions that only count, copy or toggle. installer sets the
 * positions and clears all state before the worker threads start. From then on the counters are
 * atomic, the positions are only read, and the keyboard table is reached under one lock.
 */
#include "partages.h"

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <atomic>

#include "services.h"

namespace partages {
namespace {

// Written before the threads start, read-only while they run.
positions fixes;

// Relaxed increments are enough: these are independent totals and no other data is published
// through them.
std::atomic<long> lectures_ex, lectures, tables_lues, tables_ecrites, balayages, frappes, commandes_cd;

SRWLOCK verrou = SRWLOCK_INIT;
std::array<BYTE, 256> table{};

struct sous_verrou {
  sous_verrou() { AcquireSRWLockExclusive(&verrou); }
  ~sous_verrou() { ReleaseSRWLockExclusive(&verrou); }
};

MMRESULT WINAPI joyGetPosEx_(UINT, LPJOYINFOEX info) {
  lectures_ex.fetch_add(1, std::memory_order_relaxed);
  intercept::remplir(info, fixes);
  return JOYERR_NOERROR;
}

MMRESULT WINAPI joyGetPos_(UINT, LPJOYINFO info) {
  lectures.fetch_add(1, std::memory_order_relaxed);
  intercept::remplir(info, fixes);
  return JOYERR_NOERROR;
}

BOOL WINAPI GetKeyboardState_(PBYTE t) {
  tables_lues.fetch_add(1, std::memory_order_relaxed);
  // The whole copy is made under the lock, so a reader cannot get a table half replaced by
  // SetKeyboardState_.
  sous_verrou v;
  std::copy(table.begin(), table.end(), t);
  return TRUE;
}

BOOL WINAPI SetKeyboardState_(LPBYTE t) {
  tables_ecrites.fetch_add(1, std::memory_order_relaxed);
  sous_verrou v;
  std::copy(t, t + 256, table.begin());
  return TRUE;
}

UINT WINAPI MapVirtualKeyA_(UINT code, UINT) {
  balayages.fetch_add(1, std::memory_order_relaxed);
  // Gives a fixed code without a lookup: VK_NUMLOCK, 0x90, becomes 0x10.
  return code & 0x7F;
}

VOID WINAPI keybd_event_(BYTE vk, BYTE, DWORD drapeaux, ULONG_PTR) {
  frappes.fetch_add(1, std::memory_order_relaxed);
  // A press is counted but changes nothing. Only the release flips bit 0, so a press and release
  // pair toggles once.
  if (drapeaux & KEYEVENTF_KEYUP) {
    sous_verrou v;
    table[vk] ^= 1;
  }
}

MCIERROR WINAPI mciSendStringA_(LPCSTR, LPSTR, UINT, HWND) {
  commandes_cd.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

}  // namespace

void installer(HMODULE dll, const positions& p) {
  fixes = p;
  for (auto* c : {&lectures_ex, &lectures, &tables_lues, &tables_ecrites, &balayages, &frappes, &commandes_cd})
    c->store(0);
  {
    sous_verrou v;
    table.fill(0);
  }
  const intercept::services faux = {&joyGetPosEx_,      &joyGetPos_,      &mciSendStringA_, &GetKeyboardState_,
                                    &SetKeyboardState_, &MapVirtualKeyA_, &keybd_event_};
  const std::string manquant = intercept::remplacer_services(dll, faux);
  if (!manquant.empty()) ADD_FAILURE() << "the DLL does not import " << manquant;
}

// The values follow the field order of compteurs. Each is loaded separately, so they form a
// consistent set only once the threads have finished.
compteurs lire() {
  return {lectures_ex.load(), lectures.load(), tables_lues.load(), tables_ecrites.load(),
          balayages.load(),   frappes.load(),  commandes_cd.load()};
}

std::array<BYTE, 256> table_clavier() {
  // The returned copy is made before the lock is released.
  sous_verrou v;
  return table;
}

}  // namespace partages
