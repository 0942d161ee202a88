#pragma once
// What the monitor reads through the DLL: the texts once, the channels at every sample.
#include <cstdint>
#include <string>

#include "liaison.h"

namespace moniteur {

inline constexpr int nombre_ea = 7, nombre_eb = 10, nombre_sb = 4;

struct noms {
  std::string titre, detail;
  std::string ea[nombre_ea], eb[nombre_eb], sa, sb[nombre_sb];
};

struct releve {
  std::int32_t ea[nombre_ea];
  double ead[nombre_ea];
  std::int32_t eb[nombre_eb];
  double rsad;         // the analog output's real form
  std::int32_t rsa;    // and its integer form, stored apart
  std::int32_t rsb[nombre_sb];
};

noms lire_noms(const dll& d);
releve lire(const dll& d);

}  // namespace moniteur
