/*
 * Writes the log and checks an existing file before adding to it. ouvrir_journal comes first: it
 * either writes a header or, for an append, has examiner compare the file's header and read its
 * first and last rows. After that, ecrire_rangs takes rows built by ligne_csv, and fermer_journal
 * releases the handle. The journal's count of safe bytes ties these together: it is the offset to
 * which a failed write cuts the file back.
 */
#include "journal_csv.h"

#include <algorithm>

#include "colonnes.h"
#include "horodatage.h"
#include "nombres.h"
#include "texte.h"

namespace commun {
namespace {

// Moves the file pointer, so a caller that writes afterwards has to set it again. Fewer bytes than
// asked is no failure: t is shortened to what was read.
bool lire_a(HANDLE h, long long position, std::string& t, std::size_t n) {
  LARGE_INTEGER p;
  p.QuadPart = position;
  t.assign(n, '\0');
  DWORD lus = 0;
  if (!SetFilePointerEx(h, p, nullptr, FILE_BEGIN) || !ReadFile(h, t.data(), static_cast<DWORD>(n), &lus, nullptr))
    return false;
  t.resize(lus);
  return true;
}

// Relies on examiner having found a line end at the end of the file, so that line ends equal
// lines. Four of them make three rows, the header being taken off.
long long compter_rangs(HANDLE h) {
  LARGE_INTEGER debut{};
  SetFilePointerEx(h, debut, nullptr, FILE_BEGIN);
  long long lignes = 0;
  char tampon[65536];
  for (DWORD lus = 0; ReadFile(h, tampon, sizeof tampon, &lus, nullptr) && lus > 0;)
    lignes += std::count(tampon, tampon + lus, '\n');
  return lignes > 0 ? lignes - 1 : 0;
}

std::string sans_fin(std::string l) {
  while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
  return l;
}

// A row's fields, split on the separator (the fields read here are never quoted).
std::string champ(const std::string& ligne, char sep, std::size_t k) {
  std::size_t debut = 0;
  for (std::size_t i = 0; i < k; ++i) {
    debut = ligne.find(sep, debut);
    if (debut == std::string::npos) return {};
    ++debut;
  }
  // For the last field find gives npos; npos - debut is still longer than what remains, so substr
  // stops at the end of the row.
  return ligne.substr(debut, ligne.find(sep, debut) - debut);
}

// What an append needs of the file: its header as written, how its lines end,
// whether its last line is whole, and its first and last rows.
std::optional<echec_journal> examiner(journal& j, long long taille, const std::string& entete) {
  auto echec_lecture = [&] {
    return echec_journal{echec_journal::systeme, j.chemin,
                         "cannot read " + j.chemin + ": " + erreur_systeme(GetLastError(), j.chemin)};
  };
  std::string debut, fin;
  if (!lire_a(j.h, 0, debut, 65536)) return echec_lecture();
  // At most the last 65536 bytes are read: a file of 70000 bytes is read from 4464.
  const long long depuis = std::max(0LL, taille - 65536);
  if (!lire_a(j.h, depuis, fin, static_cast<std::size_t>(taille - depuis))) return echec_lecture();
  // The expected header is built without a byte-order mark, so the file's own must go before they
  // are compared.
  if (debut.rfind(bom_utf8, 0) == 0) debut.erase(0, 3);
  const std::size_t n = debut.find('\n');
  const std::string premiere = debut.substr(0, n);
  // Line ends are stripped from both sides, so a file with LF lines is accepted; a different
  // separator or column name is not.
  if (sans_fin(premiere) != sans_fin(entete))
    return echec_journal{echec_journal::entete_differente, j.chemin, {}};
  if (fin.back() != '\n') return echec_journal{echec_journal::fin_coupee, j.chemin, {}};
  // Replaces the line end copied from the caller's format, so that added rows end like those
  // already there.
  j.f.fin_ligne = n != std::string::npos && n > 0 && debut[n - 1] == '\r' ? "\r\n" : "\n";
  if (n == std::string::npos || n + 1 >= debut.size()) return std::nullopt;  // a header alone
  const std::string deuxieme = sans_fin(debut.substr(n + 1, debut.find('\n', n + 1) - n - 1));
  double utc = 0;
  if (lire_iso8601(champ(deuxieme, j.f.separateur, 1), utc)) j.premier_utc = utc;
  // Without its final line end, the text's last '\n' is the one just before the last row.
  fin.pop_back();
  const std::string derniere = sans_fin(fin.substr(fin.find_last_of('\n') + 1));
  j.dernier_temps = lire_cellule(champ(derniere, j.f.separateur, 0), j.f.decimal());
  return std::nullopt;
}

}  // namespace

// A quote inside the field is doubled, so a"b becomes "a""b".
std::string champ_csv(const std::string& t, char separateur) {
  if (t.find_first_of(std::string(1, separateur) + "\"\r\n") == std::string::npos) return t;
  std::string r = "\"";
  for (char c : t) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

std::string entete_csv(const noms& n, const format_csv& f) {
  std::string l;
  for (const std::string& c : entetes(n)) {
    if (!l.empty()) l += f.separateur;
    l += champ_csv(c, f.separateur);
  }
  return l + f.fin_ligne;
}

// Time and timestamp have to stay the first two fields, because examiner reads them back by
// position when a file is appended to. With ';' as separator, a time of 1.5 is written 1,500000.
std::string ligne_csv(const echantillon& e, double temps, const std::string& horodatage, const format_csv& f) {
  const char s = f.separateur, d = f.decimal();
  std::string l = format("%.6f", temps);
  if (d != '.') l[l.find('.')] = d;
  l += s + horodatage;
  for (const colonne& c : colonnes_canaux()) l += s + cellule(e, c, d);
  return l + f.fin_ligne;
}

std::optional<echec_journal> ouvrir_journal(journal& j, const std::string& chemin, mode_ouverture m,
                                            const noms& n, const format_csv& f) {
  j.chemin = chemin;
  j.f = f;
  const DWORD creation = m == mode_ouverture::nouveau ? CREATE_NEW
                         : m == mode_ouverture::ajout ? OPEN_ALWAYS
                                                      : CREATE_ALWAYS;
  // Other programs may read the log while it is open, but not write to it.
  j.h = CreateFileW(en_utf16(chemin).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, creation,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (j.h == INVALID_HANDLE_VALUE) {
    // Saved before est_dossier is called, since further system calls can replace the thread's last
    // error.
    const DWORD e = GetLastError();
    if (est_dossier(chemin)) return echec_journal{echec_journal::dossier, chemin, {}};
    if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) return echec_journal{echec_journal::existe, chemin, {}};
    return echec_journal{echec_journal::systeme, chemin, "cannot create " + chemin + ": " + erreur_systeme(e, chemin)};
  }
  LARGE_INTEGER taille{};
  GetFileSizeEx(j.h, &taille);
  // OPEN_ALWAYS creates a missing file, so an append to a missing or empty file falls through to
  // the header below, like a new log.
  if (m == mode_ouverture::ajout && taille.QuadPart > 0) {
    if (auto refus = examiner(j, taille.QuadPart, entete_csv(n, f))) {
      fermer_journal(j);
      return refus;
    }
    j.rangs_avant = compter_rangs(j.h);
    j.sure = taille.QuadPart;
    LARGE_INTEGER zero{};
    // examiner and compter_rangs moved the file pointer; without this, new rows might not land at
    // the end.
    SetFilePointerEx(j.h, zero, nullptr, FILE_END);
    return std::nullopt;
  }
  const std::string entete = (f.bom ? std::string(bom_utf8) : std::string()) + entete_csv(n, f);
  if (auto e = ecrire_rangs(j, entete)) {
    fermer_journal(j);
    // An empty file left behind would only be refused as existing next time.
    if (m != mode_ouverture::ajout) DeleteFileW(en_utf16(chemin).c_str());
    return echec_journal{echec_journal::systeme, chemin, "cannot write " + chemin + ": " + *e};
  }
  // ecrire_rangs counted the header as one row through its default n. Its bytes stay in j.sure, so
  // a later cut never removes the header.
  j.rangs = 0;
  return std::nullopt;
}

// The text has to end on a line end, and the file pointer has to stand at j.sure, where each call
// leaves it when its system calls succeed. WriteFile may take only part of the text, hence the
// loop.
std::optional<std::string> ecrire_rangs(journal& j, const std::string& texte, long long n) {
  std::size_t fait = 0;
  while (fait < texte.size()) {
    DWORD ecrits = 0;
    const BOOL ok = WriteFile(j.h, texte.data() + fait, static_cast<DWORD>(texte.size() - fait), &ecrits, nullptr);
    if (ok && ecrits > 0) {
      fait += ecrits;
      continue;
    }
    // A write that succeeds with zero bytes leaves no error code of its own, so one is supplied.
    const DWORD e = ok ? ERROR_WRITE_FAULT : GetLastError();
    // Back to the last whole row: a cut row would read as a real value.
    const std::size_t entiers = fait == 0 ? 0 : texte.rfind('\n', fait - 1) + 1;
    const long long lignes = std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(entiers), '\n');
    j.sure += static_cast<long long>(entiers);
    j.rangs += std::min(lignes, n);
    LARGE_INTEGER p;
    p.QuadPart = j.sure;
    SetFilePointerEx(j.h, p, nullptr, FILE_BEGIN);
    SetEndOfFile(j.h);
    return erreur_systeme(e, j.chemin);
  }
  j.sure += static_cast<long long>(texte.size());
  j.rangs += n;
  return std::nullopt;
}

// Resetting the handle makes a second call harmless.
void fermer_journal(journal& j) {
  if (j.h != INVALID_HANDLE_VALUE) CloseHandle(j.h);
  j.h = INVALID_HANDLE_VALUE;
}

std::string texte_echec(const echec_journal& e) {
  switch (e.genre) {
    case echec_journal::existe: return e.chemin + " exists";
    case echec_journal::entete_differente:
      return e.chemin + ": its header differs from this run's columns, so rows cannot be added to it";
    case echec_journal::fin_coupee: return e.chemin + ": its last row is cut off, so rows cannot be added after it";
    case echec_journal::dossier: return "cannot create " + e.chemin + ": it is a folder";
    case echec_journal::systeme: return e.raison;
  }
  return e.chemin;
}

}  // namespace commun
