#include "pinceaux.h"

#include <algorithm>

namespace panneau {

// An opaque text call with no text fills the rectangle with the background colour, so there is no
// brush to create or delete.
void remplir(HDC dc, const RECT& r, COLORREF c) {
  const COLORREF avant = SetBkColor(dc, c);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  SetBkColor(dc, avant);
}

void fond(HDC dc, const RECT& r, const palette& p) {
  remplir(dc, r, p.fond);
  cadre(dc, r, p.cadre);
}

TEXTMETRICW metriques(HDC dc) {
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  return tm;
}

void cadre(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FrameRect(dc, &r, b);
  DeleteObject(b);
}

// The caller owns the pen and must delete it once it is out of the DC.
HPEN stylo(COLORREF c, int largeur, int style) {
  if (style == PS_SOLID) return CreatePen(PS_SOLID, largeur, c);
  // Styled lines wider than a pixel need a geometric pen.
  LOGBRUSH lb{BS_SOLID, c, 0};
  return ExtCreatePen(PS_GEOMETRIC | static_cast<DWORD>(style) | PS_ENDCAP_FLAT, static_cast<DWORD>(largeur), &lb, 0,
                      nullptr);
}

// The text colour and transparent mode stay set on the DC afterwards.
void ecrire(HDC dc, const RECT& r, const std::wstring& t, COLORREF c, UINT format) {
  RECT z = r;
  SetTextColor(dc, c);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &z, format | DT_NOPREFIX);
}

void ligne(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

int largeur_texte(HDC dc, HFONT f, const std::wstring& t) {
  HGDIOBJ avant = SelectObject(dc, f);
  SIZE s{};
  GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &s);
  SelectObject(dc, avant);
  return s.cx;
}

int rangs_texte(HDC dc, HFONT f, const std::wstring& t, int largeur) {
  if (t.empty()) return 0;
  HGDIOBJ avant = SelectObject(dc, f);
  const TEXTMETRICW tm = metriques(dc);
  RECT r{0, 0, std::max(1, largeur), 0};
  DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &r, format_paragraphe | DT_CALCRECT);
  SelectObject(dc, avant);
  return tm.tmHeight > 0 ? (r.bottom - r.top + tm.tmHeight - 1) / tm.tmHeight : 1;
}

std::wstring raccourcir_chemin(HDC dc, HFONT f, const std::wstring& t, const std::wstring& chemin, int largeur) {
  const std::size_t ou = chemin.empty() ? std::wstring::npos : t.find(chemin);
  if (ou == std::wstring::npos || largeur_texte(dc, f, t) <= largeur) return t;
  // Keeping k of the path's characters: the file's name first, then two thirds of them from its end.
  const std::size_t barre = chemin.find_last_of(L"\\/"), nom = barre == std::wstring::npos ? 0 : chemin.size() - barre;
  auto garder = [&](std::size_t k) {
    const std::size_t fin = k <= nom ? k : std::max(nom, (2 * k + 2) / 3), debut = k - fin;
    return t.substr(0, ou) + chemin.substr(0, debut) + L"\u2026" + chemin.substr(chemin.size() - fin) +
           t.substr(ou + chemin.size());
  };
  std::size_t bas = 0, haut = chemin.size() - 1;  // the most kept that fits lies in [bas, haut]
  while (bas < haut) {
    const std::size_t k = (bas + haut + 1) / 2;
    if (largeur_texte(dc, f, garder(k)) <= largeur)
      bas = k;
    else
      haut = k - 1;
  }
  // Never less than the file's name, even if the rest of the text does not fit either.
  return garder(std::max(bas, std::min(nom, chemin.size() - 1)));
}

}  // namespace panneau
