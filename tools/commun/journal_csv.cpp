/*
 * Builds the CSV log's text and keeps its file made of whole rows. The header and each row are
 * assembled as complete strings, then passed to ecrire_rang, the one place that writes. The
 * journal structure carries the handle, the row counts and the byte offset of the last whole row,
 * which a failed write uses to undo itself. ouvrir_journal must succeed before rows are written,
 * and when appending it first checks that the file's header and its end allow more rows.
 */
#include "journal_csv.h"

#include "nombres.h"
#include "texte.h"

namespace commun {
namespace {

std::string erreur_systeme(DWORD e) { return message_systeme(e) + format(" (error %lu)", e); }

// Everything up to the first line end (at most 64 KiB), and whether the file ends on one.
bool lire_debut_et_fin(HANDLE h, long long taille, std::string& premiere, bool& fin_de_ligne) {
  // A header longer than this buffer would come back without its line end, and so could not equal
  // the expected one.
  char tampon[65536];
  DWORD lus = 0;
  if (!ReadFile(h, tampon, sizeof tampon, &lus, nullptr)) return false;
  const std::string debut(tampon, lus);
  const std::size_t n = debut.find('\n');
  premiere = debut.substr(0, n == std::string::npos ? debut.size() : n + 1);
  char dernier = 0;
  LARGE_INTEGER p;
  // Needs taille to be at least 1, which the caller checks: the offset of the last byte would be
  // negative for an empty file.
  p.QuadPart = taille - 1;
  if (!SetFilePointerEx(h, p, nullptr, FILE_BEGIN) || !ReadFile(h, &dernier, 1, &lus, nullptr)) return false;
  fin_de_ligne = dernier == '\n';
  return true;
}

// Moves the file position to the end, so the caller must place it again before writing.
long long compter_rangs(HANDLE h) {
  LARGE_INTEGER debut{};
  SetFilePointerEx(h, debut, nullptr, FILE_BEGIN);
  long long lignes = 0;
  char tampon[65536];
  for (DWORD lus = 0; ReadFile(h, tampon, sizeof tampon, &lus, nullptr) && lus > 0;)
    for (DWORD i = 0; i < lus; ++i) lignes += tampon[i] == '\n';
  // The header's line end is not a row: a header and three rows give 4 line ends, hence 3.
  return lignes > 0 ? lignes - 1 : 0;
}

}  // namespace

std::string champ_csv(const std::string& t, char separateur) {
  // Only the separator in use counts: a;b stays bare with ',' and is quoted with ';'.
  if (t.find_first_of(std::string(1, separateur) + "\"\r\n") == std::string::npos) return t;
  std::string r = "\"";
  // A quote inside a quoted field is doubled, so a"b becomes "a""b".
  for (char c : t) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

// The order here must match the order in which ligne_csv writes its values: 2 times, 7 analog
// inputs, the hat in degrees, 10 binary inputs, 1 analog output and 4 binary outputs, 25 columns.
std::vector<std::string> colonnes_csv(const noms& n) {
  std::vector<std::string> c{"time", "timestamp"};
  for (int i = 0; i < nombre_ea; ++i) c.push_back(n.ea[i]);
  c.push_back(n.ea[canal_chapeau] + " (deg)");
  for (const std::string& nom : n.eb) c.push_back(nom);
  c.push_back(n.sa);
  for (const std::string& nom : n.sb) c.push_back(nom);
  return c;
}

// ouvrir_journal compares this text byte for byte, so another separator or a renamed channel is
// enough to refuse an append.
std::string entete_csv(const noms& n, format_csv f) {
  std::string l;
  for (const std::string& c : colonnes_csv(n)) {
    if (!l.empty()) l += f.separateur;
    l += champ_csv(c, f.separateur);
  }
  l += "\r\n";
  return l;
}

// Values go in without champ_csv, so horodatage must not hold the separator. Numbers cannot clash
// with it, as decimal commas come only with ';'.
std::string ligne_csv(const echantillon& e, const std::string& horodatage, format_csv f) {
  const char s = f.separateur, d = f.decimal();
  std::string l = format("%.6f", e.t);
  if (d != '.') l[l.find('.')] = d;
  l += s + horodatage;
  for (double v : e.r.ead) l += s + afficher(v, d);  // k/256: exact in at most 8 decimals
  const double pov = e.r.ead[canal_chapeau];
  // The separator is written even when no angle follows, which keeps later values under their own
  // columns. A reading of 35.15625 is a field of 9000, shown as 90.
  l += s;
  if (e.p.repond && !chapeau_centre(pov)) l += afficher(champ_chapeau(pov) / 100, d);
  for (std::int32_t v : e.r.eb) l += s + std::to_string(v);
  l += s + afficher(e.r.rsad, d);
  for (std::int32_t v : e.r.rsb) l += s + std::to_string(v);
  return l + "\r\n";
}

std::optional<echec_journal> ouvrir_journal(journal& j, const std::string& chemin, mode_ouverture m,
                                            const std::string& entete) {
  j.chemin = chemin;
  // CREATE_NEW fails if the file exists, OPEN_ALWAYS keeps its content and CREATE_ALWAYS empties
  // it. Read access is needed for the append checks, and the sharing mode lets other programs read
  // the log while it grows.
  const DWORD creation = m == mode_ouverture::nouveau ? CREATE_NEW
                         : m == mode_ouverture::ajout ? OPEN_ALWAYS
                                                      : CREATE_ALWAYS;
  j.h = CreateFileW(en_utf16(chemin).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, creation,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (j.h == INVALID_HANDLE_VALUE) {
    // Saved at once, because the attribute query below can replace the last error. The folder test
    // comes first so that a folder is not answered with advice about --append or --force.
    const DWORD e = GetLastError();
    const DWORD attributs = GetFileAttributesW(en_utf16(chemin).c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY))
      return echec_journal{echec_journal::systeme, "cannot create " + chemin + ": it is a folder"};
    if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS)
      return echec_journal{echec_journal::existe,
                           chemin + " exists: give --append to add rows to it, or --force to replace it"};
    return echec_journal{echec_journal::systeme, "cannot create " + chemin + ": " + erreur_systeme(e)};
  }
  LARGE_INTEGER taille{};
  GetFileSizeEx(j.h, &taille);
  if (m == mode_ouverture::ajout && taille.QuadPart > 0) {
    std::string premiere;
    bool fin_de_ligne = false;
    if (!lire_debut_et_fin(j.h, taille.QuadPart, premiere, fin_de_ligne)) {
      const DWORD e = GetLastError();
      fermer_journal(j);
      return echec_journal{echec_journal::systeme, "cannot read " + chemin + ": " + erreur_systeme(e)};
    }
    std::optional<echec_journal> refus;
    // A file cut inside its header fails this test, since the expected text ends in CR LF.
    if (premiere != entete)
      refus = echec_journal{echec_journal::entete_differente,
                            chemin + ": its header differs from this run's columns, so rows cannot be added to it"};
    else if (!fin_de_ligne)
      refus = echec_journal{echec_journal::entete_differente,
                            chemin + ": its last row is cut off, so rows cannot be added after it"};
    if (refus) {
      fermer_journal(j);
      return refus;
    }
    j.rangs_avant = compter_rangs(j.h);
    // A later failed write cuts back to this point, so the rows found in the file are kept.
    j.sure = taille.QuadPart;
    LARGE_INTEGER zero{};
    SetFilePointerEx(j.h, zero, nullptr, FILE_END);
    return std::nullopt;
  }
  // Append mode also comes here when the file is new or empty, and it then gets its header like
  // any other.
  if (auto e = ecrire_rang(j, entete)) {
    fermer_journal(j);
    // An empty file left behind would only be refused as existing next time.
    if (m != mode_ouverture::ajout) DeleteFileW(en_utf16(chemin).c_str());
    return echec_journal{echec_journal::systeme, "cannot write " + chemin + ": " + *e};
  }
  // ecrire_rang counted the header as a row.
  j.rangs = 0;
  return std::nullopt;
}

std::optional<std::string> ecrire_rang(journal& j, const std::string& ligne) {
  std::size_t fait = 0;
  while (fait < ligne.size()) {
    DWORD n = 0;
    const BOOL ok = WriteFile(j.h, ligne.data() + fait, static_cast<DWORD>(ligne.size() - fait), &n, nullptr);
    // A success that wrote nothing is treated as a failure, otherwise this loop could run for
    // ever.
    if (ok && n > 0) {
      fait += n;
      continue;
    }
    const DWORD e = ok ? ERROR_WRITE_FAULT : GetLastError();
    // Back to the last whole row: a cut row would read as a real value.
    LARGE_INTEGER p;
    // The position returns to sure as well, so a later row would start right after the last whole
    // one.
    p.QuadPart = j.sure;
    SetFilePointerEx(j.h, p, nullptr, FILE_BEGIN);
    SetEndOfFile(j.h);
    return erreur_systeme(e);
  }
  // Advances only once every byte is written, so sure never points inside a row.
  j.sure += static_cast<long long>(ligne.size());
  ++j.rangs;
  return std::nullopt;
}

// Can be called twice: the handle is reset after closing.
void fermer_journal(journal& j) {
  if (j.h != INVALID_HANDLE_VALUE) CloseHandle(j.h);
  j.h = INVALID_HANDLE_VALUE;
}

}  // namespace commun
