/* A stand-in for the C runtime start-up of an MSVC-style link, on a machine
 * without Microsoft's libraries: msvcrt.dll initialises itself, so a console
 * program needs only an entry point that calls main, the floating-point marker
 * the compiler asks for, and the stream accessor that the MinGW headers (which
 * stand in for Microsoft's here) call, over msvcrt's own streams. */
#include <stdio.h>

int main(void);
__declspec(dllimport) void __stdcall ExitProcess(unsigned code);

int _fltused = 0;

FILE* __cdecl __acrt_iob_func(unsigned i) { return &__iob_func()[i]; }

void mainCRTStartup(void) { ExitProcess((unsigned)main()); }
