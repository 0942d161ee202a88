/* The same DLL loaded at run time, as hosts without an import library do,
 * with the version of the DLL that Windows loaded. From the kit's folder:
 *
 *   i686-w64-mingw32-gcc -I. examples/c/dynamique.c -lversion -o x86/dynamique.exe
 *   x86_64-w64-mingw32-gcc -I. examples/c/dynamique.c -lversion -o x64/dynamique.exe
 *
 * Each export is looked up by its plain name; the pointer types spell the
 * convention with the header's macros. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include "gameport.h"

typedef const char*(GAMEPORT_STDCALL* texte_t)(void);
typedef const char*(GAMEPORT_STDCALL* nom_t)(int32_t canal);
typedef double(GAMEPORT_STDCALL* lecture_t)(int32_t canal);
typedef double(GAMEPORT_STDCALL* ecriture_t)(int32_t canal, double valeur);

/* Through void (*)(void), the type C keeps for "any function", so the casts
   to each export's own type are plain conversions. */
typedef void (*fonction_t)(void);

static fonction_t chercher(HMODULE dll, const char* nom) {
  FARPROC f = GetProcAddress(dll, nom);
  if (f == NULL) fprintf(stderr, "gameport.dll has no export %s\n", nom);
  return (fonction_t)f;
}

/* The file version of the DLL, from its version resource: the export set is
   fixed, so this is how a host tells one build from another. */
static void afficher_version(HMODULE dll) {
  char chemin[MAX_PATH];
  DWORD poignee = 0, taille;
  void* bloc;
  VS_FIXEDFILEINFO* fixe = NULL;
  UINT n = 0;
  if (GetModuleFileNameA(dll, chemin, MAX_PATH) == 0) return;
  taille = GetFileVersionInfoSizeA(chemin, &poignee);
  bloc = taille ? malloc(taille) : NULL;
  if (bloc != NULL && GetFileVersionInfoA(chemin, 0, taille, bloc) && VerQueryValueA(bloc, "\\", (void**)&fixe, &n) &&
      n >= sizeof *fixe)
    printf("gameport.dll version %u.%u.%u (header %s)\n", (unsigned)HIWORD(fixe->dwFileVersionMS),
           (unsigned)LOWORD(fixe->dwFileVersionMS), (unsigned)HIWORD(fixe->dwFileVersionLS), GAMEPORT_VERSION);
  else
    printf("gameport.dll has no version resource\n");
  free(bloc);
}

int main(void) {
  HMODULE dll = LoadLibraryA("gameport.dll");
  texte_t titre_;
  nom_t nea_;
  lecture_t ead_, rsad_;
  ecriture_t sad_;
  int canal;
  if (dll == NULL) {
    fprintf(stderr, "cannot load gameport.dll (error %lu)\n", GetLastError());
    return 2;
  }
  afficher_version(dll);
  titre_ = (texte_t)chercher(dll, "stdtitre");
  nea_ = (nom_t)chercher(dll, "stdnea");
  ead_ = (lecture_t)chercher(dll, "stdead");
  sad_ = (ecriture_t)chercher(dll, "stdsad");
  rsad_ = (lecture_t)chercher(dll, "stdrsad");
  if (!titre_ || !nea_ || !ead_ || !sad_ || !rsad_) return 3;

  printf("%s\n", titre_());
  for (canal = 0; canal < 7; ++canal) printf("  %-14s %14.8f\n", nea_(canal), ead_(canal));
  sad_(0, 0.125);
  printf("analog output written 0.125, read back %g\n", rsad_(0));
  FreeLibrary(dll);
  return 0;
}
