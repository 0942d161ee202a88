#pragma once
// Storage behind the texts and reals whose address an export returns: one
// block per thread, one slot per export, so a result stays valid until the next
// call of the same export on the same thread and threads never share one.
#include <cstdint>

namespace resultats {

enum texte { stdeadstr, stdsadstr, stdebstr, stdsbstr, ceadstr, csadstr, cebstr, csbstr, nombre_textes };

struct par_fil {
  std::uint64_t pead, psad, pstdead;
  std::uint32_t pstdeas, pceas;
  char textes[nombre_textes][24];
};

// The calling thread's block, made on its first use; the thread's last-error
// code is kept as the host left it.
par_fil& du_fil();

// The same, with the last-error code overwritten as TlsGetValue sets it: for
// exports that query the joystick, which may set it anyway.
par_fil& du_fil_erreur_ecrasee();

// A thread ends: its block goes back to the pool for the next new thread.
void fin_du_fil();

// The module is unloaded: every block and the TLS index are released.
void liberer_tout();

}  // namespace resultats
