"""Writes gameport.h from its template (include/gameport.h.in) and the table:
every export declared once, with its doc, in the section of its convention.

    python3 entete.py TABLE TEMPLATE VERSION OUT.h
"""
import string
import textwrap

import table

TYPES_C = {
    "int32": "int32_t",
    "double": "double",
    "float": "float",
    "text": "const char*",
    "double_ptr": "const double*",
    "float_ptr": "const float*",
}
MACRO = {"register": "GAMEPORT_REGISTER", "stdcall": "GAMEPORT_STDCALL", "cdecl": "GAMEPORT_CDECL"}


def parametres(args):
    return ", ".join(f"{TYPES_C[a.type]} {a.nom}" for a in args) or "void"


def commentaire(e, suite=""):
    texte = f"{e.nom}: {e.doc}{suite}"
    lignes = textwrap.wrap(texte, 94, initial_indent="/* ", subsequent_indent="   ")
    return "\n".join(lignes) + " */"


def declaration(e, macro=None):
    macro = macro or MACRO[e.convention]
    return f"{commentaire(e)}\nGAMEPORT_API {TYPES_C[e.resultat]} {macro} {e.nom}({parametres(e.args)});"


def deux_reels_x86(e):
    """The raw export through its import-table slot, and the inline function
    of its name that takes (canal, valeur)."""
    brut = f"gameport_import_{e.nom}"
    a, b = e.args
    resultat = TYPES_C[e.resultat]
    return "\n".join([
        commentaire(e, f" In 32 bits {brut} is the export itself, which takes {b.nom} first."),
        f"extern {resultat}(GAMEPORT_STDCALL* const {brut})({TYPES_C[b.type]} {b.nom}, {TYPES_C[a.type]} {a.nom})"
        f' __asm__("__imp__{e.nom}@{e.pile_x86}");',
        f"static __inline__ {resultat} {e.nom}({parametres(e.args)}) {{ return {brut}({b.nom}, {a.nom}); }}",
    ])


def section(e):
    """The header section of an export, as the template names them."""
    if e.convention != "register":
        return e.convention
    if not e.reels_seuls:
        return "registre"
    return "deux_reels" if len(e.args) == 2 else "registre_reels"


def generer(t, modele, version):
    blocs = {"registre": [], "registre_reels": [], "deux_reels_x86": [], "deux_reels_x64": [], "stdcall": [],
             "cdecl": []}
    for e in t.exports:
        s = section(e)
        if s == "deux_reels":
            blocs["deux_reels_x86"].append(deux_reels_x86(e))
            blocs["deux_reels_x64"].append(declaration(e))
        elif s == "registre_reels":
            blocs[s].append(declaration(e, "GAMEPORT_STDCALL"))
        else:
            blocs[s].append(declaration(e))
    majeure, mineure, correctif = version.split(".")
    return string.Template(modele).substitute(
        {nom: "\n".join(lignes) for nom, lignes in blocs.items()},
        nombre=len(t.exports), version=version,
        version_majeure=majeure, version_mineure=mineure, version_correctif=correctif)


if __name__ == "__main__":
    table.depuis_modele(generer)
