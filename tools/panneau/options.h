#pragma once
// The panel's command line: the acquisition options it shares with the
// monitor, and a log from launch.
#include <string>
#include <vector>

#include "ligne_commande.h"

namespace panneau {

enum class mode { fenetre, journal };  // the window alone; a log recorded from launch

struct reglages {
  mode m = mode::fenetre;
  commun::reglages_acquisition acq;
  bool aide = false, version = false;
};

struct lecture_options {
  reglages r;
  std::string erreur;  // not empty: the command line is wrong, and this says why
};

lecture_options lire_options(const std::vector<std::string>& arguments);

std::string texte_aide();

}  // namespace panneau
