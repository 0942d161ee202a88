// The simulated devices' call log: the last calls the DLL made, numbered.
#include "simulation.h"
#include "simulation_etat.h"

namespace simulation {
namespace {

std::deque<std::string> appels;
std::uint64_t numero = 0;

constexpr std::size_t appels_gardes = 32;

}  // namespace

void etat_interne::noter(std::string texte) {
  appels.push_back("#" + std::to_string(++numero) + " " + std::move(texte));
  if (appels.size() > appels_gardes) appels.pop_front();
}

const std::deque<std::string>& journal() { return appels; }
std::uint64_t nombre_appels() { return numero; }

}  // namespace simulation
