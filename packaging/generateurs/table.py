"""The export table of gameport.dll (exports/gameport.json), read and checked.

Every binding of the host kit is generated from this one table. A generator
reads it through this module, which refuses a table that breaks its rules with
a message naming the export and the field, so that no generator has to guess:

    import table
    t = table.charger("exports/gameport.json")
    for e in t.exports:
        e.nom, e.convention, e.resultat         # "sadouble", "register", "double"
        [(a.nom, a.type) for a in e.args]       # [("canal", "double"), ("valeur", "double")]
        e.pile_x86                              # 16: argument bytes on the 32-bit stack
        e.appel_x86                             # "stdcall_inverse": how a 32-bit host places them
    table.ecrire("out/gameport.xyz", texte)     # rewrites the file only if it changed

A generator that fills a template (gameport.h.in, gameport.py.in, ...) hands
its function generer(table, template_text, version) to table.depuis_modele,
which gives it the command line TABLE TEMPLATE VERSION OUT.

Types come from one vocabulary (TYPES); conventions are the 32-bit ones
(register, stdcall, cdecl), as the host authors' guide (docs/HOSTS.md, "The
conventions at the machine level") describes them. In 64 bits every export
uses the Microsoft x64 convention with its arguments in the order listed.

Standard library only: the generators run at build time on any Python 3.
"""
import json
import os
import re
import sys
from dataclasses import dataclass

# The type vocabulary, with the bytes each takes on the 32-bit stack.
TYPES = {
    "int32": 4,
    "double": 8,
    "float": 4,
    "text": 4,
    "double_ptr": 4,
    "float_ptr": 4,
}
CONVENTIONS = ("register", "stdcall", "cdecl")
# How a 32-bit host places an export's arguments, which is what the bindings
# differ by (docs/HOSTS.md, "The conventions at the machine level", says why):
# "registres", the register convention with something in registers;
# "comme_stdcall", a register member with one real or none, placed as stdcall
# places it; "stdcall_inverse", a register member with two reals, placed as
# stdcall places them in the reverse order; "stdcall"; "cdecl".
APPELS_X86 = ("registres", "comme_stdcall", "stdcall_inverse", "stdcall", "cdecl")
NOMBRE_EXPORTS = 111

_NOM = re.compile(r"[a-z][a-z0-9_]*\Z")
_CLES_EXPORT = {"name", "convention", "args", "result", "file", "doc"}
_CLES_ARGUMENT = {"name", "type"}


class TableInvalide(Exception):
    """The table breaks one of its rules; the message says where."""


@dataclass(frozen=True)
class Argument:
    nom: str
    type: str


@dataclass(frozen=True)
class Export:
    nom: str
    convention: str
    args: tuple
    resultat: str
    fichier: str
    doc: str

    @property
    def pile_x86(self):
        """Argument bytes on the 32-bit stack, registers included: the @N of a
        decorated stdcall name."""
        return sum(TYPES[a.type] for a in self.args)

    @property
    def reels_seuls(self):
        """Every argument a 64-bit real (or none)."""
        return all(a.type == "double" for a in self.args)

    @property
    def appel_x86(self):
        """How a 32-bit host places the arguments: one of APPELS_X86."""
        if self.convention != "register":
            return self.convention
        if not self.reels_seuls:
            return "registres"
        return "stdcall_inverse" if len(self.args) == 2 else "comme_stdcall"


@dataclass(frozen=True)
class Table:
    bibliotheque: str
    exports: tuple

    def par_nom(self, nom):
        for e in self.exports:
            if e.nom == nom:
                return e
        raise KeyError(nom)


def _exiger(condition, message):
    if not condition:
        raise TableInvalide(message)


def _texte(valeur, ou):
    _exiger(isinstance(valeur, str) and valeur != "", f"{ou}: a non-empty text is expected")
    return valeur


def _argument(brut, ou):
    _exiger(isinstance(brut, dict), f"{ou}: an object {{name, type}} is expected")
    _exiger(set(brut) == _CLES_ARGUMENT, f"{ou}: fields {sorted(brut)}, expected {sorted(_CLES_ARGUMENT)}")
    nom = _texte(brut["name"], f"{ou}.name")
    _exiger(_NOM.match(nom), f"{ou}.name: {nom!r} is not a lowercase identifier")
    _exiger(brut["type"] in TYPES, f"{ou}.type: {brut['type']!r} is not one of {', '.join(TYPES)}")
    return Argument(nom, brut["type"])


def _export(brut, rang):
    ou = f"export {rang}"
    _exiger(isinstance(brut, dict), f"{ou}: an object is expected")
    if isinstance(brut.get("name"), str):
        ou = f"export {brut['name']!r}"
    _exiger(set(brut) == _CLES_EXPORT, f"{ou}: fields {sorted(brut)}, expected {sorted(_CLES_EXPORT)}")
    nom = _texte(brut["name"], f"{ou}: name")
    _exiger(re.fullmatch(r"[a-z]+", nom), f"{ou}: the name must be lowercase letters only")
    _exiger(brut["convention"] in CONVENTIONS, f"{ou}: convention {brut['convention']!r} is not one of {', '.join(CONVENTIONS)}")
    _exiger(isinstance(brut["args"], list), f"{ou}: args must be a list")
    args = tuple(_argument(a, f"{ou}: args[{k}]") for k, a in enumerate(brut["args"]))
    noms = [a.nom for a in args]
    _exiger(len(set(noms)) == len(noms), f"{ou}: two arguments have one name")
    _exiger(brut["result"] in TYPES, f"{ou}: result {brut['result']!r} is not one of {', '.join(TYPES)}")
    fichier = _texte(brut["file"], f"{ou}: file")
    _exiger(not os.path.isabs(fichier) and ".." not in fichier.split("/"), f"{ou}: file must be a path inside the source tree")
    doc = _texte(brut["doc"], f"{ou}: doc")
    # The doc lands in C comments, Python docstrings and VBA comment lines.
    _exiger("\n" not in doc and "*/" not in doc and '"""' not in doc and "\\" not in doc,
            f"{ou}: doc must be one line without */, triple quotes or backslashes")
    return Export(nom, brut["convention"], args, brut["result"], fichier, doc)


def lire(donnees):
    """Checks a table already decoded from JSON and returns it as a Table."""
    _exiger(isinstance(donnees, dict), "the table must be a JSON object")
    _exiger(isinstance(donnees.get("library"), str), "the table has no library name")
    _exiger(donnees.get("types", {}).keys() == TYPES.keys(),
            f"the table's types must be exactly {', '.join(TYPES)}")
    _exiger(isinstance(donnees.get("exports"), list), "the table has no list of exports")
    exports = tuple(_export(e, k) for k, e in enumerate(donnees["exports"]))
    vus = set()
    for e in exports:
        _exiger(e.nom not in vus, f"export {e.nom!r} is listed twice")
        vus.add(e.nom)
    _exiger(len(exports) == NOMBRE_EXPORTS, f"the table lists {len(exports)} exports, expected {NOMBRE_EXPORTS}")
    return Table(donnees["library"], exports)


def charger(chemin):
    """Reads and checks the table file; a bad table stops the generator with a
    message naming the file and the fault."""
    try:
        with open(chemin, encoding="utf-8") as f:
            return lire(json.load(f))
    except (OSError, ValueError, TableInvalide) as e:
        sys.exit(f"{chemin}: {e}")


def parties_version(version):
    """The major, minor and patch numbers of a version "1.2.3", as texts."""
    parties = version.split(".")
    if len(parties) != 3 or not all(p.isdigit() for p in parties):
        sys.exit(f"{version!r} is not a version MAJOR.MINOR.PATCH")
    return parties


def ecrire(chemin, texte, encodage="utf-8", fin_de_ligne="\n"):
    """Writes a generated file, only when its content changes, so that what
    depends on it is not rebuilt for nothing."""
    try:
        octets = texte.replace("\n", fin_de_ligne).encode(encodage)
    except UnicodeEncodeError as e:
        sys.exit(f"{chemin}: a character the table gives has no place in {encodage}: {e}")
    try:
        with open(chemin, "rb") as f:
            if f.read() == octets:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(chemin)), exist_ok=True)
    with open(chemin, "wb") as f:
        f.write(octets)


def depuis_modele(generer, **ecriture):
    """The command line of a generator that fills a template:
    script.py TABLE TEMPLATE VERSION OUT; ecriture goes to ecrire."""
    if len(sys.argv) != 5:
        sys.exit(f"usage: {os.path.basename(sys.argv[0])} TABLE TEMPLATE VERSION OUT")
    with open(sys.argv[2], encoding="utf-8") as f:
        modele = f.read()
    ecrire(sys.argv[4], generer(charger(sys.argv[1]), modele, sys.argv[3]), **ecriture)
