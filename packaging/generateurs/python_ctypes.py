"""Writes gameport.py, the ctypes binding, from its template and the table.

    python3 python_ctypes.py TABLE TEMPLATE VERSION OUT.py
"""
import string
import textwrap

import table

TYPES_CTYPES = {
    "int32": "c_int32",
    "double": "c_double",
    "float": "c_float",
    "text": "c_char_p",
    "double_ptr": "POINTER(c_double)",
    "float_ptr": "POINTER(c_float)",
}


# How a 32-bit ctypes host calls each kind of export, if it can: ctypes places
# arguments as stdcall (WinDLL) or cdecl (CDLL) does, never in registers.
APPELS_32_BITS = {
    "registres": None,
    "comme_stdcall": "stdcall",
    "stdcall_inverse": "swapped",
    "stdcall": "stdcall",
    "cdecl": "cdecl",
}


def entree(e):
    types = [TYPES_CTYPES[a.type] for a in e.args]
    arguments = ", ".join(types) + ("," if len(types) == 1 else "")
    doc = textwrap.wrap(f"{e.nom}({', '.join(a.nom for a in e.args)}): {e.doc}", 110,
                        initial_indent="    # ", subsequent_indent="    #   ")
    appel = APPELS_32_BITS[e.appel_x86]
    appel = "None" if appel is None else f'"{appel}"'
    return "\n".join(doc + [f'    "{e.nom}": ({appel}, {TYPES_CTYPES[e.resultat]}, ({arguments})),'])


def parametres(e):
    noms = ", ".join(f'"{a.nom}"' for a in e.args) + ("," if len(e.args) == 1 else "")
    return f'    "{e.nom}": ({noms}),'


def generer(t, modele, version):
    return string.Template(modele).substitute(version=version, exports="\n".join(entree(e) for e in t.exports),
                                              parametres="\n".join(parametres(e) for e in t.exports))


if __name__ == "__main__":
    table.depuis_modele(generer)
