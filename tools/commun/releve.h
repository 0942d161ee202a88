#pragma once
// What the tools read through the DLL: the texts once, the channels at every sample.
#include <cstdint>
#include <optional>
#include <string>

#include "liaison.h"

namespace commun {

inline constexpr int nombre_ea = 7, nombre_eb = 10, nombre_sb = 4;
inline constexpr int canal_chapeau = 6;

struct noms {
  std::string titre, detail;  // UTF-8, converted from Windows-1252
  std::string ea[nombre_ea], eb[nombre_eb], sa, sb[nombre_sb];
};

struct releve {
  std::int32_t ea[nombre_ea];
  double ead[nombre_ea];
  std::int32_t eb[nombre_eb];
  double rsad;       // the analog output's real form
  std::int32_t rsa;  // and its integer form, stored apart
  std::int32_t rsb[nombre_sb];
  bool operator==(const releve&) const = default;  // a front end redraws only what changed
};

noms lire_noms(const dll& d);
releve lire(const dll& d);

// What the binary outputs drive, as the devices show it; empty where the
// device cannot be asked (a real CD tray).
struct appareils {
  std::optional<bool> voyants[3];  // Caps Lock, Num Lock, Scroll Lock lit
  std::optional<bool> tiroir;      // the tray open
  bool operator==(const appareils&) const = default;
};

// The real keyboard's lock states.
appareils appareils_systeme();

// The hat's field (hundredths of a degree, 65535 centred) from the library's real reading.
double champ_chapeau(double ead);
bool chapeau_centre(double ead);
// The hat in words: "centred", "45.00 deg (NE)" or "out of range".
std::string chapeau(double ead);

}  // namespace commun
