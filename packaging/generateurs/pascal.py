#!/usr/bin/env python3
"""Writes gameport.pas, the Pascal unit of gameport.dll's exports, from the
export table: one unit for Free Pascal and Delphi, 32 and 64 bits.

    pascal.py gameport.json gameport.pas

Each export becomes an external function declared with its 32-bit convention
and imported by its exact name. The unit is written in Windows-1252, the code
page of the library's own texts, which every Delphi reads as its ANSI source.
"""
import sys
import textwrap

import table

# The table's type vocabulary, as both compilers spell it in 32 and 64 bits.
# LongInt, not Integer (16 bits in Free Pascal's default mode); PAnsiChar, not
# PChar (UTF-16 in Delphi 2009 and later).
TYPES = {
    "int32": "LongInt",
    "double": "Double",
    "float": "Single",
    "text": "PAnsiChar",
    "double_ptr": "PDouble",
    "float_ptr": "PSingle",
}
HEAD = """\
{{ gameport.pas: the {count} exports of {library} for Free Pascal and Delphi,
  32-bit and 64-bit Windows. Made from the export table gameport.json: edit the
  table, not this file.

    uses gameport;
    ...
    WriteLn(titre);
    sadouble(0, 2.5);             // channel first, in 32 and 64 bits alike
    WriteLn(rsad(0):0:3);

  Types: LongInt for integers (Integer is 16 bits in Free Pascal's default
  mode), Double and Single for reals, PAnsiChar for texts (NUL-terminated,
  Windows-1252; PChar is UTF-16 in Delphi 2009 and later), PDouble and PSingle
  for the addresses of reals.

  32 bits: each export is declared with its own convention. register is
  Pascal's own convention: integers, texts and pointers in EAX, EDX, ECX,
  reals pushed in declaration order, the callee removes them. stdcall and cdecl
  as everywhere. titreparam and detailparam are stdcall although they carry no
  prefix. 64 bits: every export uses the Microsoft x64 convention, the
  arguments in declaration order; both compilers apply it whatever the
  directive says, so the same declarations and the same calls serve.

  Texts and reals whose address an export returns belong to the library: read
  them, never free them. Name texts live while the DLL is loaded; number texts
  (the str exports) and the reals behind pointer results (pead, psad, pstdead,
  pstdeas, pceas) live per thread until the next call of the same export on the
  same thread. No export raises a floating-point exception, with the default
  exception mask of either compiler included. }}
{{$IFDEF FPC}}{{$MODE OBJFPC}}{{$ENDIF}}  {{ the same unit whatever the program's mode }}
unit gameport;

interface

{{$IF NOT (DEFINED(CPU386) OR DEFINED(CPUX64))}}
  {{$MESSAGE ERROR 'gameport.dll exists for 32-bit x86 and x86-64 Windows only'}}
{{$IFEND}}

const
  {{ The DLL; the loader finds it beside the program or on the PATH. }}
  gameport_dll = '{library}';
  {{ The host kit's folder that holds the DLL of this program's architecture. }}
  gameport_dossier = {{$IFDEF WIN64}}'x64'{{$ELSE}}'x86'{{$ENDIF}};
"""

TAIL = """
implementation

end.
"""


def fail(message):
    sys.exit(f"pascal.py: {message}")


def load(path):
    """The table, checked by the shared loader, and what Pascal adds to its
    rules: identifiers that differ in more than case, docs without a '}'."""
    try:
        t = table.charger(path)
    except table.TableInvalide as e:
        fail(f"{path}: {e}")
    seen = set()
    for e in t.exports:
        if e.nom.lower() in seen:
            fail(f"{e.nom}: Pascal identifiers ignore case, and another export has this name")
        seen.add(e.nom.lower())
        if "}" in e.doc:
            fail(f"{e.nom}: a '}}' in the doc would end its Pascal comment")
    return t


def declaration(e):
    args = "; ".join(f"{a.nom}: {TYPES[a.type]}" for a in e.args)
    args = f"({args})" if args else ""
    return (f"function {e.nom}{args}: {TYPES[e.resultat]}; {e.convention}; "
            f"external gameport_dll name '{e.nom}';")


def unit(t):
    lines = [HEAD.format(count=len(t.exports), library=t.bibliotheque)]
    for e in t.exports:
        doc = textwrap.fill(e.doc, 78, initial_indent="{ ", subsequent_indent="  ")
        lines.append(f"\n{doc} }}\n")
        lines.append(declaration(e) + "\n")
    lines.append(TAIL)
    return "".join(lines)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: pascal.py gameport.json gameport.pas")
    text = unit(load(argv[1]))
    try:
        data = text.encode("cp1252")
    except UnicodeEncodeError as e:
        fail(f"the table holds a character that Windows-1252 lacks: {e}")
    with open(argv[2], "wb") as f:
        f.write(data.replace(b"\n", b"\r\n"))


if __name__ == "__main__":
    main(sys.argv)
