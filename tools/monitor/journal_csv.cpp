/*
 * Records to a CSV file in a single loop: wait for the deadline, look for a stop key, read the
 * channels, then write and flush one row. entete_csv and ligne_csv build the text, and must list
 * the channels in the same order for the columns to match. The loop polls the keys itself between
 * short sleeps, so no second thread is needed.
 */
#include "journal_csv.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "horloge.h"
#include "texte.h"

namespace moniteur {
namespace {

// A field as RFC 4180 wants it: quoted when it holds a separator, quote or line end.
std::string champ(const std::string& t) {
  if (t.find_first_of(",\"\r\n") == std::string::npos) return t;
  std::string r = "\"";
  // Quotes inside are doubled: a"b,c becomes "a""b,c".
  for (char c : t) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

// Closes the file on every way out of enregistrer, and accepts a file that never opened.
struct fichier {
  std::FILE* f;
  ~fichier() {
    if (f) std::fclose(f);
  }
};

bool ecrire(std::FILE* f, const std::string& ligne) {
  // The flush counts too: fwrite may only fill the buffer, and a full disk would then show on a
  // later row.
  return std::fwrite(ligne.data(), 1, ligne.size(), f) == ligne.size() && std::fflush(f) == 0;
}

// Keys that stop the recording: q, Esc, Ctrl+C.
bool arret_demande() {
  if (console::interrompu()) return true;
  for (const console::touche& t : console::touches(0))
    if (t.code == VK_ESCAPE || t.caractere == L'q' || t.caractere == L'Q' || (t.ctrl && t.code == 'C')) return true;
  return false;
}

}  // namespace

std::string entete_csv(const noms& n) {
  std::string l = "time";
  for (const std::string& nom : n.ea) l += "," + champ(nom);
  for (const std::string& nom : n.eb) l += "," + champ(nom);
  l += "," + champ(n.sa);
  for (const std::string& nom : n.sb) l += "," + champ(nom);
  return l + "\r\n";
}

std::string ligne_csv(double t, const releve& r) {
  std::string l = format("%.6f", t);
  for (double v : r.ead) l += "," + court(v);  // k/256: exact in at most 8 decimals
  for (std::int32_t v : r.eb) l += "," + std::to_string(v);
  l += "," + court(r.rsad);
  for (std::int32_t v : r.rsb) l += "," + std::to_string(v);
  return l + "\r\n";
}

code_sortie enregistrer(const dll& d, const noms& n, const reglages& r, const std::function<void(double)>& avant) {
  // Binary mode, so the line ends written as CR LF are not changed; an existing file is emptied.
  fichier f{std::fopen(r.fichier.c_str(), "wb")};
  if (f.f == nullptr) {
    console::erreur("gameport-monitor: cannot create " + r.fichier + ": " + std::strerror(errno) + "\n");
    return fichier_journal;
  }
  if (!ecrire(f.f, entete_csv(n))) {
    console::erreur("gameport-monitor: cannot write " + r.fichier + "\n");
    return fichier_journal;
  }
  const bool progression = console::est_console(GetStdHandle(STD_ERROR_HANDLE));
  // The returns above come before this point, so they have no keyboard or timer setting to
  // restore.
  console::clavier_brut();
  timeBeginPeriod(1);  // sleeps to the millisecond, so the rate holds
  const std::string jusqua = r.duree ? " of " + court(*r.duree) + " s" : " (q, Esc or Ctrl+C stops)";
  code_sortie code = succes;
  long echantillons = 0;
  double derniere_annonce = -1;
  const double depart = secondes();
  for (long k = 0;; ++k) {
    const double prevu = static_cast<double>(k) / r.frequence;  // from the start, so no drift accumulates
    // At 50 per second for 2 s, k runs from 0 to 99: the deadline of k = 100 is 2 s and ends the
    // loop.
    if (r.duree && prevu >= *r.duree) break;
    bool arret = false;
    for (double reste; !arret && (reste = depart + prevu - secondes()) > 0;) {
      // At most 50 ms at a time, so a stop key is noticed soon even at slow rates. Rounding up
      // avoids Sleep(0), which would spin through the last fraction of a millisecond.
      Sleep(static_cast<DWORD>(std::ceil(std::min(reste, 0.05) * 1000)));
      arret = arret_demande();
    }
    // Keys are checked here as well, since a late sample skips the wait altogether.
    if (arret || arret_demande()) break;
    const double t = secondes() - depart;
    avant(t);
    if (!ecrire(f.f, ligne_csv(t, lire(d)))) {
      console::erreur("\ngameport-monitor: cannot write " + r.fichier + "\n");
      code = fichier_journal;
      break;
    }
    ++echantillons;
    // The start value of -1 lets the first sample print; later ones print at least a quarter of a
    // second apart.
    if (progression && t - derniere_annonce >= 0.25) {
      derniere_annonce = t;
      console::erreur(format("\rrecording %s: %ld samples, %.1f s", r.fichier.c_str(), echantillons, t) + jusqua + "   ");
    }
  }
  timeEndPeriod(1);
  console::clavier_rendu();
  if (code == succes)
    console::erreur(std::string(progression ? "\n" : "") +
                    format("wrote %ld samples to %s\n", echantillons, r.fichier.c_str()));
  return code;
}

}  // namespace moniteur
