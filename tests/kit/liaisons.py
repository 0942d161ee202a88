"""Writes a C unit that takes, through gameport.h, the address of every export
of the table as the import table gives it (see liaisons.h).

    python3 liaisons.py TABLE OUT.c
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "generateurs"))
import table  # noqa: E402


def liaison(e):
    ligne = f'  t[n].nom = "{e.nom}"; t[n++].adresse = (uintptr_t)&{e.nom};'
    if e.appel_x86 == "stdcall_inverse":
        # In 32 bits the header's function of that name is an inline one over
        # the export's import-table slot.
        x86 = f'  t[n].nom = "{e.nom}"; t[n++].adresse = (uintptr_t)gameport_import_{e.nom};'
        return f"#if GAMEPORT_X86\n{x86}\n#else\n{ligne}\n#endif"
    return ligne


def generer(t):
    lignes = [liaison(e) for e in t.exports]
    return "\n".join([
        f"/* Made from gameport.json by liaisons.py: its {len(t.exports)} exports. */",
        "#define GAMEPORT_API __declspec(dllimport)",
        '#include "gameport.h"',
        '#include "liaisons.h"',
        "",
        "unsigned gameport_liaisons(struct gameport_liaison* t) {",
        "  unsigned n = 0;",
        *lignes,
        "  return n;",
        "}",
        ""])


if __name__ == "__main__":
    table.ecrire(sys.argv[2], generer(table.charger(sys.argv[1])))
