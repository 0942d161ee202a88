/* The 32-bit excess-precision traps the host authors' guide describes: the
 * DLL's real results are exact, but where the x87 computes (every 32-bit
 * MinGW-w64 program starts with it at 64-bit precision), a literal compared in
 * a strict C mode, and a product compared before it is stored, keep digits a
 * double has not. */
#include <stdio.h>

#include "gameport.h"

int main(void) {
  const double dixieme = 0.1;
  volatile double stocke;
  int litteral, variable, produit;
  litteral = stdsadouble(0.0, 0.1) == 0.1;
  variable = stdsadouble(0.0, 0.1) == dixieme;
  produit = stdrsadouble(0.0) * 10.0 == 1.0;
  stocke = stdrsadouble(0.0) * 10.0;
  printf("literal %d, double %d, product %d, stored product %d\n", litteral, variable, produit, stocke == 1.0);
  return 0;
}
