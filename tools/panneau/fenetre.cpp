#include "fenetre.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cmath>

#include "controles.h"
#include "controle_dessine.h"
#include "bilan_journal.h"
#include "etat.h"
#include "journal_csv.h"
#include "machine.h"
#include "mise_a_jour.h"
#include "nombres.h"
#include "pinceaux.h"
#include "plateforme.h"
#include "libelles_panneau.h"
#include "texte.h"

namespace panneau {
namespace {

using namespace commun;

constexpr const wchar_t* classe_fenetre = L"GameportPanel";
constexpr double frequences_proposees[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
constexpr double frequence_defaut = 10;  // as the monitor logs
// The chosen index is cast straight to mode_ouverture in demarrer_journal, so the order here must
// be the order of that enum.
constexpr const wchar_t* modes[] = {L"Refuse", L"Append", L"Replace"};

// What the window starts with: the command line's log, shown in the log box.
struct lancement {
  const commun::reglages_acquisition* acq = nullptr;
  std::optional<run> initial;
};
lancement au_lancement;

// Null until WM_NCCREATE has stored the pointer; some messages come earlier, so callers must allow
// for it.
etat_panneau* etat_de(HWND h) { return reinterpret_cast<etat_panneau*>(GetWindowLongPtrW(h, GWLP_USERDATA)); }

std::string texte_de(HWND h, int id) {
  HWND c = GetDlgItem(h, id);
  // One character more than the length, for the terminating zero; the second resize cuts the
  // string to what was really copied.
  std::wstring t(static_cast<std::size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
  t.resize(static_cast<std::size_t>(GetWindowTextW(c, t.data(), static_cast<int>(t.size()))));
  return en_utf8(t);
}

int largeur(const etat_panneau& e, const std::string& t, bool gras = false) {
  return largeur_texte(e.mesure, gras ? e.grasse : e.police, en_utf16(t));
}

// The widest of some texts.
int la_plus_large(const etat_panneau& e, std::initializer_list<std::string> textes) {
  int l = 0;
  for (const std::string& t : textes) l = std::max(l, largeur(e, t));
  return l;
}

// A label's text without its mnemonic mark.
std::string sans_esperluette(std::string t) {
  // After the erase, i stands on the character that followed the mark, and ++i steps over it. A
  // doubled mark therefore leaves one: "A&&B" gives "A&B", which is what a label draws.
  for (std::size_t i = 0; (i = t.find('&', i)) != std::string::npos; ++i) t.erase(i, 1);
  return t;
}

// The natural width of a control for its text: the text, and what the control draws around it.
int largeur_naturelle(const etat_panneau& e, const controle& c, const std::string& texte) {
  const int l = largeur(e, sans_esperluette(texte), c.g == genre::gras);
  auto s = [&](int v) { return mise_a_l_echelle(v, e.dpi); };
  switch (c.g) {
    case genre::case_a_cocher: return l + metrique(SM_CXMENUCHECK, e.dpi) + s(8);
    case genre::bouton:
    case genre::bascule: return std::max(l + s(20), s(50));
    case genre::liste: return l + metrique(SM_CXVSCROLL, e.dpi) + s(12);
    default: return l + s(2);
  }
}

// The status bar's figures while a log runs, each as wide as its widest
// usual text (a part grows if a text needs more), and what a part adds around its text.
constexpr const char* figures_etat[parties_etat] = {"", "1000.0 of 1000 samples/s", "99999 samples", "9999.9 s",
                                                    "9999 missed"};
int bord_partie(UINT dpi) { return mise_a_l_echelle(12, dpi); }

// The fonts and measures of a DPI.
void preparer_dpi(etat_panneau& e, UINT dpi) {
  e.dpi = dpi;
  if (e.police) DeleteObject(e.police);
  if (e.grasse) DeleteObject(e.grasse);
  LOGFONTW f = police_messages(dpi);
  e.police = CreateFontIndirectW(&f);
  f.lfWeight = FW_BOLD;
  e.grasse = CreateFontIndirectW(&f);
  if (!e.mesure) e.mesure = CreateCompatibleDC(nullptr);
  for (const controle& c : controles)
    for (int k = 0; k < c.n; ++k)
      SendDlgItemMessageW(e.h, c.id + k, WM_SETFONT, reinterpret_cast<WPARAM>(c.g == genre::gras ? e.grasse : e.police),
                          FALSE);

  HGDIOBJ avant = SelectObject(e.mesure, e.police);
  TEXTMETRICW tm;
  GetTextMetricsW(e.mesure, &tm);
  SelectObject(e.mesure, avant);
  mesures& m = e.me;
  m.dpi = dpi;
  m.ligne = tm.tmHeight;
  m.car = tm.tmAveCharWidth;
  m.valeur = largeur(e, "255.99609375") + mise_a_l_echelle(4, dpi);
  m.extreme = largeur(e, "255.99") + mise_a_l_echelle(6, dpi);
  // The longest real a readback shows: seventeen digits in plain notation, or the library's own number text.
  m.relu_sa = la_plus_large(e, {"real -0.0000012345678901234567, integer -2147483648",
                                "real -1.79769313486232E+0308, integer -2147483648"}) +
              mise_a_l_echelle(2, dpi);
  m.chapeau = la_plus_large(e, {"hat: absent on this joystick", "hat: 359.99 deg (NW)", "hat: out of range"}) +
              mise_a_l_echelle(2, dpi);
  m.figures = 0;
  for (int k = 1; k < parties_etat; ++k) {
    e.parties[k] = largeur(e, figures_etat[k]) + bord_partie(dpi);
    m.figures += e.parties[k];
  }
  m.largeurs.clear();
  const noms& n = e.m->s.n;
  for (const controle& c : controles) {
    std::string t = c.texte ? en_utf8(c.texte) : std::string();
    if (c.id == id_titre) t = n.titre;
    if (c.id == id_detail) t = n.detail;
    if (c.id == id_sa_nom) t = n.sa + ":";
    if (c.id == id_brancher) t = "&Plug in";
    if (c.id == id_courbe)
      for (const std::string& nom : n.ea) t = largeur(e, nom) > largeur(e, t) ? nom : t;
    if (c.id == id_bascule)
      for (int k = 0; k < nombre_sb; ++k)
        if (const std::string b = texte_bascule(n, k); largeur(e, b) > largeur(e, t)) t = b;
    if (c.id == id_relu) t = "0 (indicator off)";
    if (c.id == id_frequence) t = "1000 Hz";
    if (c.id == id_existant) t = "Replace";
    if (!t.empty()) m.largeurs[c.id] = largeur_naturelle(e, c, t);
  }
  RECT r;
  GetWindowRect(GetDlgItem(e.h, id_etat), &r);
  m.etat = r.bottom - r.top;
  // The slots' table: its two rows and its edges.
  RECT rangee{};
  rangee.left = LVIR_BOUNDS;
  SendDlgItemMessageW(e.h, id_emplacements, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rangee));
  m.table = 2 * std::max<int>(rangee.bottom - rangee.top, m.ligne + 2) + 2 * metrique(SM_CYEDGE, dpi) + 1;
}

void preparer_couleurs(etat_panneau& e) { e.pal = palette_systeme(); }

constexpr DWORD style_fenetre = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD style_etendu = WS_EX_CONTROLPARENT;

SIZE client_de(const etat_panneau& e) {
  RECT r;
  GetClientRect(e.h, &r);
  return {r.right, r.bottom};
}

// What the layout needs to know of the texts: the rows the banner and the
// notice take at the widths they get in this client.
options_disposition options_pour(const etat_panneau& e, SIZE client) {
  options_disposition o;
  o.appels = e.appels_montres;
  const largeurs_texte l = largeurs_a_remplir(client, e.me);
  const auto texte = [&](int id) {
    const auto i = e.textes.find(id);
    return i == e.textes.end() ? std::wstring() : i->second;
  };
  o.banniere = rangs_texte(e.mesure, e.police, texte(id_banniere), l.banniere);
  o.avis = rangs_texte(e.mesure, e.police, texte(id_avis), l.avis);
  return o;
}

// The window's smallest size, frame included: the smallest client the layout
// fits, with the banner as it wraps at that width.
SIZE taille_minimale(const etat_panneau& e) {
  const SIZE client = client_minimal(e.me, options_pour(e, client_minimal(e.me, {})));
  return taille_fenetre(client, style_fenetre, style_etendu, e.dpi);
}

// Grows the window to its smallest size if it is below it; true if it did.
bool tenir_le_minimum(etat_panneau& e) {
  if (IsIconic(e.h) || IsZoomed(e.h)) return false;
  RECT r;
  GetWindowRect(e.h, &r);
  const SIZE m = taille_minimale(e);
  if (r.right - r.left >= m.cx && r.bottom - r.top >= m.cy) return false;
  SetWindowPos(e.h, nullptr, 0, 0, std::max<int>(r.right - r.left, m.cx), std::max<int>(r.bottom - r.top, m.cy),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

// The slots' columns share the table's width, the last one what rounding leaves.
void regler_colonnes(const etat_panneau& e) {
  HWND table = GetDlgItem(e.h, id_emplacements);
  RECT t;
  GetClientRect(table, &t);
  const int premiere = std::max<int>(e.me.car * 10, t.right / 4);
  const int colonne = (t.right - premiere) / nombre_emplacements;
  ListView_SetColumnWidth(table, 0, premiere);
  for (int k = 0; k < nombre_emplacements; ++k)
    ListView_SetColumnWidth(table, k + 1, k + 1 < nombre_emplacements ? colonne : t.right - premiere - k * colonne);
}

void disposer_controles(etat_panneau& e) {
  const SIZE client = client_de(e);
  e.disposition = options_pour(e, client);
  SendDlgItemMessageW(e.h, id_etat, WM_SIZE, 0, 0);
  const std::vector<place> places = disposer(client, e.me, e.disposition);
  HDWP d = BeginDeferWindowPos(static_cast<int>(places.size()));
  for (const place& p : places) {
    if (p.id == id_etat) continue;
    HWND c = GetDlgItem(e.h, p.id);
    const UINT montrer = p.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    // A drop-down list's height includes its open list.
    const int liste = p.id == id_frequence || p.id == id_existant ? mise_a_l_echelle(240, e.dpi) : 0;
    if (d)
      d = DeferWindowPos(d, c, nullptr, p.r.left, p.r.top, p.r.right - p.r.left, p.r.bottom - p.r.top + liste,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | montrer);
  }
  if (d) EndDeferWindowPos(d);
  poser_parties(e);
  regler_colonnes(e);
  RedrawWindow(e.h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The rates offered, with the command line's if it is another.
std::vector<double> frequences(std::optional<double> demandee) {
  std::vector<double> f(std::begin(frequences_proposees), std::end(frequences_proposees));
  if (demandee && std::find(f.begin(), f.end(), *demandee) == f.end())
    f.insert(std::upper_bound(f.begin(), f.end(), *demandee), *demandee);
  return f;
}

double frequence_choisie(const etat_panneau& e) {
  const std::vector<double> f = frequences(au_lancement.acq ? au_lancement.acq->frequence : std::nullopt);
  const LRESULT i = SendDlgItemMessageW(e.h, id_frequence, CB_GETCURSEL, 0, 0);
  return i >= 0 && static_cast<std::size_t>(i) < f.size() ? f[static_cast<std::size_t>(i)] : frequence_defaut;
}

// The texts from the library and the controls' fixed contents.
void remplir(etat_panneau& e) {
  const noms& n = e.m->s.n;
  poser_texte(e, id_titre, n.titre);
  poser_texte(e, id_detail, n.detail);
  poser_texte(e, id_dll, "DLL: " + texte_dll(e.m->s.d.chemin));
  for (int c = 0; c < nombre_ea; ++c) {
    poser_texte(e, id_courbe + c, sans_mnemonique(n.ea[c]));
    CheckDlgButton(e.h, id_courbe + c, e.cochees[c] ? BST_CHECKED : BST_UNCHECKED);
  }
  for (int k = 0; k < nombre_sb; ++k) poser_texte(e, id_bascule + k, texte_bascule(n, k));
  poser_texte(e, id_sa_nom, sans_mnemonique(n.sa) + ":");
  poser_texte(e, id_graphique,
              "chart of the ticked analog inputs over the last 10 seconds, on 0 to 256; the hat in degrees, 0 to 360 "
              "on the scale at the right, with a gap while it is centred");
  const reglages_acquisition* acq = au_lancement.acq;
  const std::optional<double> demandee = acq ? acq->frequence : std::nullopt;
  HWND frequence = GetDlgItem(e.h, id_frequence);
  const std::vector<double> f = frequences(demandee);
  for (double x : f)
    SendMessageW(frequence, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(en_utf16(afficher(x) + " Hz").c_str()));
  SendMessageW(frequence, CB_SETCURSEL,
               static_cast<WPARAM>(std::find(f.begin(), f.end(), demandee.value_or(frequence_defaut)) - f.begin()), 0);
  HWND existant = GetDlgItem(e.h, id_existant);
  for (const wchar_t* m : modes) SendMessageW(existant, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m));
  SendMessageW(existant, CB_SETCURSEL, acq && acq->ajout ? 1 : acq && acq->remplacement ? 2 : 0, 0);
  EnableWindow(GetDlgItem(e.h, id_arreter), FALSE);
  if (acq) {
    CheckDlgButton(e.h, id_point_virgule, acq->f.separateur == ';' ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(e.h, id_bom, acq->f.bom ? BST_CHECKED : BST_UNCHECKED);
    if (acq->debut) poser_texte(e, id_debut, acq->debut->texte());
    if (acq->fin) poser_texte(e, id_fin, acq->fin->texte());
    if (acq->avant) poser_texte(e, id_avant, afficher(*acq->avant));
  }

  // The slots' table: their numbers over what each reads back, in two rows
  // without a header or grid lines, so that no line of its own runs beside
  // its edge; the columns keep their names for a screen reader.
  HWND table = GetDlgItem(e.h, id_emplacements);
  ListView_SetExtendedListViewStyle(table, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  LVCOLUMNW col{};
  col.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_FMT;
  for (int k = 0; k <= nombre_emplacements; ++k) {
    std::wstring t = k == 0 ? L"slot" : std::to_wstring(premier_emplacement + k - 1);
    col.pszText = t.data();
    col.iSubItem = k;
    col.fmt = k == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
    SendMessageW(table, LVM_INSERTCOLUMNW, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&col));
  }
  for (int rang = 0; rang < 2; ++rang) {
    LVITEMW it{};
    it.mask = LVIF_TEXT;
    it.iItem = rang;
    std::wstring t = rang == 0 ? L"slot" : L"read back";
    it.pszText = t.data();
    SendMessageW(table, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&it));
    for (int k = 0; rang == 0 && k < nombre_emplacements; ++k) {
      std::wstring numero = std::to_wstring(premier_emplacement + k);
      it.iSubItem = k + 1;
      it.pszText = numero.data();
      SendMessageW(table, LVM_SETITEMTEXTW, 0, reinterpret_cast<LPARAM>(&it));
    }
  }
}

void ecrire_analogique(etat_panneau& e) {
  commande c = ordonner(ordre::saisir_analogique);
  c.texte = texte_de(e.h, id_sa_saisie);
  envoyer(*e.m, std::move(c));
}

void parcourir(etat_panneau& e) {
  std::wstring nom = en_utf16(texte_de(e.h, id_journal_fichier));
  // Enlarging keeps the current name at the front, as the dialog's first suggestion, and fills the
  // rest with zeros that terminate it.
  nom.resize(32768);
  OPENFILENAMEW o{};
  o.lStructSize = sizeof o;
  o.hwndOwner = e.h;
  o.lpstrFilter = L"CSV files (*.csv)\0*.csv\0All files\0*.*\0";
  o.lpstrFile = nom.data();
  o.nMaxFile = static_cast<DWORD>(nom.size());
  o.lpstrDefExt = L"csv";
  // No overwrite question is asked here, since the "If it exists" list decides that at the start
  // of the log. OFN_NOCHANGEDIR keeps relative names pointing to the same folder after browsing.
  o.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  // A cancelled dialog leaves the file name as it was.
  if (!GetSaveFileNameW(&o)) return;
  nom.resize(nom.find(L'\0'));
  SetDlgItemTextW(e.h, id_journal_fichier, nom.c_str());
}

// Refuses to start the log: the reason in the notice line and in a box, the focus on the field at fault.
void refuser_journal(etat_panneau& e, const std::string& court, const std::string& long_, int champ) {
  dire(e, court, true);
  MessageBoxW(e.h, en_utf16(long_).c_str(), L"gameport panel: cannot start the log", MB_OK | MB_ICONWARNING);
  SetFocus(GetDlgItem(e.h, champ));
}

// The log box's fields as a run, or a refusal naming the field at fault.
std::optional<demande_run> lire_champs(etat_panneau& e) {
  demande_run d;
  d.fichier = texte_de(e.h, id_journal_fichier);
  if (d.fichier.empty()) {
    dire(e, "give the log a file name first", true);
    SetFocus(GetDlgItem(e.h, id_journal_fichier));
    return std::nullopt;
  }
  d.mode =
      static_cast<mode_ouverture>(std::clamp<LRESULT>(SendDlgItemMessageW(e.h, id_existant, CB_GETCURSEL, 0, 0), 0, 2));
  d.f.bom = IsDlgButtonChecked(e.h, id_bom) == BST_CHECKED;
  choisir_separateur(d.f, IsDlgButtonChecked(e.h, id_point_virgule) == BST_CHECKED ? ';' : ',');
  d.frequence = frequence_choisie(e);
  for (auto [id, nom, cible] :
       {std::tuple{id_debut, "Start when", &d.debut}, std::tuple{id_fin, "Stop when", &d.fin}}) {
    const std::string t = texte_de(e.h, id);
    if (t.find_first_not_of(' ') == std::string::npos) continue;
    const lecture_condition l = lire_condition(t);
    if (!l.c) {
      refuser_journal(e, std::string(nom) + ": " + l.erreur, std::string(nom) + ": '" + t + "': " + l.erreur + ".", id);
      return std::nullopt;
    }
    *cible = l.c;
  }
  const std::string avant = texte_de(e.h, id_avant);
  if (avant.find_first_not_of(' ') != std::string::npos) {
    double x = 0;
    std::string erreur = borne(avant, "Pretrigger", false, pretrigger_max, x);
    if (erreur.empty() && !d.debut) erreur = "Pretrigger needs a Start when condition";
    if (!erreur.empty()) {
      refuser_journal(e, erreur, erreur + ".", id_avant);
      return std::nullopt;
    }
    d.avant = x;
  }
  return d;
}

void demarrer_journal(etat_panneau& e) {
  const std::optional<demande_run> d = lire_champs(e);
  if (!d) return;
  auto p = preparer(e.m->s.n, *d);
  if (auto* echec = std::get_if<echec_run>(&p)) {
    if (!echec->condition.empty()) {
      const char* nom = echec->debut ? "Start when" : "Stop when";
      refuser_journal(e, std::string(nom) + ": " + echec->condition, std::string(nom) + ": " + echec->condition + ".",
                      echec->debut ? id_debut : id_fin);
    } else if (echec->j->genre == echec_journal::existe) {
      refuser_journal(e, d->fichier + " exists: choose Append or Replace, or another name",
                      d->fichier +
                          " exists already.\n\nThe panel never replaces a file silently: choose Append (to add rows to "
                          "a log with the same columns) or Replace under \"If it exists\", or give another name.",
                      id_existant);
    } else {
      refuser_journal(e, texte_echec(*echec->j), texte_echec(*echec->j) + ".", id_journal_fichier);
    }
    return;
  }
  e.renouveler_nom = d->fichier == e.nom_propose;
  commande c = ordonner(ordre::demarrer_run);
  c.nouveau = std::move(std::get<run>(p));
  envoyer(*e.m, std::move(c));
}

// A button clicked (or Enter, which a dialog's keys make IDOK); the lists and
// entries say other things, which need no answer.
void commander(etat_panneau& e, int id, int notification) {
  if (notification != BN_CLICKED) return;
  if (id >= id_courbe && id < id_courbe + nombre_ea) {
    e.cochees[id - id_courbe] = IsDlgButtonChecked(e.h, id) == BST_CHECKED;
    InvalidateRect(GetDlgItem(e.h, id_graphique), nullptr, FALSE);
    for (int c = 0; c < nombre_ea; ++c) InvalidateRect(GetDlgItem(e.h, id_barre + c), nullptr, FALSE);
    return;
  }
  if (id >= id_bascule && id < id_bascule + nombre_sb) {
    // A toggle flips the output from its readback, as the monitor's keys do.
    commande c = ordonner(ordre::basculer_sortie);
    c.canal = id - id_bascule;
    envoyer(*e.m, std::move(c));
    return;
  }
  switch (id) {
    case id_simuler: {
      commande c = ordonner(ordre::simuler);
      c.oui = IsDlgButtonChecked(e.h, id) == BST_CHECKED;
      envoyer(*e.m, std::move(c));
      break;
    }
    case id_brancher: envoyer(*e.m, ordonner(ordre::brancher)); break;
    case id_remettre: envoyer(*e.m, ordonner(ordre::remettre_extremes)); break;
    case id_sa_ecrire: ecrire_analogique(e); break;
    case IDOK:
      if (GetFocus() == GetDlgItem(e.h, id_sa_saisie)) ecrire_analogique(e);
      break;
    case id_journal_parcourir: parcourir(e); break;
    case id_demarrer: demarrer_journal(e); break;
    case id_arreter: envoyer(*e.m, ordonner(ordre::arreter_run)); break;
  }
}

// The call list is read only: Tab and Enter go on to the window, as in a dialog.
LRESULT CALLBACK liste_sans_touches(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  // The control answers first, then only the two flags that claim every key and Tab are removed;
  // what it says about the arrow keys stands.
  const LRESULT r = DefSubclassProc(h, m, w, l);
  return m == WM_GETDLGCODE ? r & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB) : r;
}

// The banner in the warning colours: an edge, then its text wrapped over the rows the layout gave it.
void dessiner_banniere(const etat_panneau& e, HDC dc, RECT r) {
  panneau::remplir(dc, r, e.pal.fond_avertissement);
  const marges_banniere m = marges_de_banniere(e.dpi);
  panneau::remplir(dc, {r.left, r.top, r.left + mise_a_l_echelle(4, e.dpi), r.bottom}, e.pal.bord_avertissement);
  const auto t = e.textes.find(id_banniere);
  if (t == e.textes.end()) return;
  selection police(dc, e.police, false);
  ecrire(dc, {r.left + m.gauche, r.top + m.haut, r.right - m.droite, r.bottom - m.haut}, t->second, e.pal.avertissement,
         format_paragraphe);
}

// Called by the drawn controls with their own identifier. Bars, lamps and the compass show values
// already stored in the state, while the data of the chart and the crosshair are put together at
// each paint.
void peindre(HWND parent, int id, HDC dc, RECT r) {
  etat_panneau* e = etat_de(parent);
  if (!e) return;
  const contexte_dessin c{e->pal, e->dpi, e->police};
  if (id >= id_barre && id < id_barre + nombre_ea) return dessiner(dc, r, e->barres[id - id_barre], c);
  if (id >= id_voyant && id < id_voyant + nombre_eb) return dessiner(dc, r, e->voyants[id - id_voyant], c);
  if (id == id_graphique) return dessiner(dc, r, donnees_courbes(*e), c);
  if (id == id_croix) return dessiner(dc, r, donnees_croix(*e), c);
  if (id == id_boussole) return dessiner(dc, r, e->cadran, c);
}

LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  etat_panneau* e = etat_de(h);
  switch (m) {
    case WM_NCCREATE: {
      e = static_cast<etat_panneau*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
      e->h = h;
      SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(e));
      break;
    }
    case WM_CREATE:
      creer_controles(h, e->instance);
      SetWindowSubclass(GetDlgItem(h, id_appels), liste_sans_touches, 0, 0);
      preparer_couleurs(*e);
      remplir(*e);
      preparer_dpi(*e, dpi_fenetre(h));
      e->pret = true;
      // The command line's log shows in the log box while it runs; a new name is offered once it ends.
      if (au_lancement.initial && au_lancement.initial->j) {
        poser_texte(*e, id_journal_fichier, au_lancement.initial->j->chemin);
        e->renouveler_nom = true;
      } else {
        proposer_nom_journal(*e);
      }
      for (int c = 0; c < nombre_ea; ++c) e->barres[c] = donnees_barre(*e, c);
      e->run_de_lancement = au_lancement.initial.has_value();
      demarrer(*e->m, rythme_panneau, std::move(au_lancement.initial), [e] {
        if (!e->poste.exchange(true)) PostMessageW(e->h, message_echantillon, 0, 0);
      });
      return 0;
    case WM_SIZE:
      if (e) disposer_controles(*e);
      return 0;
    // The keyboard focus comes back to the control that had it, or to the first one.
    case WM_ACTIVATE:
      if (LOWORD(w) == WA_INACTIVE && e) e->focus = GetFocus();
      break;
    case WM_SETFOCUS: {
      HWND f = e && e->focus && IsChild(h, e->focus) && IsWindowEnabled(e->focus)
                   ? e->focus
                   : GetNextDlgTabItem(h, nullptr, FALSE);
      if (f) SetFocus(f);
      return 0;
    }
    // The smallest size the layout fits: for the sizing the system does, and
    // held against any other move (a program's SetWindowPos, the X server's
    // configure events), whether a window manager is there or not. Before the
    // controls are measured (the window's creation), none.
    case WM_GETMINMAXINFO:
      if (e && e->pret) {
        const SIZE t = taille_minimale(*e);
        reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {t.cx, t.cy};
        return 0;
      }
      break;
    case WM_WINDOWPOSCHANGING: {
      auto* p = reinterpret_cast<WINDOWPOS*>(l);
      if (e && e->pret && !(p->flags & SWP_NOSIZE) && !IsIconic(h) && !IsZoomed(h)) {
        const SIZE t = taille_minimale(*e);
        p->cx = std::max<int>(p->cx, t.cx);
        p->cy = std::max<int>(p->cy, t.cy);
      }
      break;
    }
    case WM_DPICHANGED: {
      preparer_dpi(*e, HIWORD(w));
      const RECT* r = reinterpret_cast<const RECT*>(l);
      SetWindowPos(h, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top, SWP_NOZORDER | SWP_NOACTIVATE);
      disposer_controles(*e);
      return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
    case WM_SETTINGCHANGE:
      if (e) {
        preparer_couleurs(*e);
        if (m == WM_SETTINGCHANGE) preparer_dpi(*e, e->dpi);
        if (!tenir_le_minimum(*e)) disposer_controles(*e);
        RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
      }
      break;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(l));
      HDC dc = reinterpret_cast<HDC>(w);
      if (id == id_avis && e->avis_refus) {
        SetTextColor(dc, e->pal.erreur);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      if (id == id_dll || id == id_avis) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    }
    case WM_DRAWITEM: {
      const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (!e || d->CtlID != id_banniere) break;
      dessiner_banniere(*e, d->hDC, d->rcItem);
      return TRUE;
    }
    case WM_COMMAND:
      if (e) commander(*e, LOWORD(w), HIWORD(w));
      return 0;
    case message_echantillon:
      e->poste = false;
      montrer(*e, prendre_publication(*e->m));
      return 0;
    case WM_TIMER:
      if (w == minuterie_defilement) defiler(*e);
      return 0;
    case WM_DESTROY:
      arreter(*e->m, fin_run::fermeture);
      // A command-line log the window closed on, or one whose end came with the close.
      if (e->run_de_lancement) {
        const commun::issue_run i = commun::issue_de_run(prendre_publication(*e->m).run, "Stop log");
        e->bilan_lancement = i.texte;
        e->code = i.code;
      }
      PostQuitMessage(e->code);
      return 0;
    case WM_NCDESTROY:
      if (e) {
        DeleteObject(e->police);
        DeleteObject(e->grasse);
        DeleteDC(e->mesure);
      }
      break;
  }
  return DefWindowProcW(h, m, w, l);
}

etat_panneau etat;

}  // namespace

void revoir_disposition(etat_panneau& e) {
  if (!e.pret) return;
  if (options_pour(e, client_de(e)) == e.disposition) return;
  // Growing the window lays it out again.
  if (!tenir_le_minimum(e)) disposer_controles(e);
}

std::string bilan_lancement() { return etat.bilan_lancement; }

HWND ouvrir_fenetre(HINSTANCE instance, moteur& m, const reglages_acquisition* acq, std::optional<run> initial,
                    int affichage) {
  etat_panneau& e = etat;
  e.instance = instance;
  e.m = &m;
  au_lancement.acq = acq;
  au_lancement.initial = std::move(initial);
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  enregistrer_classe_dessin(instance, peindre);
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.lpfnWndProc = procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  c.lpszClassName = classe_fenetre;
  if (!RegisterClassExW(&c)) return nullptr;
  const UINT dpi = dpi_systeme();
  // Roomy where the screen allows, never beyond it; then at least the
  // smallest size the layout fits, once the controls are measured.
  RECT travail{0, 0, mise_a_l_echelle(1024, dpi), mise_a_l_echelle(768, dpi)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &travail, 0);
  const SIZE taille = {std::min<int>(mise_a_l_echelle(960, dpi), travail.right - travail.left),
                       std::min<int>(mise_a_l_echelle(680, dpi), travail.bottom - travail.top)};
  HWND h =
      CreateWindowExW(style_etendu, classe_fenetre, en_utf16("gameport panel: " + m.s.n.titre).c_str(), style_fenetre,
                      CW_USEDEFAULT, CW_USEDEFAULT, taille.cx, taille.cy, nullptr, nullptr, instance, &e);
  if (!h) {
    const DWORD erreur = GetLastError();
    arreter(m);  // started by WM_CREATE before the window was refused
    SetLastError(erreur);
    return nullptr;
  }
  tenir_le_minimum(e);
  ShowWindow(h, affichage);
  UpdateWindow(h);
  return h;
}

}  // namespace panneau
