/*
 * Draws the GDI primitives the panel's drawings share, changing the caller's device context
 * directly.
 */
#include "pinceaux.h"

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

}  // namespace panneau
