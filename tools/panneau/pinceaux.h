#pragma once
// GDI helpers for the drawings: objects selected for a scope, filled shapes,
// text in a box, and texts measured.
#include <windows.h>

#include <string>

#include "couleurs.h"

namespace panneau {

// Selects an object into a DC for the scope and deletes it afterwards.
class selection {
 public:
  selection(HDC dc, HGDIOBJ objet, bool a_detruire = true)
      : dc_(dc), objet_(objet), avant_(SelectObject(dc, objet)), detruire_(a_detruire) {}
  ~selection() {
    SelectObject(dc_, avant_);
    if (detruire_) DeleteObject(objet_);
  }
  selection(const selection&) = delete;
  selection& operator=(const selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ objet_, avant_;
  bool detruire_;
};

void remplir(HDC dc, const RECT& r, COLORREF c);
// A drawing's background in the window colour, framed.
void fond(HDC dc, const RECT& r, const palette& p);
TEXTMETRICW metriques(HDC dc);
void cadre(HDC dc, const RECT& r, COLORREF c);
HPEN stylo(COLORREF c, int largeur, int style = PS_SOLID);
void ecrire(HDC dc, const RECT& r, const std::wstring& t, COLORREF c, UINT format);
void ligne(HDC dc, int x0, int y0, int x1, int y1);

// How a static control and the banner wrap their texts: between words, and
// inside a word too long for a row.
inline constexpr UINT format_paragraphe = DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX;
// A text's width in a font; the rows it takes wrapped at a width (0 for none).
int largeur_texte(HDC dc, HFONT f, const std::wstring& t);
int rangs_texte(HDC dc, HFONT f, const std::wstring& t, int largeur);
// A one-line text that holds a path, made to fit a width by cutting the
// path's middle (its end, the file's name, kept longest); as it is if it
// fits or holds no such path.
std::wstring raccourcir_chemin(HDC dc, HFONT f, const std::wstring& t, const std::wstring& chemin, int largeur);

}  // namespace panneau
