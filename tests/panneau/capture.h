#pragma once
// What the screen shows of a window: saved as a PNG, or read pixel by pixel.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace essai {

struct image {
  int largeur = 0, hauteur = 0;
  std::vector<std::uint8_t> rvb;  // rows from the top, three bytes a pixel
  COLORREF pixel(int x, int y) const;
};

// The screen's pixels under a window (frame included), or a client rectangle of a control.
image capturer(HWND h);
image capturer_client(HWND h);
bool enregistrer_png(const image& i, const std::string& chemin);

}  // namespace essai
