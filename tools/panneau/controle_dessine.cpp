#include "controle_dessine.h"

#include "controles.h"

namespace panneau {
namespace {

peintre peindre = nullptr;

// The memory bitmap of one control and the DC it is selected in, kept while
// its size stays: a frame then costs the drawing and one copy.
struct tampon {
  HDC memoire = nullptr;
  HBITMAP image = nullptr;
  HGDIOBJ avant = nullptr;
  SIZE taille{};
};

void liberer(tampon& t) {
  if (t.memoire) {
    SelectObject(t.memoire, t.avant);
    DeleteDC(t.memoire);
  }
  if (t.image) DeleteObject(t.image);
  t = tampon{};
}

void dessiner(HWND h, HDC cible) {
  RECT zone;
  GetClientRect(h, &zone);
  if (zone.right <= 0 || zone.bottom <= 0) return;
  auto* t = reinterpret_cast<tampon*>(GetWindowLongPtrW(h, 0));
  if (!t) return;
  if (t->taille.cx != zone.right || t->taille.cy != zone.bottom) liberer(*t);
  if (!t->image) {
    // A DIB section: drawn by the system in memory, then copied to the screen in one go.
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = zone.right;
    bi.bmiHeader.biHeight = -zone.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    t->image = CreateDIBSection(cible, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    t->memoire = CreateCompatibleDC(cible);
    t->avant = SelectObject(t->memoire, t->image);
    t->taille = {zone.right, zone.bottom};
  }
  peindre(GetParent(h), GetDlgCtrlID(h), t->memoire, zone);
  BitBlt(cible, 0, 0, zone.right, zone.bottom, t->memoire, 0, 0, SRCCOPY);
}

LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_NCCREATE: SetWindowLongPtrW(h, 0, reinterpret_cast<LONG_PTR>(new tampon)); break;
    case WM_NCDESTROY: {
      auto* t = reinterpret_cast<tampon*>(GetWindowLongPtrW(h, 0));
      if (t) liberer(*t);
      delete t;
      SetWindowLongPtrW(h, 0, 0);
      break;
    }
    case WM_ERASEBKGND: return 1;  // the bitmap covers everything
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      dessiner(h, dc);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_PRINTCLIENT: dessiner(h, reinterpret_cast<HDC>(w)); return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

}  // namespace

void peindre_maintenant(HWND h) {
  HDC dc = GetDC(h);
  if (!dc) return;
  dessiner(h, dc);
  ReleaseDC(h, dc);
}

void enregistrer_classe_dessin(HINSTANCE instance, peintre p) {
  peindre = p;
  WNDCLASSW c{};
  c.lpfnWndProc = procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.lpszClassName = classe_dessin;
  c.cbWndExtra = sizeof(LONG_PTR);
  RegisterClassW(&c);
}

}  // namespace panneau
