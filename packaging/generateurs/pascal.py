"""Writes gameport.pas, the Pascal unit for Free Pascal and Delphi, 32 and 64
bits, from its template and the table: each export an external function
declared with its 32-bit convention and imported by its exact name. The unit
is written in Windows-1252, the code page of the library's own texts, which
every Delphi reads as its ANSI source, with CR LF line ends.

    python3 pascal.py TABLE TEMPLATE VERSION OUT.pas
"""
import string
import sys
import textwrap

import table

# The table's types as both compilers spell them in 32 and 64 bits: LongInt,
# not Integer (16 bits in Free Pascal's default mode); PAnsiChar, not PChar
# (UTF-16 in Delphi 2009 and later).
TYPES_PASCAL = {
    "int32": "LongInt",
    "double": "Double",
    "float": "Single",
    "text": "PAnsiChar",
    "double_ptr": "PDouble",
    "float_ptr": "PSingle",
}


def verifier(t):
    """What Pascal adds to the table's rules: identifiers that differ in more
    than case, docs without a '}'."""
    vus = set()
    for e in t.exports:
        if e.nom.lower() in vus:
            sys.exit(f"pascal.py: {e.nom}: Pascal identifiers ignore case, and another export has this name")
        vus.add(e.nom.lower())
        if "}" in e.doc:
            sys.exit(f"pascal.py: {e.nom}: a '}}' in the doc would end its Pascal comment")


def declaration(e):
    arguments = "; ".join(f"{a.nom}: {TYPES_PASCAL[a.type]}" for a in e.args)
    arguments = f"({arguments})" if arguments else ""
    doc = textwrap.fill(e.doc, 78, initial_indent="{ ", subsequent_indent="  ")
    return (f"\n{doc} }}\nfunction {e.nom}{arguments}: {TYPES_PASCAL[e.resultat]}; {e.convention}; "
            f"external gameport_dll name '{e.nom}';")


def generer(t, modele, version):
    verifier(t)
    majeure, mineure, correctif = table.parties_version(version)
    return string.Template(modele).substitute(
        nombre=len(t.exports), bibliotheque=t.bibliotheque, version=version,
        version_majeure=majeure, version_mineure=mineure, version_correctif=correctif,
        declarations="\n".join(declaration(e) for e in t.exports))


if __name__ == "__main__":
    table.depuis_modele(generer, encodage="cp1252", fin_de_ligne="\r\n")
