#pragma once
// What one call of a write did, as a host could see it afterwards: its result,
// every stored output read back through the native exports, and every call the
// DLL made to the virtual keyboard and disc tray. Two calls that must act alike
// compare equal field by field.
#include <cstdio>
#include <ostream>
#include <string>

#include "hote.h"
#include "peripheriques.h"

namespace banc {

struct effets {
  std::uint32_t eax = 0;
  std::uint64_t reel_bits = 0;
  std::int32_t rsa = 0;
  std::uint64_t rsad = 0;
  std::int32_t rsb[9] = {};
  std::string clavier;  // the keyboard journal, one word per call
  std::string mci;      // the media commands, in order
  bool operator==(const effets&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const effets& e) {
  o << "{eax " << e.eax << ", real " << std::hex << e.reel_bits << std::dec << ", rsa " << e.rsa << ", rsad "
    << std::hex << e.rsad << std::dec << ", rsb";
  for (std::int32_t s : e.rsb) o << ' ' << s;
  return o << ", keyboard [" << e.clavier << "], mci [" << e.mci << "]}";
}

// The three lock keys' bytes of a keyboard state table.
inline std::string verrous(const std::array<BYTE, 256>& table) {
  char m[32];
  std::snprintf(m, sizeof m, "%02X/%02X/%02X", table[VK_CAPITAL], table[VK_NUMLOCK], table[VK_SCROLL]);
  return m;
}

// A known state before each write: outputs hold values no test writes, the
// lock keys are off, on, and on while held down, the journals are empty.
inline void remettre(const bibliotheque& dll) {
  dll("sa", {i(0), i(11)});
  dll("sad", {i(0), d(11.0)});
  for (int canal = 0; canal < 8; ++canal) dll("sb", {i(canal), i(20 + canal)});
  virtuel::clavier.table = {};
  virtuel::clavier.table[VK_NUMLOCK] = 0x01;
  virtuel::clavier.table[VK_SCROLL] = 0x81;
  virtuel::clavier.journal.clear();
  virtuel::mci.journal.clear();
}

inline effets relever(const bibliotheque& dll, const valeur& v) {
  effets e;
  e.eax = v.eax();
  e.reel_bits = v.reel_bits;
  for (const virtuel::appel_clavier& a : virtuel::clavier.journal) {
    char m[64];
    switch (a.genre) {
      case virtuel::appel_clavier::lire_table: std::snprintf(m, sizeof m, "get "); break;
      case virtuel::appel_clavier::ecrire_table: std::snprintf(m, sizeof m, "set:%s ", verrous(a.table).c_str()); break;
      case virtuel::appel_clavier::balayage: std::snprintf(m, sizeof m, "map:%X,%u ", a.code, a.type); break;
      case virtuel::appel_clavier::frappe:
        std::snprintf(m, sizeof m, "key:%X,%X,%lX,%lX ", a.vk, a.scan, static_cast<unsigned long>(a.drapeaux),
                      static_cast<unsigned long>(a.extra));
        break;
    }
    e.clavier += m;
  }
  e.clavier += "locks:" + verrous(virtuel::clavier.table);
  for (const virtuel::commande_mci& c : virtuel::mci.journal) e.mci += c.texte + ";";
  e.rsa = dll("rsa", {i(0)}).entier();
  e.rsad = dll("rsad", {i(0)}).reel_bits;
  for (int canal = 0; canal < 9; ++canal) e.rsb[canal] = dll("rsb", {i(canal)}).entier();
  return e;
}

}  // namespace banc
