#pragma once
// What the drawn controls show, each from plain data: a bar per analog input,
// a lamp per button, the chart, the X/Y crosshair and the hat's compass.
// System colours only, from the palette; sizes in pixels at the window's DPI.
#include <windows.h>

#include <deque>

#include "couleurs.h"
#include "historique.h"

namespace panneau {

enum class lecture { normale, absente, muette };  // read; an axis the device lacks; no joystick answers

struct barre {
  double valeur = 0;      // 0 to 256
  bool extremes = false;  // min and max known
  double min = 0, max = 0;
  lecture l = lecture::normale;
  int serie = 0;        // the chart's colour for this input
  bool cochee = false;  // charted: the bar takes the series colour
  bool operator==(const barre&) const = default;
};

struct voyant {
  int numero = 0;
  bool allume = false, present = true;
  bool operator==(const voyant&) const = default;
};

struct courbes {
  const std::deque<commun::point>* points = nullptr;
  double maintenant = 0, duree = 10;  // the chart shows the last duree seconds
  bool cochees[commun::nombre_ea] = {};
};

struct croix {
  const std::deque<commun::point>* points = nullptr;
  double maintenant = 0, trainee = 2;  // the trail of the last seconds
  double x = 128, y = 128;
  lecture l = lecture::normale;
  bool extremes = false;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

struct boussole {
  lecture l = lecture::normale;
  bool centre = true;
  double degres = 0;
  bool operator==(const boussole&) const = default;
};

struct contexte_dessin {
  const palette& p;
  UINT dpi;
  HFONT police;
};

void dessiner(HDC dc, RECT r, const barre& b, const contexte_dessin& c);
void dessiner(HDC dc, RECT r, const voyant& v, const contexte_dessin& c);
void dessiner(HDC dc, RECT r, const courbes& g, const contexte_dessin& c);
void dessiner(HDC dc, RECT r, const croix& x, const contexte_dessin& c);
void dessiner(HDC dc, RECT r, const boussole& b, const contexte_dessin& c);

// Whether a chart drawn now would look the same as one drawn at the last
// sample: every charted input flat over the whole span shown.
bool courbes_immobiles(const courbes& g);

}  // namespace panneau
