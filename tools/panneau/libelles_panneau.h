#pragma once
// The panel's own wording: what each control says for a publication, as pure
// formatting (UTF-8), so that what a user and a screen reader get is checked
// on its own. The words and numbers are the engine's, as the monitor shows them.
#include <windows.h>

#include <string>

#include "moteur.h"

namespace panneau {

// A name for a control label: '&' doubled, so that it shows as itself.
std::string sans_mnemonique(const std::string& nom);
// A binary output's toggle: its number as the mnemonic, then its name.
std::string texte_bascule(const commun::noms& n, int canal);

// An analog input's reading; the lowest or highest seen, in the short form ("" before any).
std::string valeur(const commun::echantillon& e, int canal);
std::string extreme(const commun::extremes& x, int canal, bool haut);
// What the bar and the lamps say to a screen reader.
std::string nom_barre(const commun::noms& n, const commun::echantillon& e, int canal);
std::string nom_voyant(const commun::noms& n, const commun::echantillon& e, int bouton);
std::string nom_croix(const commun::echantillon& e);
std::string chapeau(const commun::echantillon& e);

// A binary output's readback and what its device shows: "1 (indicator on)", "0 (tray closed)".
std::string relu(const commun::echantillon& e, int canal);
// The analog output's two stored forms: "real 2.5, integer 2".
std::string relu_analogique(const commun::echantillon& e);

// The joystick line and the banner (empty: no banner).
std::string ligne_manette(const commun::publication& p);
std::string banniere(const commun::publication& p, bool simulation_choisie, std::optional<double> instant);

// A log name that no earlier log has: gameport-YYYYMMDD-HHMMSS.csv in the folder.
std::string nom_journal(const std::string& dossier, const SYSTEMTIME& t);

// The status bar's parts while a log runs (or after): file, achieved rate,
// samples, elapsed time, missed times; or what it waits for.
inline constexpr int parties_etat = 5;
struct etat_barre {
  std::string parties[parties_etat];
};
etat_barre barre_etat(const commun::etat_run& r, double maintenant, const std::string& dernier);
// A run that ended, in short for the status bar: "wrote 52 samples in 5.2 s, ended by Stop log".
std::string resume_journal(const commun::etat_run& r);

}  // namespace panneau
