#pragma once
// Where every child window goes for a client size and a DPI: plain arithmetic,
// so that the layout is checked without a window. The panel stays readable
// from a 640x480 window upward; more room goes to the chart and the call list.
#include <windows.h>

#include <map>
#include <vector>

namespace panneau {

struct mesures {
  UINT dpi = 96;
  int ligne = 15;   // a line of text in the message font
  int car = 7;      // the font's average character width
  int etat = 22;    // the status bar's height
  int table = 44;   // the slots' table: its header and one row
  int valeur = 80;  // the widest reading, "255.99609375", and the widest extreme, "255.99"
  int extreme = 40;
  std::map<int, int> largeurs;  // the natural width of labelled controls, by identifier
};

struct options_disposition {
  bool banniere = false;  // a banner row under the joystick line
  bool appels = false;    // the simulated devices' call list
};

struct place {
  int id;
  RECT r;
  bool visible = true;
};

std::vector<place> disposer(SIZE client, const mesures& m, const options_disposition& o);

// The smallest client area the layout is made for: a 640x480 window at this DPI.
SIZE client_minimal(const mesures& m);

}  // namespace panneau
