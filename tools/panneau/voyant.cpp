// A button's lamp: a disc with the button's number, filled while pressed.
#include <string>

#include "dessins.h"
#include "pinceaux.h"
#include "plateforme.h"

namespace panneau {

// Centres the largest disc that leaves a pixel of margin: in a 20 by 30 box the diameter is 18, at
// offset 1, 6. An absent button gets a dotted, dimmed outline.
void dessiner(HDC dc, RECT r, const voyant& v, const contexte_dessin& c) {
  const palette& p = c.p;
  remplir(dc, r, p.face);
  const int d = std::min(r.right - r.left, r.bottom - r.top) - 2;
  if (d <= 0) return;
  const int x = (r.left + r.right - d) / 2, y = (r.top + r.bottom - d) / 2;
  const int e = std::max(1, mise_a_l_echelle(1, c.dpi));
  const COLORREF bord = v.present ? p.texte_face : p.attenue;
  selection s(dc, stylo(bord, e, v.present ? PS_SOLID : PS_DOT));
  selection b(dc, CreateSolidBrush(v.allume ? p.surligne : p.fond));
  Ellipse(dc, x, y, x + d, y + d);
  // The font belongs to the context, so it is deselected but not deleted, unlike the pen and
  // brush.
  selection police(dc, c.police, false);
  const RECT disque{x, y, x + d, y + d};
  ecrire(dc, disque, std::to_wstring(v.numero),
         v.allume    ? p.texte_surligne
         : v.present ? p.texte
                     : p.attenue,
         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace panneau
