// Per-thread result storage without thread_local: the toolchain's emulated TLS
// leaks a slot on every load and unload. One TLS index, made on first use and
// freed at unload; blocks are made on a thread's first call, handed back to a
// lock-free pool when the thread ends, and all released at unload.
#include <windows.h>

#include <atomic>

#include "resultats.h"

namespace resultats {
namespace {

struct bloc {
  par_fil donnees;
  bloc* suivant;             // every block made, newest first; fixed once pushed
  std::atomic<LONG> occupe;  // 1 while a thread owns the block
};

constinit std::atomic<DWORD> index_tls{TLS_OUT_OF_INDEXES};
constinit std::atomic<bloc*> tous{nullptr};
// Shared fallback when no TLS index or memory can be had: results stay defined.
constinit par_fil secours{};

DWORD index() {
  DWORD i = index_tls.load(std::memory_order_acquire);
  if (i != TLS_OUT_OF_INDEXES) return i;
  const DWORD nouveau = TlsAlloc();
  if (nouveau == TLS_OUT_OF_INDEXES) return nouveau;
  if (index_tls.compare_exchange_strong(i, nouveau, std::memory_order_acq_rel)) return nouveau;
  TlsFree(nouveau);  // another thread made one first
  return i;
}

bloc* prendre() {
  for (bloc* b = tous.load(std::memory_order_acquire); b != nullptr; b = b->suivant) {
    LONG libre = 0;
    if (b->occupe.compare_exchange_strong(libre, 1, std::memory_order_acquire)) return b;
  }
  auto* b = static_cast<bloc*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(bloc)));
  if (b == nullptr) return nullptr;
  b->occupe.store(1, std::memory_order_relaxed);
  bloc* tete = tous.load(std::memory_order_relaxed);
  do {
    b->suivant = tete;
  } while (!tous.compare_exchange_weak(tete, b, std::memory_order_release, std::memory_order_relaxed));
  return b;
}

}  // namespace

par_fil& du_fil_erreur_ecrasee() {
  const DWORD i = index();
  if (i == TLS_OUT_OF_INDEXES) return secours;
  auto* b = static_cast<bloc*>(TlsGetValue(i));
  if (b == nullptr) {
    b = prendre();
    if (b != nullptr) TlsSetValue(i, b);
  }
  return b != nullptr ? b->donnees : secours;
}

par_fil& du_fil() {
  const DWORD erreur = GetLastError();  // TlsGetValue resets it; the host's stays as it was
  par_fil& p = du_fil_erreur_ecrasee();
  SetLastError(erreur);
  return p;
}

void fin_du_fil() {
  const DWORD i = index_tls.load(std::memory_order_acquire);
  if (i == TLS_OUT_OF_INDEXES) return;
  auto* b = static_cast<bloc*>(TlsGetValue(i));
  if (b == nullptr) return;
  TlsSetValue(i, nullptr);
  b->occupe.store(0, std::memory_order_release);
}

void liberer_tout() {
  bloc* b = tous.exchange(nullptr, std::memory_order_acq_rel);
  while (b != nullptr) {
    bloc* suivant = b->suivant;
    HeapFree(GetProcessHeap(), 0, b);
    b = suivant;
  }
  const DWORD i = index_tls.exchange(TLS_OUT_OF_INDEXES, std::memory_order_acq_rel);
  if (i != TLS_OUT_OF_INDEXES) TlsFree(i);
}

}  // namespace resultats
