"""Writes gameport.bas, the VBA and Visual Basic 6 module, from its template
and the table: in Windows-1252 with CR LF line ends, as the VBA editor
imports it.

    python3 vba.py TABLE TEMPLATE VERSION OUT.bas
"""
import string
import sys
import textwrap

import table

# Each type as a Declare parameter and as a result; "pointeur" becomes LongPtr
# (VBA7) or Long (before VBA7).
PARAMETRES = {
    "int32": "ByVal {} As Long",
    "double": "ByVal {} As Double",
    "float": "ByVal {} As Single",
    "text": "ByVal {} As String",
    "double_ptr": "ByRef {} As Double",  # VBA passes the variable's address
}
RESULTATS = {
    "int32": "Long",
    "double": "Double",
    "float": "Single",
    "text": "pointeur",
    "double_ptr": "pointeur",
    "float_ptr": "pointeur",
}


def declare(e, ptrsafe):
    pointeur = "LongPtr" if ptrsafe else "Long"
    parametres = ", ".join(PARAMETRES[a.type].format(a.nom) for a in e.args)
    resultat = RESULTATS[e.resultat].replace("pointeur", pointeur)
    mot = "Declare PtrSafe Function" if ptrsafe else "Declare Function"
    return f'Public {mot} {e.nom} Lib "gameport.dll" ({parametres}) As {resultat}'


def documente(e):
    lignes = textwrap.wrap(e.doc, 100, initial_indent="' ", subsequent_indent="' ")
    return "\n".join(lignes + [declare(e, True)])


def generer(t, modele, version):
    for e in t.exports:
        for a in e.args:
            if a.type not in PARAMETRES:
                sys.exit(f"vba.py: no VBA parameter form for {a.type} ({e.nom})")
    stdcall = [e for e in t.exports if e.convention == "stdcall"]
    majeure, mineure, correctif = table.parties_version(version)
    return string.Template(modele).substitute(
        version=version, version_majeure=majeure, version_mineure=mineure, version_correctif=correctif,
        x64="\n".join(documente(e) for e in t.exports),
        vba7_x86="\n".join(declare(e, True) for e in stdcall),
        vb6="\n".join(declare(e, False) for e in stdcall))


if __name__ == "__main__":
    table.depuis_modele(generer, encodage="cp1252", fin_de_ligne="\r\n")
