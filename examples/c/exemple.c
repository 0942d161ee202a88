/* A C host of gameport.dll, linked with its import library. From the kit's
 * folder, in 32 and in 64 bits:
 *
 *   i686-w64-mingw32-gcc -I. examples/c/exemple.c x86/gameport.lib -o x86/exemple.exe
 *   x86_64-w64-mingw32-gcc -I. examples/c/exemple.c x64/gameport.lib -o x64/exemple.exe
 *
 * and run beside the DLL of its architecture. It prints the identification
 * texts and every input, writes the analog output and reads it back in each
 * convention; it exits with 1 if a readback differs from what was written. */
#include <stdio.h>

#include "gameport.h"

static int verifier(const char* quoi, double lu, double attendu) {
  printf("  %-34s %g\n", quoi, lu);
  if (lu == attendu) return 0;
  fprintf(stderr, "%s: read %g, expected %g\n", quoi, lu, attendu);
  return 1;
}

int main(void) {
  int canal, fautes = 0;

  printf("%s\n%s\n", stdtitre(), stddetail());

  printf("Analog inputs (integer, real):\n");
  for (canal = 0; canal < 7; ++canal) printf("  %-14s %5d %14.8f\n", stdnea(canal), stdea(canal), stdead(canal));
  printf("Buttons:\n");
  for (canal = 0; canal < 10; ++canal) printf("  %-14s %d\n", stdneb(canal), stdeb(canal));

  /* The binary outputs are only read here: writing 0 to 2 switches the real
     keyboard lock indicators, and 3 moves the CD tray. */
  printf("Binary outputs (readback):\n");
  for (canal = 0; canal < 4; ++canal) printf("  %-14s %d\n", stdnsb(canal), stdrsb(canal));

  printf("Analog output, %s:\n", stdnsad(0));
  stdsad(0, 2.5); /* stdcall: channel, value */
  fautes += verifier("stdsad(0, 2.5), then stdrsad(0)", stdrsad(0), 2.5);
  fautes += verifier("crsad(0)", crsad(0), 2.5);
  csa(0, 42); /* the integer form is stored apart */
  fautes += verifier("csa(0, 42), then crsa(0)", crsa(0), 42);
#if GAMEPORT_HAS_TWO_REALS
  sadouble(0.0, -1.25); /* a register member: channel, value, in both bitnesses */
  fautes += verifier("sadouble(0.0, -1.25), then stdrsad(0)", stdrsad(0), -1.25);
#endif
  printf("  stdsadstr(\"0\", \"7.5\") gives \"%s\"\n", stdsadstr("0", "7.5"));
  fautes += verifier("stdrsadouble(0.0)", stdrsadouble(0.0), 7.5);

  printf("A channel that does not exist: stdea(7) %d, stdead(7) %g, stdrsad(1) %g, name \"%s\"\n", stdea(7), stdead(7),
         stdrsad(1), stdnea(7));
  return fautes == 0 ? 0 : 1;
}
