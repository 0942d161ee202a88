/*
 * Reads the panel's command line into lecture_options and words its help. The options come from
 * commun's shared tables, set up here for the panel's two modes, and commun::lire_commande does
 * the parsing.
 */
#include "options.h"

namespace panneau {
namespace {

// Each mode's bit sits at its enum position: fenetre gives 1, journal 2, so tous is 3. A new mode
// has to be added to tous as well.
constexpr unsigned bit(mode m) { return 1u << static_cast<unsigned>(m); }
constexpr unsigned tous = bit(mode::fenetre) | bit(mode::journal);

std::vector<commun::option_ligne> table(reglages& r) {
  const commun::modes_acquisition m{
      tous, bit(mode::journal), bit(mode::journal), static_cast<int>(mode::journal), "--log", "--log"};
  std::vector<commun::option_ligne> t = commun::options_aide(r.aide, r.version);
  for (commun::option_ligne& o : commun::options_acquisition(r.acq, m)) t.push_back(std::move(o));
  return t;
}

}  // namespace

std::string texte_aide() {
  // The default rate of 10 is written by hand and must match the one wWinMain passes to
  // commun::demande.
  return "Usage: gameport-panel [options]\n"
         "\n"
         "Shows gameport.dll at work in a window: its texts, the analog inputs with bars\n"
         "and a chart, the buttons as lamps, the outputs as toggles, and a CSV log.\n"
         "The panel starts with the real joystick; the simulated one is a tick away.\n"
         "With --log it records from launch, in the monitor's format, and closes when\n"
         "the log ends by its duration or its stop condition.\n"
         "\n" +
         commun::aide_acquisition("default: the gameport.dll beside\nthe panel, of its own architecture",
                                  "Off by default.") +
         "  --rate HZ            samples per second for --log (default 10), at most 1000\n"
         "  --duration SECONDS   how long --log runs from its start (default: until Stop\n"
         "                       log or the window closes)\n"
         "  --version            the panel's version\n"
         "  -h, --help           this text\n" +
         commun::aide_pied(commun::outil::panneau);
}

lecture_options lire_options(const std::vector<std::string>& arguments) {
  lecture_options l;
  // Set before parsing, so that it is only the starting choice.
  l.r.acq.simulation = commun::choix_manette::reelle;
  const std::vector<commun::option_ligne> t = table(l.r);
  const commun::lecture_ligne lu =
      commun::lire_commande(t, arguments, static_cast<int>(mode::fenetre), l.r.acq, l.r.aide, l.r.version);
  l.erreur = lu.erreur;
  // The mode travels through commun as a plain int. It is filled in even after an error, so
  // callers test erreur first.
  l.r.m = static_cast<mode>(lu.mode);
  return l;
}

}  // namespace panneau
