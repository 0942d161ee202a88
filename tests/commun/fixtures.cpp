/*
 * Builds a complete sample, a set of channel names and real files on disk, so that tests can
 * compare against fixed values. The sample is filled field by field, then handed to decider with
 * the caller's capacities. A folder lives as long as its dossier object, whose destructor clears
 * the disk.
 */
#include "fixtures.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "texte.h"

namespace essai_commun {

using namespace commun;

echantillon exemple(const capacites& caps) {
  echantillon e;
  e.t = 1.25;
  for (int c = 0; c < nombre_ea; ++c) e.r.ead[c] = 128.5;
  e.r.ead[canal_chapeau] = 65535 / 256.0;  // centred
  e.r.eb[3] = 1;
  e.r.rsad = 2.5;
  e.r.rsb[0] = 1;
  e.p.repond = true;
  decider(e, caps);
  return e;
}

noms noms_bibliotheque() {
  noms n;
  n.titre = "Gameport = joystick";
  for (int c = 0; c < nombre_ea; ++c) n.ea[c] = std::string("joystick ") + (c < 6 ? std::string(1, "XYZRUV"[c]) : "POV");
  for (int c = 0; c < nombre_eb; ++c) n.eb[c] = "bouton " + std::to_string(c);
  n.sa = "sortie analogique fictive";
  n.sb[0] = "Verr. Majusc.";
  n.sb[1] = "Verr. Num.";
  // The literal is split because f is a hex digit and would otherwise extend the escape before it.
  n.sb[2] = "Arr\xC3\xAAt D\xC3\xA9"
            "fil";
  n.sb[3] = "CD ouvert";
  return n;
}

dossier::dossier() {
  char t[MAX_PATH], d[MAX_PATH];
  GetTempPathA(MAX_PATH, t);
  GetTempFileNameA(t, "gpc", 0, d);
  // GetTempFileNameA with 0 creates the file to reserve its name, which must be freed before a
  // folder can take it.
  DeleteFileA(d);
  CreateDirectoryA(d, nullptr);
  chemin = d;
}

dossier::~dossier() {
  WIN32_FIND_DATAA f;
  HANDLE h = FindFirstFileA((chemin + "\\*").c_str(), &f);
  for (BOOL encore = h != INVALID_HANDLE_VALUE; encore; encore = FindNextFileA(h, &f))
    if (!(f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((chemin + "\\" + f.cFileName).c_str());
  if (h != INVALID_HANDLE_VALUE) FindClose(h);
  RemoveDirectoryA(chemin.c_str());
}

std::string dossier::fichier(const std::string& n, const std::string& contenu) const {
  const std::string c = nom(n);
  // The temporary stream closes at the semicolon, so the content is written before the path is
  // returned.
  std::ofstream(c, std::ios::binary) << contenu;
  return c;
}

std::string lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

}  // namespace essai_commun
