// The baseline DLL's entry point: nothing to set up.
#include <windows.h>

extern "C" BOOL WINAPI DllEntryBase(HINSTANCE, DWORD, LPVOID) { return TRUE; }
