"""Writes gameport.h from its template (include/gameport.h.in) and the table:
every export declared once, with its doc, in the section of how a 32-bit host
places its arguments (table.APPELS_X86).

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
# The header's macro for each way of placing the arguments in 32 bits; a
# register member with reals only is declared stdcall, which places it alike.
MACRO = {
    "registres": "GAMEPORT_REGISTER",
    "comme_stdcall": "GAMEPORT_STDCALL",
    "stdcall": "GAMEPORT_STDCALL",
    "cdecl": "GAMEPORT_CDECL",
}


def parametres(args):
    return ", ".join(f"{TYPES_C[a.type]} {a.nom}" for a in args) or "void"


def commentaire(e, suite=""):
    texte = f"{e.nom}: {e.doc}{suite}"
    lignes = textwrap.wrap(texte, 94, initial_indent="/* ", subsequent_indent="   ")
    return "\n".join(lignes) + " */"


def declaration(e, macro=None):
    macro = macro or MACRO[e.appel_x86]
    return f"{commentaire(e)}\nGAMEPORT_API {TYPES_C[e.resultat]} {macro} {e.nom}({parametres(e.args)});"


def inverse_x86(e):
    """A two-real register member in 32 bits: the export under the name
    gameport_import_NAME, which takes its two reals the other way round, and
    the inline function NAME over it that takes them in the table's order.
    MSVC-style compilers bind the name through the linker's alternate names,
    GCC-style ones through the import-table slot named in assembler (the
    template declares the section for those two kinds only)."""
    brut = f"gameport_import_{e.nom}"
    a, b = e.args
    resultat = TYPES_C[e.resultat]
    symbole = f"{e.nom}@{e.pile_x86}"
    inverses = f"{TYPES_C[b.type]} {b.nom}, {TYPES_C[a.type]} {a.nom}"
    return "\n".join([
        commentaire(e, f" In 32 bits {brut} is the export itself, which takes {b.nom} first."),
        "#if defined(_MSC_VER)",
        f'#pragma comment(linker, "/alternatename:_{brut}@{e.pile_x86}=_{symbole}")',
        f'#pragma comment(linker, "/alternatename:__imp__{brut}@{e.pile_x86}=__imp__{symbole}")',
        f"GAMEPORT_API {resultat} GAMEPORT_STDCALL {brut}({inverses});",
        "#else",
        f'extern {resultat}(GAMEPORT_STDCALL* const {brut})({inverses}) __asm__("__imp__{symbole}");',
        "#endif",
        f"static __inline {resultat} {e.nom}({parametres(e.args)}) {{ return {brut}({b.nom}, {a.nom}); }}",
    ])


def generer(t, modele, version):
    blocs = {appel: [] for appel in table.APPELS_X86}
    blocs["stdcall_inverse_x64"] = []
    for e in t.exports:
        if e.appel_x86 == "stdcall_inverse":
            blocs["stdcall_inverse"].append(inverse_x86(e))
            blocs["stdcall_inverse_x64"].append(declaration(e, "GAMEPORT_REGISTER"))
        else:
            blocs[e.appel_x86].append(declaration(e))
    majeure, mineure, correctif = table.parties_version(version)
    return string.Template(modele).substitute(
        {nom: "\n".join(lignes) for nom, lignes in blocs.items()},
        nombre=len(t.exports), version=version,
        version_majeure=majeure, version_mineure=mineure, version_correctif=correctif)


if __name__ == "__main__":
    table.depuis_modele(generer)
