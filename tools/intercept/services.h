#pragma once
// The Windows services through which gameport.dll reaches its devices, as a
// set of stand-ins for them: the test bench's virtual devices and the
// monitor's simulation fill one in and redirect the loaded DLL's imports to it.
// The types make the compiler check each stand-in's signature.
#include <windows.h>
#include <mmsystem.h>

#include <string>

namespace intercept {

struct services {
  MMRESULT(WINAPI* joyGetPosEx)(UINT, LPJOYINFOEX);
  MMRESULT(WINAPI* joyGetPos)(UINT, LPJOYINFO);
  MCIERROR(WINAPI* mciSendStringA)(LPCSTR, LPSTR, UINT, HWND);
  BOOL(WINAPI* GetKeyboardState)(PBYTE);
  BOOL(WINAPI* SetKeyboardState)(LPBYTE);
  UINT(WINAPI* MapVirtualKeyA)(UINT, UINT);
  VOID(WINAPI* keybd_event)(BYTE, BYTE, DWORD, ULONG_PTR);
};

// What a stand-in joystick reports, the one record of it for the test
// bench's virtual joystick and the tools' simulation: the fields the channels
// read and the button word that both queries share.
struct position_manette {
  DWORD x = 0, y = 0, z = 0, r = 0, u = 0, v = 0, pov = 0, boutons = 0;
};

// Fills the record of each joystick query as the service would from p.
void remplir(LPJOYINFOEX info, const position_manette& p);
void remplir(LPJOYINFO info, const position_manette& p);

// Redirects each of module's device imports to its stand-in. Returns the
// "dll!function" of an import the module lacks (the others are redirected all
// the same), or the empty text when every one was found.
std::string remplacer_services(HMODULE module, const services& s);

}  // namespace intercept
