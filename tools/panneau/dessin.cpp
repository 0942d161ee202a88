/*
 * Implements the window class of the drawn controls, which paint without flicker. Each window owns
 * a tampon, made at WM_NCCREATE, stored in its extra bytes and freed at WM_NCDESTROY. On a paint
 * message the shared peindre function draws into that bitmap, and the finished picture is copied
 * to the target.
 */
#include "dessin.h"

#include "controles.h"

namespace panneau {
namespace {

// One function serves all windows of the class; it must be set before the first of them paints.
peintre peindre = nullptr;

// The memory bitmap of one control, kept while its size stays.
struct tampon {
  HBITMAP image = nullptr;
  SIZE taille{};
};

void dessiner(HWND h, HDC cible) {
  RECT zone;
  GetClientRect(h, &zone);
  if (zone.right <= 0 || zone.bottom <= 0) return;
  auto* t = reinterpret_cast<tampon*>(GetWindowLongPtrW(h, 0));
  HDC memoire = CreateCompatibleDC(cible);
  // The bitmap is thrown away only when the size changes, so ordinary repaints allocate none.
  if (t && (t->taille.cx != zone.right || t->taille.cy != zone.bottom)) {
    DeleteObject(t->image);
    t->image = nullptr;
  }
  if (t && !t->image) {
    // A DIB section: drawn by the system in memory, then copied to the screen in one go.
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = zone.right;
    // A negative height puts the first row at the top.
    bi.bmiHeader.biHeight = -zone.bottom;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    t->image = CreateDIBSection(cible, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    t->taille = {zone.right, zone.bottom};
  }
  HGDIOBJ avant = SelectObject(memoire, t->image);
  peindre(GetParent(h), GetDlgCtrlID(h), memoire, zone);
  BitBlt(cible, 0, 0, zone.right, zone.bottom, memoire, 0, 0, SRCCOPY);
  // The bitmap has to leave the context, because one that is still selected cannot be deleted
  // later.
  SelectObject(memoire, avant);
  DeleteDC(memoire);
}

LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  switch (m) {
    case WM_NCCREATE: SetWindowLongPtrW(h, 0, reinterpret_cast<LONG_PTR>(new tampon)); break;
    case WM_NCDESTROY: {
      auto* t = reinterpret_cast<tampon*>(GetWindowLongPtrW(h, 0));
      if (t) DeleteObject(t->image);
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
    // Here the caller supplies the context in w, so there is no BeginPaint.
    case WM_PRINTCLIENT: dessiner(h, reinterpret_cast<HDC>(w)); return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

}  // namespace

void enregistrer_classe_dessin(HINSTANCE instance, peintre p) {
  peindre = p;
  WNDCLASSW c{};
  c.lpfnWndProc = procedure;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.lpszClassName = classe_dessin;
  // Reserves the slot at offset 0 that holds the tampon pointer.
  c.cbWndExtra = sizeof(LONG_PTR);
  RegisterClassW(&c);
}

}  // namespace panneau
