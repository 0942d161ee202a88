#pragma once
// What the tools read through the DLL: the texts once, the channels at every
// sample, and what the outputs' devices show.
#include <cstdint>
#include <string>

#include "liaison.h"

namespace commun {

inline constexpr int nombre_ea = 7, nombre_eb = 10, nombre_sb = 4;
inline constexpr int canal_chapeau = 6;
// Binary output slots 4 to 8: stored values only, read back beside the devices.
inline constexpr int premier_emplacement = 4, nombre_emplacements = 5;

struct noms {
  std::string titre, detail;  // UTF-8, converted from Windows-1252
  std::string ea[nombre_ea], eb[nombre_eb], sa, sb[nombre_sb];
};

// Every channel as the library returns it, as a host sees it.
struct releve {
  std::int32_t ea[nombre_ea];
  double ead[nombre_ea];
  std::int32_t eb[nombre_eb];
  double rsad;       // the analog output's real form
  std::int32_t rsa;  // and its integer form, stored apart
  std::int32_t rsb[nombre_sb];
  std::int32_t emplacements[nombre_emplacements];  // binary output slots 4 to 8
  bool operator==(const releve&) const = default;  // a front end redraws only what changed
};

noms lire_noms(const dll& d);
releve lire(const dll& d);

// What a binary output's device shows: a lock-key indicator lit or not, the
// tray open or closed, or unknown where the device cannot be asked (a real
// CD tray).
enum class etat_appareil : unsigned char { inconnu, actif, inactif };

struct appareils {
  etat_appareil sorties[nombre_sb] = {};  // per binary output 0 to 3
  bool operator==(const appareils&) const = default;
};

inline etat_appareil etat_de(bool actif) { return actif ? etat_appareil::actif : etat_appareil::inactif; }

// The real keyboard's lock states; the real tray is unknown.
appareils appareils_systeme();

// The hat's field (hundredths of a degree, 65535 centred) from the library's real reading.
double champ_chapeau(double ead);

}  // namespace commun
