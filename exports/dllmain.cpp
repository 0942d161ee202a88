// The module's entry point. The DLL is linked without the toolchain's start-up
// code, which would run constructors and touch the FPU under the loader lock:
// loading fixes the platform identifier and nothing else.
#include <windows.h>

#include "noyau.h"
#include "resultats.h"

extern "C" BOOL WINAPI DllEntry(HINSTANCE, DWORD raison, LPVOID) {
  switch (raison) {
    case DLL_PROCESS_ATTACH: noyau::fixer_plateforme(); break;
    case DLL_THREAD_DETACH: resultats::fin_du_fil(); break;
    case DLL_PROCESS_DETACH: resultats::liberer_tout(); break;
    default: break;
  }
  return TRUE;
}
