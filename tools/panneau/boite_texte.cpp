/*
 * Shows a text in a modal box that sizes itself to it, in a fixed-pitch font so that columns line
 * up. pour_boite first wraps the text and separates its lines with CR LF, the one separator
 * preparer looks for when measuring. boite_texte then opens an empty dialog from a template in
 * memory; its WM_INITDIALOG passes donnees to preparer, which makes the fonts, the controls and
 * the final size. The fonts go back to boite_texte through donnees and are deleted there once the
 * dialog has closed.
 */
#include "boite_texte.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "plateforme.h"
#include "texte.h"

namespace panneau {
namespace {

// Differs from IDOK and IDCANCEL: the text box sends its notifications through WM_COMMAND too, and
// they must not close the dialog.
constexpr int id_texte = 0xFFFF;

// Characters, not bytes, of a UTF-8 text.
std::size_t colonnes_de(const std::string& t) {
  // Skips continuation bytes, of the form 10xxxxxx: "é" is the bytes C3 A9 and counts once.
  return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A fixed-pitch font of the message font's height: the first of the usual
// ones the system has, or whatever fixed-pitch font it gives.
HFONT police_fixe(UINT dpi) {
  LOGFONTW f = police_messages(dpi);
  f.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  f.lfWeight = FW_NORMAL;
  f.lfItalic = FALSE;
  HDC ecran = GetDC(nullptr);
  for (const wchar_t* nom : {L"Consolas", L"Courier New", L""}) {
    lstrcpynW(f.lfFaceName, nom, LF_FACESIZE);
    // Windows substitutes another font for a name it lacks, so only the metrics of the font
    // obtained tell whether it is fixed-pitch.
    HFONT p = CreateFontIndirectW(&f);
    HGDIOBJ avant = SelectObject(ecran, p);
    TEXTMETRICW tm{};
    GetTextMetricsW(ecran, &tm);
    SelectObject(ecran, avant);
    if (!(tm.tmPitchAndFamily & TMPF_FIXED_PITCH)) {  // the bit set means a variable pitch
      ReleaseDC(nullptr, ecran);
      return p;
    }
    DeleteObject(p);
  }
  ReleaseDC(nullptr, ecran);
  // A stock object, which DeleteObject leaves alone, so the caller can delete whatever it
  // receives.
  return static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
}

struct donnees {
  std::wstring texte, titre;
  bool erreur;
  HFONT police = nullptr, fixe = nullptr;
};

// Sizes the box to its text within the screen's work area and centres it there.
void preparer(HWND h, donnees& d) {
  const UINT dpi = dpi_fenetre(h);
  auto s = [&](int v) { return mise_a_l_echelle(v, dpi); };
  LOGFONTW f = police_messages(dpi);
  d.police = CreateFontIndirectW(&f);
  d.fixe = police_fixe(dpi);

  // The text's widest line and its height, in the fixed-pitch font.
  HDC dc = GetDC(h);
  HGDIOBJ avant = SelectObject(dc, d.fixe);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  int large = 0, lignes = 0;
  // The test includes equality so that an empty text still counts as one line. For a and b
  // separated by CR LF, debut goes 0, 3, 6 and lignes ends at 2.
  for (std::size_t debut = 0; debut <= d.texte.size(); ++lignes) {
    std::size_t fin = d.texte.find(L"\r\n", debut);
    if (fin == std::wstring::npos) fin = d.texte.size();
    SIZE t{};
    GetTextExtentPoint32W(dc, d.texte.c_str() + debut, static_cast<int>(fin - debut), &t);
    large = std::max<int>(large, t.cx);
    debut = fin + 2;
  }
  SelectObject(dc, d.police);
  TEXTMETRICW tb{};
  GetTextMetricsW(dc, &tb);
  SelectObject(dc, avant);
  ReleaseDC(h, dc);

  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  GetMonitorInfoW(MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST), &mi);
  const RECT& travail = mi.rcWork;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE));
  const DWORD etendu = static_cast<DWORD>(GetWindowLongW(h, GWL_EXSTYLE));
  const SIZE cadre = taille_fenetre({0, 0}, style, etendu, dpi);

  const int marge = s(12), icone = metrique(SM_CXICON, dpi), bord = 2 * metrique(SM_CXEDGE, dpi) + 2 * s(4);
  const int bouton_l = s(88), bouton_h = tb.tmHeight + s(10);
  // Three margins each way: across, around the icon and the text; down, around the text and the
  // button. The limits come from nine tenths of the work area.
  const int plus_large = (travail.right - travail.left) * 9 / 10 - cadre.cx - 3 * marge - icone;
  const int plus_haut = (travail.bottom - travail.top) * 9 / 10 - cadre.cy - 3 * marge - bouton_h;
  int largeur = large + bord + s(2), hauteur = lignes * tm.tmHeight + bord;
  DWORD defile = 0;
  // Height first: a vertical bar widens the box, and the width test has to count it.
  if (hauteur > plus_haut) {
    hauteur = plus_haut;
    largeur += metrique(SM_CXVSCROLL, dpi);
    defile |= WS_VSCROLL;
  }
  if (largeur > plus_large) {
    largeur = plus_large;
    hauteur = std::min(plus_haut, hauteur + metrique(SM_CYHSCROLL, dpi));
    defile |= WS_HSCROLL;
  }
  const SIZE client = {3 * marge + icone + largeur, 3 * marge + hauteur + bouton_h};

  HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND i = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, marge, marge, icone, icone, h,
                           nullptr, instance, nullptr);
  SendMessageW(i, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, d.erreur ? IDI_ERROR : IDI_INFORMATION)), 0);
  // OK first, so that the dialog gives it the focus when it shows, and the
  // text is not selected and scrolled to its end; the text after, from its top.
  HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                            client.cx - marge - bouton_l, client.cy - marge - bouton_h, bouton_l, bouton_h, h,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
  SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(d.police), FALSE);
  HWND t = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", nullptr,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | defile,
                           2 * marge + icone, marge, largeur, hauteur, h,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_texte)), instance, nullptr);
  SendMessageW(t, WM_SETFONT, reinterpret_cast<WPARAM>(d.fixe), FALSE);
  SendMessageW(t, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(s(4), s(4)));
  SetWindowTextW(t, d.texte.c_str());
  SendMessageW(t, EM_SETSEL, 0, 0);
  SetWindowTextW(h, d.titre.c_str());

  const SIZE fenetre = {client.cx + cadre.cx, client.cy + cadre.cy};
  SetWindowPos(h, nullptr, travail.left + std::max<int>(0, (travail.right - travail.left - fenetre.cx) / 2),
               travail.top + std::max<int>(0, (travail.bottom - travail.top - fenetre.cy) / 2), fenetre.cx, fenetre.cy,
               SWP_NOZORDER);
  SetFocus(ok);
}

INT_PTR CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_INITDIALOG: preparer(h, *reinterpret_cast<donnees*>(l)); return FALSE;  // the focus is on OK
    case WM_COMMAND:
      // Esc and the close button arrive as IDCANCEL and end the box just as OK does.
      if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
        EndDialog(h, IDOK);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// At 10 columns, an indent of 2 before "abc defghi", 12 characters in all, is cut at the blank at
// index 5: the first line keeps abc, the next repeats the indent before defghi.
std::string pour_boite(const std::string& texte, std::size_t colonnes) {
  std::vector<std::string> lignes;
  for (std::size_t debut = 0; debut < texte.size();) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string l = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // On a line of blanks alone the search gives npos, and the min turns it into the line's
    // length.
    const std::size_t retrait = std::min(l.find_first_not_of(' '), l.size());
    while (colonnes_de(l) > colonnes) {
      // The last blank within the columns after the indent; a word longer than a line stays whole.
      std::size_t coupe = l.rfind(' ', colonnes);
      // A cut must lie beyond the indent, or the remainder would be as long as before and the loop
      // would not end.
      if (coupe == std::string::npos || coupe <= retrait) coupe = l.find(' ', colonnes);
      if (coupe == std::string::npos) break;
      lignes.push_back(l.substr(0, coupe));
      l = std::string(retrait, ' ') +
          l.substr(l.find_first_not_of(' ', coupe) == std::string::npos ? l.size() : l.find_first_not_of(' ', coupe));
    }
    lignes.push_back(l);
  }
  std::string r;
  for (std::size_t k = 0; k < lignes.size(); ++k) r += (k ? "\r\n" : "") + lignes[k];
  return r;
}

void boite_texte(const std::string& texte, const std::string& titre, bool erreur) {
  // A dialog of no controls, made in memory; they are made for the text's size.
  struct alignas(DWORD) {
    DLGTEMPLATE d;
    WORD menu, classe, titre;
  } modele{};
  // The zeros left after the DLGTEMPLATE say no menu, the default class and no title; the size is
  // zero too until preparer sets it.
  modele.d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  donnees d{commun::en_utf16(pour_boite(texte)), commun::en_utf16(titre), erreur};
  // Returns only when the box is closed, so d can live on the stack and the fonts are out of use
  // afterwards.
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &modele.d, nullptr, procedure, reinterpret_cast<LPARAM>(&d));
  if (d.police) DeleteObject(d.police);
  if (d.fixe) DeleteObject(d.fixe);
}

}  // namespace panneau
