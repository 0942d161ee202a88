"""The bench's own table of the 111 exports (banc/exports.cpp), written by hand
from the calling conventions, against the export table the DLL and every
binding come from (exports/gameport.json): the same names, conventions,
argument and result kinds, and the bytes each 32-bit export removes.

    python3 table_banc.py SOURCE_ROOT
"""
import os
import re
import sys
import unittest

RACINE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(RACINE, "packaging", "generateurs"))
import table  # noqa: E402

CONVENTIONS = {"registre": "register", "stdcall_": "stdcall", "cdecl_": "cdecl"}
ARGUMENTS = {"int32": "i", "double": "d", "float": "f", "text": "t", "double_ptr": "p"}
RESULTATS = {"int32": "i", "double": "d", "float": "f", "text": "t", "double_ptr": "P", "float_ptr": "P"}
LIGNE = re.compile(r'\{"(\w+)", convention::(\w+), "(\w*)", \'(\w)\', (\d+)\}')


def retire(e):
    """Bytes a 32-bit export removes: cdecl none; the register convention
    only its stack arguments (the reals); stdcall all of them."""
    if e.convention == "cdecl":
        return 0
    return sum(table.TYPES[a.type] for a in e.args if e.convention == "stdcall" or a.type in ("double", "float"))


class TableDuBanc(unittest.TestCase):
    def setUp(self):
        self.json = table.charger(os.path.join(RACINE, "exports", "gameport.json"))
        with open(os.path.join(RACINE, "tests", "wine", "banc", "exports.cpp"), encoding="utf-8") as f:
            self.banc = {m[0]: m[1:] for m in LIGNE.findall(f.read())}

    def test_the_same_names(self):
        self.assertEqual(sorted(self.banc), sorted(e.nom for e in self.json.exports))

    def test_each_export_alike(self):
        for e in self.json.exports:
            with self.subTest(export=e.nom):
                conv, args, res, octets = self.banc[e.nom]
                self.assertEqual(CONVENTIONS[conv], e.convention)
                self.assertEqual(args, "".join(ARGUMENTS[a.type] for a in e.args))
                self.assertEqual(res, RESULTATS[e.resultat])
                self.assertEqual(int(octets), retire(e))


if __name__ == "__main__":
    unittest.main()
