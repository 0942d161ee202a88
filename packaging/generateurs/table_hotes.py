"""Writes the export table as the host kit ships it: the source table with
the library's version and without the source files that define the exports.

    python3 table_hotes.py TABLE VERSION OUT.json
"""
import json
import sys

import table


def generer(chemin, version):
    table.charger(chemin)  # checked as every generator's input
    table.parties_version(version)
    with open(chemin, encoding="utf-8") as f:
        brut = json.load(f)
    exports = [{cle: valeur for cle, valeur in e.items() if cle != "file"} for e in brut["exports"]]
    tete = {"library": brut["library"], "version": version, "about": brut["about"], "types": brut["types"]}
    # One export a line, as in the source table.
    lignes = ",\n".join("    " + json.dumps(e, ensure_ascii=False) for e in exports)
    corps = json.dumps(tete, indent=2, ensure_ascii=False)[:-2]
    return f'{corps},\n  "exports": [\n{lignes}\n  ]\n}}\n'


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: table_hotes.py TABLE VERSION OUT.json")
    table.ecrire(sys.argv[3], generer(sys.argv[1], sys.argv[2]))
