#pragma once
// The panel's child windows: their identifiers, and the table they are made from.
#include <windows.h>

#include "releve.h"

namespace panneau {

enum id : int {
  id_titre = 100,
  id_detail,
  id_dll,
  id_manette,
  id_simuler,
  id_brancher,
  id_banniere,
  id_entrees_titre,
  id_colonne_valeur,
  id_colonne_min,
  id_colonne_max,
  id_remettre,
  id_courbe = 120,  // + analog input: the tick box that charts it, labelled by its name
  id_barre = 130,   // + analog input: its bar
  id_valeur = 140,  // + analog input: its reading
  id_min = 150,     // + analog input
  id_max = 160,     // + analog input
  id_boutons_titre = 170,
  id_voyant = 180,  // + button: its lamp
  id_graphique = 200,
  id_croix,
  id_boussole,
  id_chapeau,
  id_bascule = 210,  // + binary output 0 to 3: its toggle
  id_relu = 220,     // + binary output 0 to 3: its readback
  id_sa_nom = 230,
  id_sa_saisie,
  id_sa_ecrire,
  id_sa_relu,
  id_avis,
  id_emplacements = 240,
  id_appels_titre,
  id_appels,
  id_emplacements_titre,
  id_journal_etiquette = 250,
  id_journal_fichier,
  id_journal_parcourir,
  id_frequence_etiquette,
  id_frequence,
  id_existant_etiquette,
  id_existant,
  id_point_virgule,
  id_bom,
  id_debut_etiquette,
  id_debut,
  id_fin_etiquette,
  id_fin,
  id_avant_etiquette,
  id_avant,
  id_demarrer,
  id_arreter,
  id_etat = 270,  // the status bar
};

using commun::nombre_emplacements, commun::premier_emplacement;  // binary output slots 4 to 8

// The log's settings, fixed while it runs.
inline constexpr int ids_reglages_journal[] = {
    id_journal_fichier, id_journal_parcourir, id_frequence, id_existant, id_point_virgule, id_bom, id_debut, id_fin,
    id_avant,           id_demarrer};

// The window classes of the drawn controls.
inline constexpr const wchar_t* classe_dessin = L"GameportPanelDrawing";

// How a control looks and what it is made of.
enum class genre {
  texte,
  gras,
  attenue,  // the notice of what was done, wrapped
  chemin,
  nombre,
  etiquette,
  avis,  // the banner
  case_a_cocher,
  bascule,
  bouton,
  saisie,
  liste,
  table,
  appels,
  dessin,
  etat
};

struct controle {
  int id;
  genre g;
  const wchar_t* texte;  // the label; those named by the library get their name later
  int n = 1;             // how many, with consecutive identifiers
};

// Every control, in tab order.
inline constexpr controle controles[] = {
    {id_titre, genre::gras, L""},
    {id_detail, genre::texte, L""},
    {id_dll, genre::chemin, L""},
    {id_manette, genre::texte, L""},
    {id_simuler, genre::case_a_cocher, L"Si&mulated joystick"},
    {id_brancher, genre::bouton, L"Un&plug"},
    {id_banniere, genre::avis, L""},
    {id_entrees_titre, genre::gras, L"Analog inputs (tick to chart)"},
    {id_colonne_valeur, genre::nombre, L"value"},
    {id_colonne_min, genre::nombre, L"min"},
    {id_colonne_max, genre::nombre, L"max"},
    {id_courbe, genre::case_a_cocher, L"", commun::nombre_ea},
    {id_barre, genre::dessin, L"", commun::nombre_ea},
    {id_valeur, genre::nombre, L"", commun::nombre_ea},
    {id_min, genre::nombre, L"", commun::nombre_ea},
    {id_max, genre::nombre, L"", commun::nombre_ea},
    {id_remettre, genre::bouton, L"&Reset min/max"},
    {id_boutons_titre, genre::gras, L"Buttons"},
    {id_voyant, genre::dessin, L"", commun::nombre_eb},
    {id_graphique, genre::dessin, L""},
    {id_croix, genre::dessin, L""},
    {id_boussole, genre::dessin, L""},
    {id_chapeau, genre::texte, L""},
    {id_bascule, genre::bascule, L"", commun::nombre_sb},
    {id_relu, genre::texte, L"", commun::nombre_sb},
    {id_sa_nom, genre::etiquette, L""},
    {id_sa_saisie, genre::saisie, L""},
    {id_sa_ecrire, genre::bouton, L"S&et"},
    {id_sa_relu, genre::texte, L""},
    {id_avis, genre::attenue, L""},
    {id_emplacements_titre, genre::gras, L"Binary output slots 4 to 8"},
    {id_emplacements, genre::table, L"Binary output slots 4 to 8"},
    {id_appels_titre, genre::gras, L"Calls to the simulated devices:"},
    {id_appels, genre::appels, L""},
    {id_journal_etiquette, genre::etiquette, L"Log &file:"},
    {id_journal_fichier, genre::saisie, L""},
    {id_journal_parcourir, genre::bouton, L"&Browse..."},
    {id_frequence_etiquette, genre::etiquette, L"R&ate:"},
    {id_frequence, genre::liste, L""},
    {id_existant_etiquette, genre::etiquette, L"If it e&xists:"},
    {id_existant, genre::liste, L""},
    {id_point_virgule, genre::case_a_cocher, L"&; and decimal commas"},
    {id_bom, genre::case_a_cocher, L"B&OM"},
    {id_debut_etiquette, genre::etiquette, L"Start &when:"},
    {id_debut, genre::saisie, L""},
    {id_fin_etiquette, genre::etiquette, L"Stop whe&n:"},
    {id_fin, genre::saisie, L""},
    {id_avant_etiquette, genre::etiquette, L"Pretri&gger (s):"},
    {id_avant, genre::saisie, L""},
    {id_demarrer, genre::bouton, L"&Start log"},
    {id_arreter, genre::bouton, L"S&top log"},
    {id_etat, genre::etat, L""},
};

// Makes every child of the main window; the fonts are set by the caller.
void creer_controles(HWND parent, HINSTANCE instance);

}  // namespace panneau
