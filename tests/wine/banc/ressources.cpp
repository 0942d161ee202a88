/*
 * Takes a snapshot of the process's memory and handle use, from three probes that share no state.
 * Private memory comes from system totals, heap use from a block-by-block walk, and handles from a
 * direct count or, failing that, the system-wide list. A failed query gives 0 for private memory
 * and -1 for handles.
 */
#include "ressources.h"

#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <vector>

namespace ressources {
namespace {

// Wine leaves PrivateUsage at zero; PagefileUsage is the same count on NT.
std::size_t prive() {
  PROCESS_MEMORY_COUNTERS_EX m{};
  m.cb = sizeof m;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&m), sizeof m)) return 0;
  return m.PrivateUsage != 0 ? m.PrivateUsage : m.PagefileUsage;
}

std::size_t tas() {
  const HANDLE h = GetProcessHeap();
  PROCESS_HEAP_ENTRY e{};
  std::size_t total = 0;
  // The lock keeps other threads from changing the heap mid-walk; the zeroed entry makes HeapWalk
  // start at the first block.
  HeapLock(h);
  while (HeapWalk(h, &e))
    if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += e.cbData;
  HeapUnlock(h);
  return total;
}

// Wine answers GetProcessHandleCount with zero; the system's handle list
// (information class 16) holds every handle with its owner.
struct poignee_systeme {
  ULONG processus;
  BYTE genre, drapeaux;
  USHORT valeur;
  PVOID objet;
  ACCESS_MASK acces;
};

long poignees() {
  DWORD n = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &n) && n != 0) return static_cast<long>(n);
  using requete_t = NTSTATUS(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
  const auto requete = reinterpret_cast<requete_t>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
  if (requete == nullptr) return -1;
  std::vector<BYTE> tampon(1 << 16);
  ULONG longueur = 0;
  NTSTATUS statut;
  while ((statut = requete(16, tampon.data(), static_cast<ULONG>(tampon.size()), &longueur)) ==
         static_cast<NTSTATUS>(0xC0000004))  // buffer too small
    tampon.resize(tampon.size() * 2);
  if (statut != 0) return -1;
  const ULONG total = *reinterpret_cast<const ULONG*>(tampon.data());
  // The count fills a pointer-sized slot, so entries begin at byte 4 in 32 bits, 8 in 64 bits.
  const auto* liste = reinterpret_cast<const poignee_systeme*>(tampon.data() + sizeof(ULONG_PTR));
  long miennes = 0;
  for (ULONG i = 0; i < total; ++i)
    if (liste[i].processus == GetCurrentProcessId()) ++miennes;
  return miennes;
}

}  // namespace

// Braces evaluate left to right, so the heap is counted before poignees allocates its buffer.
mesure mesurer() { return {prive(), tas(), poignees()}; }

}  // namespace ressources
