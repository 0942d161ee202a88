#pragma once
// The channel core: one native operation per channel kind. Channel numbers are
// tested as unsigned (analog output: equality with 0), so negatives are out of range.
#include <atomic>
#include <cstdint>

#include "reel.h"

namespace noyau {

// Analog inputs: joystick 1 axes and hat, read afresh on every call.
std::int32_t ea(std::int32_t canal);
reel ead(std::int32_t canal);
const char* nea(std::int32_t canal);

// Binary inputs: the first ten buttons of joystick 1.
std::int32_t eb(std::int32_t canal);
const char* neb(std::int32_t canal);

// Analog output: two independent stores, valsa and valsad.
std::int32_t sa(std::int32_t canal, std::int32_t valeur);
std::int32_t rsa(std::int32_t canal);
reel sad(std::int32_t canal, reel valeur);
reel rsad(std::int32_t canal);

// The same two results as the place where the real lies, so that the exports
// hand it to the host straight from memory instead of rebuilding it: either a
// place nobody else writes (`fixe`: sad's own argument, the sentinel's
// constant) or valsad (`partage`), which other threads may write and which is
// read in one 8-byte access. Exactly one of the two is set.
struct lieu_reel {
  const reel_memoire* fixe;
  const std::atomic<std::uint64_t>* partage;
};
lieu_reel lieu_sad(std::int32_t canal, const reel_memoire* valeur);
lieu_reel lieu_rsad(std::int32_t canal);
const char* nsa(std::int32_t canal);

// Binary outputs: lock-key indicators and the disc tray, remembered in valsb.
std::int32_t sb(std::int32_t canal, std::int32_t valeur);
std::int32_t rsb(std::int32_t canal);
const char* nsb(std::int32_t canal);

// Device drivers used by sb.
void sbclavier(std::uint8_t touche, std::uint8_t voulu);
void sbcd(std::uint8_t voulu);

// Identification texts.
const char* titre();
const char* detail();

// Platform identifier, fixed once at process attach (2 selects the NT way).
void fixer_plateforme();

// The empty name text shared by every channel that does not exist.
inline constexpr char texte_vide[] = "";

}  // namespace noyau
