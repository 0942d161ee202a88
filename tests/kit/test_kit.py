"""The files of the unpacked host kit that no command line of the guide shows:
the wheels as pip installs them, the export table as hosts get it, the debug
link of each DLL, the checksums and the third-party notices.

    python3 test_kit.py --kit KIT --source REPO [unittest options]
"""
import argparse
import ctypes
import email.parser
import importlib.util
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
import zlib
from unittest import mock

lecteur = argparse.ArgumentParser(add_help=False)
lecteur.add_argument("--kit", required=True)
lecteur.add_argument("--source", required=True)
options, reste = lecteur.parse_known_args()
KIT, SOURCE = os.path.abspath(options.kit), os.path.abspath(options.source)
with open(os.path.join(KIT, "gameport.h"), encoding="utf-8") as f:
    VERSION = re.search(r'#define GAMEPORT_VERSION "([^"]+)"', f.read()).group(1)
ARCHITECTURES = {"x86": ("win32", "i686-w64-mingw32", 0x014C), "x64": ("win_amd64", "x86_64-w64-mingw32", 0x8664)}


def lire(chemin, mode="rb"):
    with open(os.path.join(KIT, chemin), mode) as f:
        return f.read()


class Roues(unittest.TestCase):
    """Each wheel: its tag, its files, and the package as pip installs it."""

    def roue(self, plateforme):
        return os.path.join(KIT, "python", f"gameport-{VERSION}-py3-none-{plateforme}.whl")

    def test_each_wheel_holds_the_module_and_its_architectures_dll(self):
        for arch, (plateforme, _, _) in ARCHITECTURES.items():
            with self.subTest(arch), zipfile.ZipFile(self.roue(plateforme)) as z:
                info = f"gameport-{VERSION}.dist-info"
                self.assertEqual(sorted(z.namelist()), sorted(
                    ["gameport/__init__.py", "gameport/gameport.dll"] +
                    [f"{info}/{f}" for f in ("LICENSE", "THIRD-PARTY-NOTICES.txt", "METADATA", "WHEEL", "RECORD",
                                             "top_level.txt")]))
                self.assertEqual(z.read("gameport/gameport.dll"), lire(f"{arch}/gameport.dll"))
                self.assertEqual(z.read("gameport/__init__.py"), lire("gameport.py"))
                self.assertEqual(z.read(f"{info}/LICENSE"), lire("LICENSE"))
                roue = email.parser.Parser().parsestr(z.read(f"{info}/WHEEL").decode())
                self.assertEqual(roue["Tag"], f"py3-none-{plateforme}")
                self.assertEqual(roue["Root-Is-Purelib"], "true")
                meta = email.parser.Parser().parsestr(z.read(f"{info}/METADATA").decode())
                self.assertEqual((meta["Name"], meta["Version"]), ("gameport", VERSION))
                # The notices of that DLL alone.
                avis = z.read(f"{info}/THIRD-PARTY-NOTICES.txt").decode()
                self.assertIn(f"  {arch}/gameport.dll: ", avis)
                self.assertNotRegex(avis, r"\n  [^ ]+\.exe: ")

    def test_pip_installs_the_package_whose_charger_loads_the_dll_beside_it(self):
        for arch, (plateforme, _, machine) in ARCHITECTURES.items():
            with self.subTest(arch), tempfile.TemporaryDirectory() as cible:
                fait = subprocess.run([sys.executable, "-m", "pip", "install", "--no-index", "--no-deps",
                                       "--root-user-action=ignore", "--platform", plateforme, "--only-binary=:all:",
                                       "--target", cible, self.roue(plateforme)], capture_output=True, text=True)
                self.assertEqual(fait.returncode, 0, fait.stdout + fait.stderr)
                paquet = os.path.join(cible, "gameport")
                self.assertEqual(sorted(f for f in os.listdir(paquet) if f != "__pycache__"),
                                 ["__init__.py", "gameport.dll"])
                chargeur = importlib.util.spec_from_file_location("gameport", os.path.join(paquet, "__init__.py"))
                gameport = importlib.util.module_from_spec(chargeur)
                chargeur.loader.exec_module(gameport)  # importing loads nothing, here on Linux too
                with self.assertRaisesRegex(OSError, "Windows DLL"):
                    gameport.charger()
                charges = []
                with mock.patch.object(gameport, "architecture", return_value=arch), \
                        mock.patch.object(sys, "platform", "win32"), \
                        mock.patch.object(ctypes, "WinDLL", charges.append, create=True), \
                        mock.patch.object(ctypes, "CDLL", charges.append), \
                        mock.patch.object(gameport, "Gameport", lambda chemin, *_: chemin):
                    self.assertEqual(gameport.charger(), os.path.join(paquet, "gameport.dll"))
                self.assertEqual(charges, [os.path.join(paquet, "gameport.dll")] * 2)


class Fichiers(unittest.TestCase):
    def test_the_export_table_carries_the_version_and_no_source_path(self):
        kit = json.loads(lire("gameport.json"))
        with open(os.path.join(SOURCE, "exports", "gameport.json"), encoding="utf-8") as f:
            source = json.load(f)
        self.assertEqual(kit["version"], VERSION)
        self.assertEqual(kit["exports"], [{k: v for k, v in e.items() if k != "file"} for e in source["exports"]])
        self.assertEqual({k: v for k, v in kit.items() if k not in ("version", "exports")},
                         {k: v for k, v in source.items() if k != "exports"})

    def test_the_guide_and_the_changelog_speak_of_this_version(self):
        guide = lire("README.md").decode()
        self.assertEqual(set(re.findall(r"(?:version |gameport-)(\d+\.\d+\.\d+)", guide)), {VERSION})
        self.assertEqual(re.search(r"^## (\S+)", lire("CHANGELOG.md").decode(), flags=re.M).group(1), VERSION)

    def test_the_vba_modules_have_cr_lf_line_ends(self):
        for chemin in ("gameport.bas", "examples/vba/exemple.bas"):
            with self.subTest(chemin):
                octets = lire(chemin)
                self.assertIn(b"\r\n", octets)
                self.assertNotIn(b"\n", octets.replace(b"\r\n", b""))

    def test_each_dll_has_no_symbols_and_names_its_debug_file_by_checksum(self):
        for arch, (_, triplet, _) in ARCHITECTURES.items():
            with self.subTest(arch), tempfile.TemporaryDirectory() as dossier:
                dll = os.path.join(KIT, arch, "gameport.dll")
                symboles = subprocess.run([f"{triplet}-objdump", "-t", dll], capture_output=True, text=True).stdout
                self.assertNotRegex(symboles, r"\[\s*\d+\]\(sec")
                lien = os.path.join(dossier, "lien")
                subprocess.run([f"{triplet}-objcopy", f"--dump-section=.gnu_debuglink={lien}", dll,
                                os.path.join(dossier, "copie")], check=True)
                with open(lien, "rb") as f:
                    contenu = f.read()
                nom = contenu[:contenu.index(b"\0")]
                self.assertEqual(nom, b"gameport.dll.debug")
                somme = int.from_bytes(contenu[-4:], "little")
                self.assertEqual(somme, zlib.crc32(lire(f"{arch}/gameport.dll.debug")))

    def test_the_checksums_cover_every_other_file(self):
        listes = {l.split("  ", 1)[1] for l in lire("SHA256SUMS", "r").splitlines()}
        fichiers = {os.path.relpath(os.path.join(d, f), KIT) for d, _, fs in os.walk(KIT) for f in fs}
        # What the guide's command lines have built since the kit was unpacked is not the kit's.
        fichiers -= {f for f in fichiers if f.startswith(("build/", "fpc/")) or f not in listes and
                     re.search(r"\.(exe|obj|o|ppu|a)$", f)}
        self.assertEqual(listes, fichiers - {"SHA256SUMS"})

    def test_the_notices_name_each_built_file_and_what_it_holds(self):
        avis = lire("THIRD-PARTY-NOTICES.txt").decode()
        sections = re.split(r"\r\n={79}\r\n", avis)
        par_projet = {s.split(" ", 1)[0]: s for s in sections[1:]}
        self.assertEqual(sorted(par_projet), ["gcc-mingw-w64", "mingw-w64", "nlohmann-json3", "utfcpp"])
        construits = [f"{a}/{f}" for a in ARCHITECTURES for f in sorted(os.listdir(os.path.join(KIT, a)))
                      if f.startswith("gameport") and f.endswith((".dll", ".exe"))]
        for fichier in construits:
            with self.subTest(fichier):
                self.assertIn(f"\r\n  {fichier}: ", par_projet["mingw-w64"])
        # The monitor and the panel read and write JSON with nlohmann's header and mend UTF-8 with utfcpp's;
        # the monitor's C++ runtime and threads come with the compiler and MinGW-w64.
        self.assertRegex(par_projet["nlohmann-json3"], r"  x64/gameport-monitor\.exe: compiled from headers under "
                                                      r"/usr/include/nlohmann")
        self.assertRegex(par_projet["utfcpp"], r"  x86/gameport-panel\.exe: compiled from headers under /usr/include/utf8cpp")
        self.assertRegex(par_projet["gcc-mingw-w64"], r"  x86/gameport-monitor\.exe: linked from .*libstdc\+\+\.a")
        self.assertRegex(par_projet["mingw-w64"], r"  x64/gameport-monitor\.exe: linked from .*libpthread\.a")
        for projet, section in par_projet.items():
            with self.subTest(projet):
                self.assertIn("-- /usr/share/doc/", section)
        self.assertRegex(sections[0], r"sections below that name gameport\.dll: gcc-mingw-w64, mingw-w64\.")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + reste)
