"""Runs every command line of the host authors' guide as it stands, from the
folder of the unpacked kit, and checks what the programs it builds print.

    python3 guide.py KIT SOURCE [FPC]

The guide is the kit's README.md; its command lines are its `sh` blocks,
each run by one bash in the kit's folder, line by line (a line ending in a
backslash goes on). Every command must succeed. Each program a command builds
(-o, /out:, -FE with -o) is run under Wine right after, and each program the
guide runs itself (wine ...) is checked too, by what its name says it is.
The guide must keep a command line of each kind the tests rely on (EXIGES).
Prints each failure and exits with 1 if there was one.

The commands run with Wine's quiet environment of the project (SOURCE's
cmake/wine-environment.sh) and the caller's WINEPREFIX. FPC, a folder where
scripts/fpc-windows.sh already built Free Pascal for Windows, is copied to
the kit's fpc/ first, where the guide builds it: the script then finds its
work done.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

KIT = os.path.abspath(sys.argv[1])
SOURCE = os.path.abspath(sys.argv[2])
FPC = sys.argv[3] if len(sys.argv) > 3 else None

# What each example prints: lines the output must hold, as regular
# expressions; {bits} is 32 or 64, {version} the kit's.
SORTIES = {
    "exemple.exe": [
        r"^Gameport = joystick$",
        r"^DLL \([0-9]+ bits\) pour joystick",
        r"^  joystick POV +[0-9]+ +[0-9]+\.[0-9]{{8}}$",
        r"^  bouton 9 +[01]$",
        r"^  stdsad\(0, 2\.5\), then stdrsad\(0\) +2\.5$",
        r"^  csa\(0, 42\), then crsa\(0\) +42$",
        r"^  sadouble\(0\.0, -1\.25\), then stdrsad\(0\) +-1\.25$",
        r'^  stdsadstr\("0", "7\.5"\) gives " 7\.50000000000000E\+0000"$',
        r'^A channel that does not exist: stdea\(7\) 777, stdead\(7\) 777, stdrsad\(1\) -777, name ""$',
    ],
    "dynamique.exe": [
        r"^gameport\.dll version {version} \(header {version}\)$",
        r"^Gameport = joystick$",
        r"^  joystick X +[0-9]+\.[0-9]{{8}}$",
        r"^analog output written 0\.125, read back 0\.125$",
    ],
    "fils.exe": [
        r"^thread 1: 2000 rounds, 0 faults$",
        r"^thread 2: 2000 rounds, 0 faults$",
        r"^the analog output holds the last write of thread [12]$",
    ],
    "exemple-cpp.exe": [
        r"^Gameport = joystick$",
        r"^gameport {version}, {bits}-bit C\+\+ host$",
        r"^  joystick POV: [0-9]+ [0-9.]+$",
        r"^  sadouble\(0\.0, -1\.25\), then crsad\(0\) -1\.25$",
        r'^  stdsadstr\("0", "7\.5"\) gives " 7\.50000000000000E\+0000"$',
    ],
    "exemple-pascal.exe": [
        r"^Gameport = joystick$",
        r"^{bits}-bit host, with the DLL of the kit's x(86|64) folder, unit version {version}$",
        r"^  joystick POV: [0-9]+ [0-9]+\.[0-9]{{8}} [0-9]+\.[0-9]{{8}}$",
        r"^  sadouble\(0, -1\.25\), then rsad\(0\) -1\.250$",
        r"^  psad\(0, @valeur\)\^ 4\.000$",
        r"^  sad\(0, 0\.1\), then rsad\(0\) = Double\(0\.1\): TRUE$",
    ],
    "hote.exe": [
        r"^Gameport = joystick, header {version}, {bits}-bit host$",
        r"^sadouble\(0\.0, -1\.25\), then crsad\(0\): -1\.25$",
        r'^stdsadstr\("0", "7\.5"\): " 7\.50000000000000E\+0000"$',
    ],
}
# Other commands whose output says they did what the guide says.
AUTRES = [
    (r"^gdb ", [r'^Line [0-9]+ of ".*exports/[a-z_]+\.cpp" starts at address .* <stdsad']),
]
# The kinds of command line the guide must keep, each a regular expression.
EXIGES = [
    r"^sha256sum -c .*SHA256SUMS$",
    r"^i686-w64-mingw32-gcc -I\. examples/c/exemple\.c x86/gameport\.lib -o x86/exemple\.exe$",
    r"^x86_64-w64-mingw32-gcc -I\. examples/c/exemple\.c x64/gameport\.lib -o x64/exemple\.exe$",
    r"^i686-w64-mingw32-gcc .*examples/c/dynamique\.c -lversion",
    r"^x86_64-w64-mingw32-gcc .*examples/c/fils\.c ",
    r"^i686-w64-mingw32-gcc .*examples/c/fils\.c ",
    r"^i686-w64-mingw32-g\+\+ -static .*examples/cpp/exemple\.cpp",
    r"^x86_64-w64-mingw32-g\+\+ -static .*examples/cpp/exemple\.cpp",
    r"pkg-config --cflags --libs gameport",
    r"^clang --target=i686-w64-windows-gnu ",
    r"^clang --target=x86_64-w64-windows-gnu ",
    r"^clang --target=i686-pc-windows-msvc .*-c examples/c/exemple\.c",
    r"^clang --target=x86_64-pc-windows-msvc .*-c examples/c/exemple\.c",
    r"^lld-link /SAFESEH ",
    r"^cmake -S examples/cmake .*-DCMAKE_PREFIX_PATH=",
    r"^cmake -S examples/cmake .*-Dgameport_DIR=",
    r"^scripts/fpc-windows\.sh i386-win32 ",
    r"^scripts/fpc-windows\.sh x86_64-win64 ",
    r"ppcross386 -n -Twin32 .*examples/pascal/exemple\.pas$",
    r"^ppcx64 -n -Twin64 .*examples/pascal/exemple\.pas$",
    r"^gdb .*gameport\.dll$",
]

echecs = 0


def echec(quoi, detail):
    global echecs
    echecs += 1
    print(f"FAIL: {quoi}: {detail}")


def blocs(texte):
    """The sh blocks of the guide, each a list of commands."""
    resultat = []
    for bloc in re.findall(r"^ *```sh\n(.*?)^ *```", texte, flags=re.S | re.M):
        commandes, courante = [], ""
        for ligne in bloc.splitlines():
            ligne = ligne.strip()
            if not courante and (not ligne or ligne.startswith("#")):
                continue
            if ligne.endswith("\\"):
                courante += ligne[:-1].rstrip() + " "
                continue
            commandes.append(courante + ligne)
            courante = ""
        resultat.append(commandes)
    return resultat


def programme_fait(commande):
    """The program a command builds, as a path from the kit's folder, or None."""
    m = re.search(r"(?:^|\s)(?:-o\s*|/out:)(\S+\.exe)(?:\s|$)", commande)
    if m and "-FE" not in commande:
        return m.group(1)
    fe = re.search(r"\s-FE(\S+)", commande)
    o = re.search(r"\s-o(\S+\.exe)", commande)
    if fe and o:
        return os.path.join(fe.group(1), o.group(1))
    return None


def lancer_bloc(commandes, dossier_sorties, numero):
    """Runs one block in one bash; after each command that builds a program,
    runs it. Returns [(command, output, exit code)]."""
    script = ["set -u", f". {SOURCE}/cmake/wine-environment.sh"]
    etapes = []
    for commande in commandes:
        etapes.append(commande)
        fait = programme_fait(commande)
        if fait:
            etapes.append(f"wine {fait}")
    for k, etape in enumerate(etapes):
        sortie = os.path.join(dossier_sorties, f"{numero}.{k}")
        # Each step's output to a file of its own; the shell's state goes on.
        script.append(f"{{\n{etape}\n}} >{sortie}.out 2>&1 </dev/null; echo $? >{sortie}.code")
    subprocess.run(["bash", "-c", "\n".join(script)], cwd=KIT)
    resultats = []
    for k, etape in enumerate(etapes):
        sortie = os.path.join(dossier_sorties, f"{numero}.{k}")
        with open(sortie + ".out", encoding="utf-8", errors="replace") as f:
            texte = f.read().replace("\r", "")
        with open(sortie + ".code") as f:
            code = int(f.read())
        resultats.append((etape, texte, code))
    return resultats


def verifier(etape, texte, code):
    if code != 0:
        echec(etape, f"exit code {code}:\n{texte}")
        return
    m = re.match(r"wine (\S+)", etape)
    if m:
        chemin = m.group(1)
        nom = os.path.basename(chemin)
        motifs = SORTIES.get(nom)
        if motifs is None:
            echec(etape, f"the test does not know what {nom} prints")
            return
        bits = 64 if "x64" in chemin else 32
        with open(os.path.join(KIT, "gameport.h"), encoding="utf-8") as f:
            version = re.search(r'#define GAMEPORT_VERSION "([^"]+)"', f.read()).group(1)
        attendus = [m.format(bits=bits, version=re.escape(version)) for m in motifs]
    else:
        attendus = next((a for motif, a in AUTRES if re.search(motif, etape)), [])
    for motif in attendus:
        if not re.search(motif, texte, flags=re.M):
            echec(etape, f"no line matching /{motif}/ in:\n{texte}")


def main():
    with open(os.path.join(KIT, "README.md"), encoding="utf-8") as f:
        guide = blocs(f.read())
    commandes = [c for b in guide for c in b]
    if FPC and not os.path.exists(os.path.join(KIT, "fpc")):
        if subprocess.run(["cp", "-al", FPC, os.path.join(KIT, "fpc")], capture_output=True).returncode != 0:
            shutil.copytree(FPC, os.path.join(KIT, "fpc"), symlinks=True)
    for motif in EXIGES:
        if not any(re.search(motif, c) for c in commandes):
            echec("the guide", f"no command line matches /{motif}/")
    lancees = 0
    with tempfile.TemporaryDirectory() as sorties:
        for numero, bloc in enumerate(guide):
            for etape, texte, code in lancer_bloc(bloc, sorties, numero):
                lancees += 1
                verifier(etape, texte, code)
    print(f"{len(commandes)} command lines of the guide in {len(guide)} blocks, {lancees} steps run")
    if echecs:
        print(f"{echecs} failure(s)")
        sys.exit(1)
    print("all passed")


if __name__ == "__main__":
    main()
