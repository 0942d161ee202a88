"""The export table and what is made from it, checked without Windows.

The table loader refuses every kind of broken table with a message that names
the fault; every export is defined in the source file the table names; the
module definition, the Python module and the VBA module hold every export of
the table with its types and convention. The Python module is loaded here
with stand-ins for ctypes' WinDLL and CDLL, which record what it binds.

    python3 test_liaisons.py --source REPO --generes BUILD/generes [unittest options]
"""
import argparse
import copy
import ctypes
import importlib.util
import inspect
import json
import os
import py_compile
import re
import struct
import sys
import tempfile
import unittest
from unittest import mock

lecteur = argparse.ArgumentParser(add_help=False)
lecteur.add_argument("--source", required=True)
lecteur.add_argument("--generes", required=True)
lecteur.add_argument("--version", required=True)
options, reste = lecteur.parse_known_args()
SOURCE, GENERES = os.path.abspath(options.source), os.path.abspath(options.generes)
sys.path.insert(0, os.path.join(SOURCE, "packaging", "generateurs"))
import table  # noqa: E402

CHEMIN_TABLE = os.path.join(SOURCE, "exports", "gameport.json")
with open(CHEMIN_TABLE, encoding="utf-8") as f:
    BRUT = json.load(f)
TABLE = table.lire(BRUT)
TOUS = [e.nom for e in TABLE.exports]
STDCALL = [e.nom for e in TABLE.exports if e.convention == "stdcall"]


def modifiee(changer):
    """A deep copy of the raw table, changed by changer(copy)."""
    t = copy.deepcopy(BRUT)
    changer(t)
    return t


def export_brut(t, nom):
    return next(e for e in t["exports"] if e["name"] == nom)


class TableLoader(unittest.TestCase):
    # name, change to the raw table, words the message must hold
    CAS = [
        ("unknown type", lambda t: export_brut(t, "ea")["args"][0].update(type="int64"), "'ea'", "int64"),
        ("unknown result type", lambda t: export_brut(t, "stdea").update(result="long"), "'stdea'", "long"),
        ("unknown convention", lambda t: export_brut(t, "cea").update(convention="fastcall"), "'cea'", "fastcall"),
        ("name listed twice", lambda t: export_brut(t, "csa").update(name="cea"), "'cea'", "twice"),
        ("missing field", lambda t: export_brut(t, "rsb").pop("doc"), "'rsb'", "fields"),
        ("extra field", lambda t: export_brut(t, "rsb").update(ordinal=3), "'rsb'", "fields"),
        ("export missing", lambda t: t["exports"].pop(), "110", "111"),
        ("uppercase name", lambda t: export_brut(t, "titre").update(name="Titre"), "'Titre'", "lowercase"),
        ("two arguments of one name", lambda t: export_brut(t, "sa")["args"][1].update(name="canal"), "'sa'", "one name"),
        ("comment end in a doc", lambda t: export_brut(t, "eb").update(doc="a */ b"), "'eb'", "*/"),
        ("file outside the tree", lambda t: export_brut(t, "eb").update(file="/tmp/x.cpp"), "'eb'", "inside"),
        ("vocabulary changed", lambda t: t["types"].pop("float_ptr"), "types", "float_ptr"),
        ("args not a list", lambda t: export_brut(t, "ead").update(args="canal"), "'ead'", "list"),
    ]

    def test_the_table_itself_is_valid(self):
        self.assertEqual(len(TABLE.exports), 111)

    def test_each_broken_table_is_refused_with_its_fault(self):
        for nom, changer, *mots in self.CAS:
            with self.subTest(nom):
                with self.assertRaises(table.TableInvalide) as refus:
                    table.lire(modifiee(changer))
                for mot in mots:
                    self.assertIn(mot, str(refus.exception))

    def test_a_file_that_is_not_json_stops_with_its_name(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            f.write("{ not json")
        try:
            with self.assertRaises(SystemExit) as arret:
                table.charger(f.name)
            self.assertIn(f.name, str(arret.exception.code))
        finally:
            os.unlink(f.name)


def sans_commentaires_ni_textes(code):
    code = re.sub(r"/\*.*?\*/", " ", code, flags=re.S)
    code = re.sub(r"//[^\n]*", " ", code)
    return re.sub(r'"(\\.|[^"\\])*"', '""', code)


class ExportSources(unittest.TestCase):
    def test_each_export_is_defined_in_the_file_the_table_names(self):
        textes = {}
        for e in TABLE.exports:
            with self.subTest(e.nom):
                chemin = os.path.join(SOURCE, e.fichier)
                self.assertTrue(os.path.isfile(chemin), f"{e.fichier} does not exist")
                if e.fichier not in textes:
                    with open(chemin, encoding="utf-8") as f:
                        textes[e.fichier] = sans_commentaires_ni_textes(f.read())
                trouve = re.search(rf"(?<![A-Za-z0-9_]){e.nom}(?![A-Za-z0-9_])", textes[e.fichier])
                self.assertTrue(trouve, f"{e.nom} is not written out in the code of {e.fichier}")


class ModuleDefinition(unittest.TestCase):
    def test_it_lists_exactly_the_table_by_plain_name(self):
        with open(os.path.join(GENERES, "gameport.def"), encoding="utf-8") as f:
            lignes = [l.strip() for l in f if l.strip() and not l.startswith(";")]
        self.assertEqual(lignes[:2], ["LIBRARY gameport.dll", "EXPORTS"])
        self.assertEqual(lignes[2:], TOUS)


# The ctypes type of each table type.
CTYPES = {
    "int32": ctypes.c_int32,
    "double": ctypes.c_double,
    "float": ctypes.c_float,
    "text": ctypes.c_char_p,
    "double_ptr": ctypes.POINTER(ctypes.c_double),
    "float_ptr": ctypes.POINTER(ctypes.c_float),
}


class FonctionFactice:
    """What ctypes gives for one export: records its types and its calls."""

    def __init__(self, bibliotheque, nom):
        self.bibliotheque, self.nom, self.appels = bibliotheque, nom, []
        self.argtypes = self.restype = None

    def __call__(self, *args):
        self.appels.append(args)
        return 0


def bibliotheque_factice(genre):
    class Bibliotheque:
        def __init__(self, chemin):
            self.chemin, self.genre, self.fonctions = chemin, genre, {}

        def __getattr__(self, nom):
            if nom.startswith("_"):
                raise AttributeError(nom)
            return self.fonctions.setdefault(nom, FonctionFactice(self, nom))
    return Bibliotheque


def pe(machine):
    """The first bytes of a PE file for this machine."""
    tete = bytearray(0x100)
    tete[:2] = b"MZ"
    struct.pack_into("<I", tete, 0x3C, 0x80)
    tete[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<H", tete, 0x84, machine)
    return bytes(tete)


class PythonModule(unittest.TestCase):
    CHEMIN = os.path.join(GENERES, "gameport.py")

    @classmethod
    def setUpClass(cls):
        chargeur = importlib.util.spec_from_file_location("gameport_genere", cls.CHEMIN)
        cls.gameport = importlib.util.module_from_spec(chargeur)
        chargeur.loader.exec_module(cls.gameport)

    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        self.addCleanup(self.dossier.cleanup)

    def dll(self, machine, sous_dossier=""):
        dossier = os.path.join(self.dossier.name, sous_dossier)
        os.makedirs(dossier, exist_ok=True)
        with open(os.path.join(dossier, "gameport.dll"), "wb") as f:
            f.write(pe(machine))
        return dossier

    def charger(self, arch, dossier, windll=None):
        """charger() as on Windows, with stand-ins for ctypes' libraries."""
        with mock.patch.object(self.gameport, "architecture", return_value=arch), \
                mock.patch.object(sys, "platform", "win32"), \
                mock.patch.object(ctypes, "WinDLL", windll or bibliotheque_factice("WinDLL"), create=True), \
                mock.patch.object(ctypes, "CDLL", bibliotheque_factice("CDLL")):
            return self.gameport.charger(dossier)

    def test_it_and_the_example_compile(self):
        for chemin in (self.CHEMIN, os.path.join(SOURCE, "examples", "python", "exemple.py")):
            with self.subTest(chemin):
                py_compile.compile(chemin, cfile=os.path.join(self.dossier.name, "sortie.pyc"), doraise=True)

    def verifier(self, f, e, genre, arguments):
        f = f.brut
        self.assertEqual(f.bibliotheque.genre, genre, e.nom)
        self.assertEqual(f.restype, CTYPES[e.resultat], e.nom)
        self.assertEqual(tuple(f.argtypes), tuple(CTYPES[t] for t in arguments), e.nom)

    def test_in_64_bits_every_export_is_bound_with_its_types(self):
        gp = self.charger("x64", self.dll(0x8664))
        for e in TABLE.exports:
            with self.subTest(e.nom):
                self.verifier(getattr(gp, e.nom), e, "CDLL", [a.type for a in e.args])

    def test_in_32_bits_each_export_ctypes_can_call_is_bound_by_its_convention(self):
        gp = self.charger("x86", self.dll(0x014C))
        for e in TABLE.exports:
            types = [a.type for a in e.args]
            with self.subTest(e.nom):
                if e.convention in ("stdcall", "cdecl"):
                    self.verifier(getattr(gp, e.nom), e, {"stdcall": "WinDLL", "cdecl": "CDLL"}[e.convention], types)
                elif not e.reels_seuls:
                    self.assertFalse(hasattr(gp, e.nom), f"{e.nom} takes registers that ctypes cannot fill")
                elif len(types) == 2:
                    # Called (canal, valeur), handed to the DLL the other way round.
                    f = getattr(gp, e.nom)
                    self.verifier(f, e, "WinDLL", types[::-1])
                    f(1.0, 2.5)
                    self.assertEqual(f.brut.appels, [(2.5, 1.0)])
                else:
                    self.verifier(getattr(gp, e.nom), e, "WinDLL", types)

    def test_arguments_by_name_are_the_tables_in_both_bitnesses(self):
        for arch, machine in (("x86", 0x014C), ("x64", 0x8664)):
            gp = self.charger(arch, self.dll(machine, arch))
            for e in TABLE.exports:
                if not hasattr(gp, e.nom):
                    continue
                with self.subTest(arch=arch, export=e.nom):
                    f = getattr(gp, e.nom)
                    par_position = tuple(range(1, len(e.args) + 1)) if e.appel_x86 != "stdcall_inverse" else (1.5, 2.5)
                    par_nom = {a.nom: v for a, v in zip(e.args, par_position)}
                    f(*par_position)
                    f(**dict(reversed(list(par_nom.items()))))
                    self.assertEqual(len(f.brut.appels), 2)
                    self.assertEqual(f.brut.appels[0], f.brut.appels[1])
                    self.assertEqual([p for p in inspect.signature(f).parameters], [a.nom for a in e.args])

    def test_a_call_with_wrong_arguments_says_which(self):
        gp = self.charger("x64", self.dll(0x8664))
        for appel, mot in ((lambda: gp.stdsad(0), "missing its argument valeur"),
                           (lambda: gp.stdsad(0, 1.0, 2.0), "takes 2 arguments (canal, valeur), 3 given"),
                           (lambda: gp.stdsad(0, canal=1), "canal twice"),
                           (lambda: gp.stdsad(0, 1.0, voie=2), "no argument voie")):
            with self.subTest(mot):
                with self.assertRaises(TypeError) as refus:
                    appel()
                self.assertIn(mot, str(refus.exception))

    def test_an_integer_beyond_32_bits_is_refused_with_its_name(self):
        # ctypes would keep the low 32 bits: 2**32 + 3 would reach channel 3.
        for arch, machine in (("x86", 0x014C), ("x64", 0x8664)):
            gp = self.charger(arch, self.dll(machine, arch))
            for e in TABLE.exports:
                entiers = [k for k, a in enumerate(e.args) if a.type == "int32"]
                if not entiers or not hasattr(gp, e.nom):
                    continue
                f = getattr(gp, e.nom)
                for k in entiers:
                    for v, refuse in ((2**31 - 1, False), (-2**31, False), (2**31, True), (-2**31 - 1, True),
                                      (2**32 + 3, True)):
                        with self.subTest(arch=arch, export=e.nom, argument=e.args[k].nom, valeur=v):
                            args = [0] * len(e.args)
                            args[k] = v
                            f.brut.appels.clear()
                            if refuse:
                                with self.assertRaises(OverflowError) as refus:
                                    f(*args)
                                self.assertIn(f"{e.args[k].nom} = {v}", str(refus.exception))
                                self.assertEqual(f.brut.appels, [])
                            else:
                                f(*args)
                                self.assertEqual(f.brut.appels, [tuple(args)])

    def test_on_another_system_importing_works_and_charger_says_why_it_cannot(self):
        with mock.patch.object(sys, "platform", "linux"):
            with self.assertRaises(OSError) as refus:
                self.gameport.charger(self.dll(0x8664))
        self.assertIn("Windows DLL", str(refus.exception))
        self.assertIn("linux", str(refus.exception))

    def test_by_default_the_dll_beside_the_module_as_the_wheel_installs_it(self):
        with mock.patch.object(self.gameport, "__file__", os.path.join(self.dossier.name, "__init__.py")):
            self.dll(0x8664)
            self.dll(0x8664, "x64")
            gp = self.charger("x64", None)
            self.assertEqual(gp.chemin, os.path.join(self.dossier.name, "gameport.dll"))

    def test_by_default_the_folder_of_the_interpreters_bitness_beside_the_module(self):
        with mock.patch.object(self.gameport, "__file__", os.path.join(self.dossier.name, "gameport.py")):
            for arch, machine in (("x86", 0x014C), ("x64", 0x8664)):
                with self.subTest(arch):
                    self.dll(machine, arch)
                    gp = self.charger(arch, None)
                    self.assertEqual(gp.chemin, os.path.join(self.dossier.name, arch, "gameport.dll"))

    def test_a_dll_of_the_other_bitness_is_refused_with_what_to_do(self):
        for arch, machine, trouve in (("x64", 0x014C, "x86"), ("x86", 0x8664, "x64"), ("x64", 0xAA64, "ARM64")):
            with self.subTest(arch):
                with self.assertRaises(OSError) as refus:
                    self.charger(arch, self.dll(machine, arch))
                message = str(refus.exception)
                self.assertIn(f"is the {trouve} gameport.dll", message)
                self.assertIn(f"this Python is {arch}", message)
                self.assertIn(f"kit's {arch} folder", message)

    def test_a_missing_dll_names_the_path_it_looked_for(self):
        with self.assertRaises(OSError) as refus:
            self.charger("x64", os.path.join(self.dossier.name, "ailleurs"))
        self.assertIn(os.path.join(self.dossier.name, "ailleurs", "gameport.dll"), str(refus.exception))

    def test_winerror_193_is_explained(self):
        erreur = OSError(22, "not a valid Win32 application")
        erreur.winerror = 193

        def refuser(chemin):
            raise erreur
        dossier = self.dossier.name
        with open(os.path.join(dossier, "gameport.dll"), "wb") as f:
            f.write(b"not a PE file")
        with self.assertRaises(OSError) as refus:
            self.charger("x64", dossier, windll=refuser)
        self.assertIn("[WinError 193]", str(refus.exception))
        self.assertIn("own machine", str(refus.exception))


class VbaModule(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(GENERES, "gameport.bas"), "rb") as f:
            cls.octets = f.read()
        cls.texte = cls.octets.decode("cp1252")
        lignes = cls.texte.split("\r\n")
        # The three sections of declarations, as conditional compilation picks them.
        debut = lignes.index("#If Win64 Then")
        milieu = lignes.index("#Else", debut)
        fin = lignes.index("#End If", milieu)
        vb6 = lignes.index("#Else", fin)
        fin_vb6 = lignes.index("#End If", vb6)
        cls.sections = {"x64": lignes[debut:milieu], "vba7 x86": lignes[milieu:fin], "vb6": lignes[vb6:fin_vb6]}

    def test_it_is_windows_1252_with_cr_lf(self):
        self.assertTrue(self.texte.startswith('Attribute VB_Name = "Gameport"\r\n'))
        self.assertNotIn(b"\n", self.octets.replace(b"\r\n", b""))

    PARAMETRES = {"int32": "ByVal {} As Long", "double": "ByVal {} As Double", "float": "ByVal {} As Single",
                  "text": "ByVal {} As String", "double_ptr": "ByRef {} As Double"}
    RESULTATS = {"int32": "Long", "double": "Double", "float": "Single"}

    def declarations(self, section):
        motif = re.compile(r'Public Declare (PtrSafe )?Function (\w+) Lib "gameport\.dll" \((.*)\) As (\w+)$')
        trouvees = {}
        for ligne in self.sections[section]:
            m = motif.match(ligne)
            if m:
                self.assertNotIn(m.group(2), trouvees, f"{m.group(2)} declared twice in {section}")
                trouvees[m.group(2)] = m
        return trouvees

    def test_each_section_declares_what_its_vba_can_call_with_the_table_types(self):
        # section, the exports it declares, PtrSafe, the type of addresses
        for section, noms, ptrsafe, adresse in (("x64", TOUS, True, "LongPtr"), ("vba7 x86", STDCALL, True, "LongPtr"),
                                                 ("vb6", STDCALL, False, "Long")):
            with self.subTest(section):
                trouvees = self.declarations(section)
                self.assertEqual(sorted(trouvees), sorted(noms))
                for nom, m in trouvees.items():
                    e = TABLE.par_nom(nom)
                    self.assertEqual(bool(m.group(1)), ptrsafe, nom)
                    self.assertEqual(m.group(3), ", ".join(self.PARAMETRES[a.type].format(a.nom) for a in e.args), nom)
                    self.assertEqual(m.group(4), self.RESULTATS.get(e.resultat, adresse), nom)

    def test_no_text_result_is_a_string(self):
        self.assertNotRegex(self.texte, r'Lib "gameport\.dll" \(.*\) As String')

    def test_texts_are_read_as_windows_1252_whatever_the_system_code_page(self):
        # VBA's own conversions (a String result, lstrcpynA into a String,
        # StrConv) go through the system's ANSI code page.
        debut = self.texte.index("Public Function Texte(")
        corps = self.texte[debut:self.texte.index("End Function", debut)]
        self.assertIn("Private Const WINDOWS_1252 As Long = 1252\r\n", self.texte)
        self.assertRegex(corps, r"MultiByteToWideChar\(WINDOWS_1252, 0, adresse, n, StrPtr\(s\), n\)")
        self.assertNotRegex(self.texte, r"lstrcpyn|StrConv")
        # Each name text holds Windows-1252 bytes that the system code page of
        # another language reads otherwise.
        self.assertIn("Arrêt Défil".encode("cp1252"), b"Arr\xeat D\xe9fil")


class Versions(unittest.TestCase):
    """Every binding says the version it was made with, as a host can read it."""
    # file, encoding, the line that holds the version
    CAS = [
        ("gameport.h", "utf-8", '#define GAMEPORT_VERSION "{v}"'),
        ("gameport.h", "utf-8", "#define GAMEPORT_VERSION_MINOR {mineure}"),
        ("gameport.py", "utf-8", 'VERSION = "{v}"'),
        ("gameport.bas", "cp1252", 'Public Const GAMEPORT_VERSION As String = "{v}"'),
        ("gameport.bas", "cp1252", "Public Const GAMEPORT_VERSION_MINOR As Long = {mineure}"),
        ("gameport.pas", "cp1252", "  gameport_version = '{v}';"),
        ("gameport.pas", "cp1252", "  gameport_version_minor = {mineure};"),
    ]

    def test_each_binding_carries_the_version(self):
        majeure, mineure, correctif = options.version.split(".")
        for fichier, encodage, ligne in self.CAS:
            with self.subTest(fichier=fichier, ligne=ligne):
                with open(os.path.join(GENERES, fichier), encoding=encodage, newline="") as f:
                    lignes = f.read().replace("\r\n", "\n").split("\n")
                attendue = ligne.format(v=options.version, mineure=mineure)
                self.assertTrue(attendue in lignes, f"{fichier} has no line {attendue!r}")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + reste)
