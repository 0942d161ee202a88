#pragma once
// Where every child window goes for a client size and a DPI: plain arithmetic,
// so that the layout is checked without a window. client_minimal() is the
// smallest client in which every control gets the room its text needs and the
// pictures and the call list their smallest useful size; the window never
// becomes smaller. More room goes to the chart and the call list.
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
  int relu_sa = 300;            // the widest readback of the analog output
  int chapeau = 160;            // the widest text under the hat's compass
  int figures = 400;            // the status bar's figures while a log runs
  std::map<int, int> largeurs;  // the natural width of labelled controls, by identifier
};

struct options_disposition {
  int banniere = 0;     // the banner's rows of text; 0: no banner
  int avis = 1;         // the rows the notice's text takes at its width
  bool appels = false;  // the simulated devices' call list
  bool operator==(const options_disposition&) const = default;
};

struct place {
  int id;
  RECT r;
  bool visible = true;
};

std::vector<place> disposer(SIZE client, const mesures& m, const options_disposition& o);

// The widths the banner's and the notice's texts are wrapped to in a client
// of this size, for the window to count their rows.
struct largeurs_texte {
  int banniere, avis;
};
largeurs_texte largeurs_a_remplir(SIZE client, const mesures& m);

// The banner's inner margins: its text starts after a coloured edge.
struct marges_banniere {
  int gauche, droite, haut;
};
marges_banniere marges_de_banniere(UINT dpi);

// The notice's rows that are always laid out, and the most it gets (there is
// room for them at the smallest size).
inline constexpr int rangs_avis_gardes = 2, rangs_avis_max = 4;

// The smallest client the layout fits with these options; its width depends
// on the measures alone.
SIZE client_minimal(const mesures& m, const options_disposition& o);

}  // namespace panneau
