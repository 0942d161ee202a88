"""gameport.dll from Python, through the kit's ctypes module gameport.py.

From the kit's folder, with a Python 3.8 or later of either bitness:

    py -3 examples\\python\\exemple.py       (64-bit Python: loads x64\\gameport.dll)
    py -3-32 examples\\python\\exemple.py    (32-bit Python: loads x86\\gameport.dll)
"""
import os
import sys

# gameport.py sits at the kit's root, two folders up; it loads the DLL of this
# Python's bitness from the x86 or x64 folder beside itself.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import gameport  # noqa: E402

gp = gameport.charger()


def texte(octets):
    """Texts come back as bytes in Windows-1252."""
    return octets.decode("cp1252")


print(texte(gp.stdtitre()))
print(texte(gp.stddetail()))
print(f"loaded {gp.chemin} ({gp.architecture})")
for canal in range(7):
    print(f"  {texte(gp.stdnea(canal)):14} {gp.stdea(canal):5} {gp.stdead(canal):14.8f}  (cdecl {gp.cea(canal)})")
for canal in range(10):
    print(f"  {texte(gp.stdneb(canal)):14} {gp.stdeb(canal)}")

gp.stdsad(0, 2.5)
print("stdsad(0, 2.5): stdrsad", gp.stdrsad(0), "crsad", gp.crsad(0), "stdrsas", gp.stdrsas(0))
gp.sadouble(0.0, -1.25)  # a register member: channel first, in either bitness
print("sadouble(0.0, -1.25): rsadouble", gp.rsadouble(0.0))
gp.csa(0, 42)
print("csa(0, 42): crsa", gp.crsa(0))
# Texts go in as bytes; the number text that comes back is already a copy.
print("stdsadstr(b'0', b'7.5'):", repr(texte(gp.stdsadstr(b"0", b"7.5"))))
# A pointer result points into the DLL's storage for this thread: read it now.
print("pstdead(2):", gp.pstdead(2).contents.value)
