"""gameport.dll from a 32-bit Python on Windows, with ctypes.

ctypes.WinDLL calls the stdcall family (names starting with "std"),
ctypes.CDLL the cdecl family (names starting with "c"). ctypes cannot call the
register family. Texts come back as bytes in Windows-1252.

    py -3-32 exemple.py      (gameport.dll beside this file or on the PATH)
"""
import ctypes
import os
from ctypes import c_char_p, c_double, c_float, c_int32

chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gameport.dll")
if not os.path.exists(chemin):
    chemin = "gameport.dll"
std = ctypes.WinDLL(chemin)
cdecl = ctypes.CDLL(chemin)


def declarer(bibliotheque, nom, resultat, *arguments):
    fonction = getattr(bibliotheque, nom)
    fonction.restype = resultat
    fonction.argtypes = arguments
    return fonction


stdtitre = declarer(std, "stdtitre", c_char_p)
stddetail = declarer(std, "stddetail", c_char_p)
stdnea = declarer(std, "stdnea", c_char_p, c_int32)
stdea = declarer(std, "stdea", c_int32, c_int32)
stdead = declarer(std, "stdead", c_double, c_int32)
stdneb = declarer(std, "stdneb", c_char_p, c_int32)
stdeb = declarer(std, "stdeb", c_int32, c_int32)
stdsad = declarer(std, "stdsad", c_double, c_int32, c_double)
stdrsad = declarer(std, "stdrsad", c_double, c_int32)
stdsadouble = declarer(std, "stdsadouble", c_double, c_double, c_double)
stdsadstr = declarer(std, "stdsadstr", c_char_p, c_char_p, c_char_p)
stdrsas = declarer(std, "stdrsas", c_float, c_int32)
cea = declarer(cdecl, "cea", c_int32, c_int32)
csa = declarer(cdecl, "csa", c_int32, c_int32, c_int32)
crsa = declarer(cdecl, "crsa", c_int32, c_int32)
crsad = declarer(cdecl, "crsad", c_double, c_int32)


def texte(octets):
    return octets.decode("cp1252")


print(texte(stdtitre()))
print(texte(stddetail()))
for canal in range(7):
    print(f"  {texte(stdnea(canal)):14} {stdea(canal):5} {stdead(canal):14.8f}  (cdecl {cea(canal)})")
for canal in range(10):
    print(f"  {texte(stdneb(canal)):14} {stdeb(canal)}")

stdsad(0, 2.5)
print("stdsad(0, 2.5): stdrsad", stdrsad(0), "crsad", crsad(0), "stdrsas", stdrsas(0))
stdsadouble(0.0, -1.25)  # stdcall: channel first
print("stdsadouble(0.0, -1.25): stdrsad", stdrsad(0))
csa(0, 42)
print("csa(0, 42): crsa", crsa(0))
# A number text is the DLL's until the next stdsadstr call on this thread: copy it.
print("stdsadstr('0', '7.5'):", repr(texte(stdsadstr(b"0", b"7.5"))))
