"""Builds the kit's Python wheels, one per architecture of the kit being made:
the module gameport.py as the package gameport with the architecture's
gameport.dll beside it, its LICENSE and the notices of what the DLL holds of
other projects. Built by setuptools without an index and without build
isolation (Debian's python3-build, python3-setuptools, python3-wheel).

    python3 roues.py KIT TREE... [--ninja NINJA]

KIT is the kit's folder, with gameport.py, LICENSE and x86/ or x64/; the
wheels go to KIT/python. Each TREE is a build tree of the kit (for the
notices, see avis_tiers.py).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import avis_tiers

PLATEFORMES = {"x86": "win32", "x64": "win_amd64"}
ICI = os.path.dirname(os.path.abspath(__file__))


def construire(kit, arch, arbres, version, sortie):
    with tempfile.TemporaryDirectory() as travail:
        paquet = os.path.join(travail, "gameport")
        os.makedirs(paquet)
        shutil.copy(os.path.join(ICI, "python", "pyproject.toml"), travail)
        shutil.copy(os.path.join(kit, "LICENSE"), travail)
        shutil.copy(os.path.join(kit, "gameport.py"), os.path.join(paquet, "__init__.py"))
        shutil.copy(os.path.join(kit, arch, "gameport.dll"), paquet)
        avis = os.path.join(travail, "THIRD-PARTY-NOTICES.txt")
        avis_tiers.ecrire(version, avis_tiers.recenser(arbres, {f"{arch}/gameport.dll"}), avis)
        fait = subprocess.run([sys.executable, "-m", "build", "--wheel", "--no-isolation", "--outdir", sortie,
                               f"-C--build-option=--plat-name={PLATEFORMES[arch]}", travail],
                              capture_output=True, text=True)
        if fait.returncode != 0:
            sys.exit(f"roues.py: the {arch} wheel did not build:\n{fait.stdout}{fait.stderr}")


def main():
    lecteur = argparse.ArgumentParser()
    lecteur.add_argument("kit")
    lecteur.add_argument("arbres", nargs="+")
    lecteur.add_argument("--ninja", default="ninja")
    lecteur.add_argument("--version", required=True)
    options = lecteur.parse_args()
    arbres = [avis_tiers.Arbre(a, options.ninja) for a in options.arbres]
    sortie = os.path.join(options.kit, "python")
    for arch in PLATEFORMES:
        if os.path.isfile(os.path.join(options.kit, arch, "gameport.dll")):
            construire(options.kit, arch, arbres, options.version, sortie)


if __name__ == "__main__":
    main()
