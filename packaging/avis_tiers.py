"""Writes THIRD-PARTY-NOTICES.txt: the code of other projects in the files the
host kit ships built, found from their links, with each project's licence
text as its Debian package gives it.

    python3 avis_tiers.py VERSION OUT.txt TREE...

Each build TREE lists in cartes/livres.txt the files it ships (as the kit
names them, x86/gameport.dll) with the link map of each. From a map come the
objects and archive members linked in; from the build tree's dependency log
(Ninja's), the headers each of the tree's own objects was compiled with. What
lies outside the source and build trees belongs to a Debian package (dpkg -S),
whose /usr/share/doc/PACKAGE/copyright gives the licence. recenser() takes the
files to limit the notices to (a wheel holds one DLL).
"""
import argparse
import collections
import functools
import os
import re
import subprocess
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def lire_carte(chemin):
    """The inputs of a link from its GNU ld map: (archive or None, object)."""
    entrees = []
    with open(chemin, encoding="utf-8", errors="replace") as f:
        lignes = f.read().splitlines()
    membre = re.compile(r"^(\S.*\.(?:a|lib))\((.+)\)$")
    for ligne in lignes:
        m = membre.match(ligne)
        if m:
            entrees.append((m.group(1), m.group(2)))
        elif ligne.startswith("LOAD ") and not re.search(r"\.(a|lib)$", ligne):
            entrees.append((None, ligne[5:].strip()))
    return entrees


class Arbre:
    """A build tree: its objects' headers, and its archives' objects."""

    def __init__(self, racine, ninja):
        self.racine = os.path.realpath(racine)
        self.ninja = ninja
        self.dependances = self._dependances()
        self.archives = {}

    def _dependances(self):
        sortie = subprocess.run([self.ninja, "-C", self.racine, "-t", "deps"], check=True, capture_output=True,
                                text=True).stdout
        deps, courant = {}, None
        for ligne in sortie.splitlines():
            if ligne and not ligne.startswith(" "):
                courant = ligne.split(":", 1)[0]
                deps[courant] = []
            elif ligne.strip() and courant is not None:
                deps[courant].append(ligne.strip())
        return deps

    def objets_de(self, archive):
        if archive not in self.archives:
            sortie = subprocess.run([self.ninja, "-C", self.racine, "-t", "query", archive], check=True,
                                    capture_output=True, text=True).stdout
            self.archives[archive] = [l.strip() for l in sortie.splitlines() if l.startswith("    ")]
        return self.archives[archive]

    def relatif(self, chemin):
        """The path of a file made in this tree, as Ninja names it, or None."""
        absolu = os.path.realpath(os.path.join(self.racine, chemin))
        if absolu.startswith(self.racine + os.sep):
            return os.path.relpath(absolu, self.racine)
        return None

    def entetes(self, objet):
        return self.dependances.get(objet, [])


def du_projet(chemin):
    reel = os.path.realpath(chemin)
    return reel.startswith(SOURCE + os.sep)


def paquets_de(chemins):
    """The Debian package of each file (dpkg -S), by real path."""
    chemins = sorted(set(chemins))
    paquets = {}
    for debut in range(0, len(chemins), 200):
        lot = chemins[debut:debut + 200]
        sortie = subprocess.run(["dpkg-query", "-S", *lot], capture_output=True, text=True).stdout
        for ligne in sortie.splitlines():
            if ligne.startswith("diversion ") or ": " not in ligne:
                continue
            noms, chemin = ligne.split(": ", 1)
            paquets[chemin] = noms.split(",")[0].strip().split(":")[0]
    manquants = [c for c in chemins if c not in paquets]
    if manquants:
        sys.exit("avis_tiers.py: no Debian package holds " + ", ".join(manquants[:5]))
    return paquets


@functools.lru_cache(maxsize=None)
def champ(paquet, format_):
    return subprocess.run(["dpkg-query", "-W", "-f", format_, paquet], check=True, capture_output=True,
                          text=True).stdout.strip()


def recenser(arbres, seuls):
    """For each shipped file, what of other projects it holds: the real paths
    of archives (with their members), of objects and of headers."""
    contenu = {}
    for arbre in arbres:
        with open(os.path.join(arbre.racine, "cartes", "livres.txt"), encoding="utf-8") as f:
            livres = [l.split() for l in f if l.strip()]
        for nom, carte in livres:
            if seuls and nom not in seuls:
                continue
            parties = collections.defaultdict(set)
            for archive, objet in lire_carte(carte):
                if archive is None:
                    propre = arbre.relatif(objet)
                    if propre is None:
                        if not os.path.basename(objet).startswith("cc"):  # the link's own LTO units
                            parties[os.path.realpath(objet)].add("")
                        continue
                    objets = [propre]
                else:
                    propre = arbre.relatif(archive)
                    if propre is None:
                        parties[os.path.realpath(archive)].add(objet)
                        continue
                    objets = [o for o in arbre.objets_de(propre) if os.path.basename(o) == objet]
                for o in objets:
                    for entete in arbre.entetes(o):
                        if not du_projet(entete) and not os.path.realpath(entete).startswith(arbre.racine + os.sep):
                            parties[os.path.realpath(entete)].add("header")
            contenu[nom] = parties
    return contenu


def decrire(chemins):
    """What a package gave a file, briefly: archives (members), objects, the
    folders of its headers."""
    archives, objets, dossiers = [], [], set()
    for chemin, membres in sorted(chemins.items()):
        if "header" in membres:
            dossiers.add(os.path.dirname(chemin))
        elif chemin.endswith((".a", ".lib")):
            archives.append(f"{os.path.basename(chemin)} ({len(membres)} member{'s' if len(membres) > 1 else ''})")
        else:
            objets.append(os.path.basename(chemin))
    racines = sorted(d for d in dossiers if not any(d != e and d.startswith(e + os.sep) for e in dossiers))
    parts = []
    if archives:
        parts.append("linked from " + ", ".join(archives))
    if objets:
        parts.append("start-up objects " + ", ".join(objets))
    if racines:
        parts.append("compiled from headers under " + ", ".join(racines))
    return "; ".join(parts)


def ecrire(version, contenu, sortie):
    tous = [c for parties in contenu.values() for c in parties]
    paquets = paquets_de(tous)
    # Sources packages, each with its binary packages, the files it is in,
    # what each file holds of it.
    projets = collections.defaultdict(lambda: {"paquets": set(), "fichiers": collections.defaultdict(dict)})
    for nom, parties in contenu.items():
        for chemin, membres in parties.items():
            paquet = paquets[chemin]
            source = champ(paquet, "${source:Package}")
            projets[source]["paquets"].add(paquet)
            projets[source]["fichiers"][nom].setdefault(chemin, set()).update(membres)
    dll = sorted(n for n in contenu if n.endswith("/gameport.dll"))
    dans_dll = sorted(s for s, p in projets.items() if any(n in p["fichiers"] for n in dll))

    lignes = [
        f"Third-party notices of gameport {version}",
        "",
        "The files of this kit that were built contain code from the projects below:",
        "linked in from their libraries and start-up objects, or compiled in from",
        "their headers, as the links and compilations of the build found it. Each",
        "section names the Debian packages the code came from, the files of the kit",
        "that contain it, and gives the packages' copyright and licence text.",
        "",
        "What a host redistributes: the gameport.dll of its architecture (x86/ or",
        "x64/), and with it LICENSE (gameport's MIT licence asks that its notice go",
        "with every copy) and the sections below that name gameport.dll: "
        + (", ".join(dans_dll) if dans_dll else "none") + ".",
        "Nothing else of the kit is needed at run time.",
    ]
    for source in sorted(projets):
        p = projets[source]
        noms = sorted(p["paquets"])
        versions = sorted({champ(n, "${Version}") for n in noms})
        lignes += ["", "=" * 79, f"{source} (Debian packages {', '.join(noms)}; version {', '.join(versions)})", ""]
        for fichier in sorted(p["fichiers"]):
            lignes.append(f"  {fichier}: {decrire(p['fichiers'][fichier])}")
        textes = {}
        for n in noms:
            with open(f"/usr/share/doc/{n}/copyright", encoding="utf-8", errors="replace") as f:
                textes.setdefault(f.read().rstrip(), []).append(n)
        for texte, de in textes.items():
            lignes += ["", f"-- /usr/share/doc/{de[0]}/copyright" + (f" (the same for {', '.join(de[1:])})" if de[1:] else ""),
                       "", texte]
    texte = "\n".join(lignes) + "\n"
    with open(sortie, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(texte)


def main():
    lecteur = argparse.ArgumentParser()
    lecteur.add_argument("version")
    lecteur.add_argument("sortie")
    lecteur.add_argument("arbres", nargs="+")
    lecteur.add_argument("--ninja", default="ninja")
    options = lecteur.parse_args()
    arbres = [Arbre(a, options.ninja) for a in options.arbres]
    ecrire(options.version, recenser(arbres, set()), options.sortie)


if __name__ == "__main__":
    main()
