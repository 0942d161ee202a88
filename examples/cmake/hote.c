/* The host of the CMake example: one call of each family, the same source for
 * 32 and 64 bits. */
#include <stdio.h>

#include "gameport.h"

int main(void) {
  printf("%s, header %s, %u-bit host\n", stdtitre(), GAMEPORT_VERSION, (unsigned)(8 * sizeof(void*)));
  stdsad(0, 2.5);
  printf("stdsad(0, 2.5), then crsad(0): %g\n", crsad(0));
#if GAMEPORT_HAS_TWO_REALS
  sadouble(0.0, -1.25); /* channel, value: in both bitnesses */
  printf("sadouble(0.0, -1.25), then crsad(0): %g\n", crsad(0));
#endif
  printf("stdsadstr(\"0\", \"7.5\"): \"%s\"\n", stdsadstr("0", "7.5"));
  return crsad(0) == 7.5 ? 0 : 1;
}
