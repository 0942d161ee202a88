"""Writes a module definition of gameport.dll from the table.

    python3 definition.py TABLE dll OUT.def        the DLL's exports, by plain name
    python3 definition.py TABLE x86|x64 OUT.def    what an import library is made from

The import library's names are those a C or C++ compiler emits for gameport.h:
in 32 bits the stdcall and register members carry the stdcall decoration
(name@N, N the argument bytes, registers included) and the cdecl members none,
and llvm-dlltool -k imports each by its plain name; in 64 bits no name is
decorated.
"""
import sys

import table


def symbole(e, sorte):
    if sorte != "x86" or e.convention == "cdecl":
        return e.nom
    return f"{e.nom}@{e.pile_x86}"


def generer(t, sorte):
    tete = (f"; The {len(t.exports)} exports of {t.bibliotheque}, by their plain names" if sorte == "dll" else
            f"; {t.bibliotheque} as {sorte} hosts link with it")
    lignes = [f"{tete} (made from gameport.json).", f"LIBRARY {t.bibliotheque}", "EXPORTS"]
    lignes += [f"  {symbole(e, sorte)}" for e in t.exports]
    return "\n".join(lignes) + "\n"


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[2] not in ("dll", "x86", "x64"):
        sys.exit("usage: definition.py TABLE dll|x86|x64 OUT.def")
    table.ecrire(sys.argv[3], generer(table.charger(sys.argv[1]), sys.argv[2]))
