/* The 32-bit excess-precision trap the host authors' README describes: the
 * DLL's real result is exact, but under -std=c99 GCC evaluates a literal it is
 * compared with in the x87's 64-bit precision. */
#include <stdio.h>

#include "gameport.h"

int main(void) {
  const double dixieme = 0.1;
  printf("literal %d, double %d\n", stdsadouble(0.0, 0.1) == 0.1, stdsadouble(0.0, 0.1) == dixieme);
  return 0;
}
