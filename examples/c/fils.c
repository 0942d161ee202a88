/* Two threads of one host of gameport.dll: each reads the inputs and their
 * number texts and writes the analog output. From the kit's folder:
 *
 *   i686-w64-mingw32-gcc -I. examples/c/fils.c x86/gameport.lib -o x86/fils.exe
 *   x86_64-w64-mingw32-gcc -I. examples/c/fils.c x64/gameport.lib -o x64/fils.exe
 *
 * A number text belongs to the thread that got it: it stays as it was until
 * that thread calls the same export again, whatever the other thread calls.
 * The library takes no lock of its own, so the host serialises its writes: a
 * write and the readback that checks it are one step under the example's
 * lock. The lock keys and the tray are left alone. It exits with 1 if a
 * thread saw a text change under it or a readback differ from its write. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "gameport.h"

#define TOURS 2000

static CRITICAL_SECTION verrou;

struct fil {
  int numero;
  int fautes;
  double dernier; /* the last value this thread wrote */
};

static DWORD WINAPI travailler(void* parametre) {
  struct fil* f = (struct fil*)parametre;
  char canal[2] = "0", valeur[32], copie_lue[24], copie_ecrite[24];
  const char *lu, *ecrit;
  int tour;
  for (tour = 0; tour < TOURS; ++tour) {
    canal[0] = (char)('0' + tour % 7);
    lu = stdeadstr(canal); /* this thread's text: no lock needed to read */
    strcpy(copie_lue, lu);

    /* A value of this thread and this round, exact as a real. */
    f->dernier = f->numero * 100000.0 + tour + 0.5;
    sprintf(valeur, "%.1f", f->dernier);
    EnterCriticalSection(&verrou);
    ecrit = stdsadstr("0", valeur);
    if (stdrsad(0) != f->dernier) ++f->fautes;
    LeaveCriticalSection(&verrou);
    strcpy(copie_ecrite, ecrit);

    Sleep(0); /* the other thread calls the same exports meanwhile */
    if (strcmp(lu, copie_lue) != 0 || strcmp(ecrit, copie_ecrite) != 0) ++f->fautes;
  }
  return 0;
}

int main(void) {
  struct fil fils[2] = {{1, 0, 0.0}, {2, 0, 0.0}};
  HANDLE poignees[2];
  int i, fautes = 0, dernier_fil;
  double fin;
  InitializeCriticalSection(&verrou);
  for (i = 0; i < 2; ++i) poignees[i] = CreateThread(NULL, 0, travailler, &fils[i], 0, NULL);
  WaitForMultipleObjects(2, poignees, TRUE, INFINITE);
  for (i = 0; i < 2; ++i) {
    CloseHandle(poignees[i]);
    printf("thread %d: %d rounds, %d faults\n", fils[i].numero, TOURS, fils[i].fautes);
    fautes += fils[i].fautes;
  }
  /* The last write of one of the threads; which one is not defined. */
  fin = stdrsad(0);
  dernier_fil = 0;
  for (i = 0; i < 2; ++i)
    if (fin == fils[i].dernier) dernier_fil = fils[i].numero;
  printf("the analog output holds the last write of thread %d\n", dernier_fil);
  DeleteCriticalSection(&verrou);
  return fautes == 0 && dernier_fil != 0 ? 0 : 1;
}
