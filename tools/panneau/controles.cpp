/*
 * Creates the main window's children by walking the controles table, each row's genre giving the
 * window class and styles. Every child starts with an empty rectangle at the origin, so nothing
 * can be seen of it until it is given a place.
 */
#include "controles.h"

#include <commctrl.h>

namespace panneau {

namespace {

struct classe_style {
  const wchar_t* classe;
  DWORD style, etendu;
};

classe_style style_de(genre g) {
  // SS_NOPREFIX shows an ampersand in a text as it is, instead of underlining the next letter.
  constexpr DWORD statique = WS_CHILD | WS_VISIBLE | SS_NOPREFIX;
  switch (g) {
    case genre::texte:
    case genre::gras: return {WC_STATICW, statique | SS_LEFT | SS_ENDELLIPSIS, 0};
    // Wrapped over the rows the layout gives it, long words too.
    case genre::attenue: return {WC_STATICW, statique | SS_LEFT | SS_EDITCONTROL, 0};
    case genre::chemin: return {WC_STATICW, statique | SS_LEFT | SS_PATHELLIPSIS, 0};
    case genre::nombre: return {WC_STATICW, statique | SS_RIGHT, 0};
    // Spelled out without SS_NOPREFIX so that the ampersand marks an access key. Dialog keyboard
    // handling passes that key on to the next control, hence each label's row just before its
    // field's in the table.
    case genre::etiquette: return {WC_STATICW, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_ENDELLIPSIS, 0};
    // Drawn by the parent in the warning colours, wrapped; still a static text to a screen reader.
    case genre::avis: return {WC_STATICW, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0};
    case genre::case_a_cocher: return {WC_BUTTONW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case genre::bascule: return {WC_BUTTONW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0};
    case genre::bouton: return {WC_BUTTONW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0};
    case genre::saisie: return {WC_EDITW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case genre::liste: return {WC_COMBOBOXW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case genre::table:
      return {WC_LISTVIEWW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER,
              WS_EX_CLIENTEDGE};
    case genre::appels:
      return {WC_EDITW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
              WS_EX_CLIENTEDGE};
    // This class must be registered by enregistrer_classe_dessin beforehand, or the creation
    // fails.
    case genre::dessin: return {classe_dessin, WS_CHILD | WS_VISIBLE, 0};
    case genre::etat: return {STATUSCLASSNAMEW, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0};
  }
  return {WC_STATICW, statique, 0};
}

}  // namespace

void creer_controles(HWND parent, HINSTANCE instance) {
  // Creation order sets the tab order, so moving a row of the table moves its control for keyboard
  // users.
  for (const controle& c : controles) {
    const classe_style s = style_de(c.g);
    // A row with n above 1 makes a series: id_bascule, 210, with four outputs gives 210 to 213.
    // The series must end before the next identifier in use.
    for (int k = 0; k < c.n; ++k)
      CreateWindowExW(s.etendu, s.classe, c.texte, s.style, 0, 0, 0, 0, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id + k)), instance, nullptr);
  }
}

}  // namespace panneau
