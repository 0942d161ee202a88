/*
 * Copies a rectangle of the screen into an RGB image and saves such an image as a PNG. Both
 * capture functions turn a window into screen coordinates and share one reader, so anything lying
 * over the window is in the picture too. The PNG is built in memory first, then written in one
 * call.
 */
#include "capture.h"

#include "fenetres.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace essai {
namespace {

image lire_ecran(RECT r) {
  image i;
  i.largeur = r.right - r.left;
  i.hauteur = r.bottom - r.top;
  if (i.largeur <= 0 || i.hauteur <= 0) return {};
  HDC ecran = GetDC(nullptr);
  HDC memoire = CreateCompatibleDC(ecran);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = i.largeur;
  bi.bmiHeader.biHeight = -i.hauteur;  // top-down
  bi.bmiHeader.biPlanes = 1;
  // With 32 bits a pixel the rows have no padding, so pixel p is simply at byte 4 * p.
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(ecran, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ avant = SelectObject(memoire, b);
  BitBlt(memoire, 0, 0, i.largeur, i.hauteur, ecran, r.left, r.top, SRCCOPY);
  // GDI may still hold the copy in its batch; it must be done before the bits are read directly.
  GdiFlush();
  const auto* bgra = static_cast<const std::uint8_t*>(bits);
  i.rvb.resize(static_cast<std::size_t>(i.largeur) * i.hauteur * 3);
  for (std::size_t p = 0; p < static_cast<std::size_t>(i.largeur) * i.hauteur; ++p) {
    i.rvb[3 * p] = bgra[4 * p + 2];
    i.rvb[3 * p + 1] = bgra[4 * p + 1];
    i.rvb[3 * p + 2] = bgra[4 * p];
  }
  // The bitmap must leave the context before it can be deleted.
  SelectObject(memoire, avant);
  DeleteObject(b);
  DeleteDC(memoire);
  ReleaseDC(nullptr, ecran);
  return i;
}

void ajouter(void* contexte, void* donnees, int taille) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(contexte);
  const auto* o = static_cast<const std::uint8_t*>(donnees);
  v->insert(v->end(), o, o + taille);
}

}  // namespace

COLORREF image::pixel(int x, int y) const {
  // x and y must lie inside the image. In one 10 pixels wide, (2, 1) starts at byte 3 * (1 * 10 +
  // 2) = 36.
  const std::size_t p = 3 * (static_cast<std::size_t>(y) * largeur + x);
  return RGB(rvb[p], rvb[p + 1], rvb[p + 2]);
}

image capturer(HWND h) {
  RECT r;
  GetWindowRect(h, &r);
  return lire_ecran(r);
}

image capturer_client(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  // The RECT is passed as two points; the null target means screen coordinates.
  MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return lire_ecran(r);
}

bool enregistrer_png(const image& i, const std::string& chemin) {
  if (i.rvb.empty()) return false;
  std::vector<std::uint8_t> png;
  stbi_write_png_compression_level = 9;
  if (!stbi_write_png_to_func(ajouter, &png, i.largeur, i.hauteur, 3, i.rvb.data(), i.largeur * 3)) return false;
  HANDLE f = CreateFileW(chemin_windows(chemin).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  const BOOL ok = WriteFile(f, png.data(), static_cast<DWORD>(png.size()), &n, nullptr);
  CloseHandle(f);
  return ok && n == png.size();
}

}  // namespace essai
