// The checked call on 32-bit x86: three conventions, reals returned in ST(0).
#include "appel_x86.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "appel.h"

namespace banc {
namespace {

// 80-bit register image: 64-bit significand with an explicit integer bit, then
// sign and 15-bit exponent. Converted with integers only, so that nothing here
// quiets a NaN or rounds.
bool depuis_etendu(const std::uint8_t st[10], int bits_fraction, int biais, int bits_exposant,
                   std::uint64_t& resultat) {
  std::uint64_t m;
  std::memcpy(&m, st, 8);
  const unsigned se = st[8] | (st[9] << 8);
  const std::uint64_t signe = se >> 15;
  const int e = static_cast<int>(se & 0x7FFF);
  const std::uint64_t tout_un = (1ull << bits_exposant) - 1;
  const int perte = 63 - bits_fraction;
  const std::uint64_t masque = (1ull << bits_fraction) - 1;
  const std::uint64_t haut = signe << (bits_fraction + bits_exposant);
  if (e == 0x7FFF) {
    if ((m >> 63) == 0) return false;  // pseudo-NaN or pseudo-infinity
    if (m & ((1ull << perte) - 1)) return false;
    resultat = haut | tout_un << bits_fraction | ((m >> perte) & masque);
    return true;
  }
  if (m == 0) {
    resultat = haut;
    return e == 0;
  }
  int exposant = e - 16383;
  while ((m >> 63) == 0) {  // unnormal or 80-bit denormal: normalize
    m <<= 1;
    --exposant;
  }
  if (e == 0) exposant += 1;
  const int minimum = 1 - biais;
  if (exposant > biais) return false;
  if (exposant >= minimum) {
    if (m & ((1ull << perte) - 1)) return false;
    resultat = haut | static_cast<std::uint64_t>(exposant + biais) << bits_fraction | ((m >> perte) & masque);
    return true;
  }
  const int decalage = perte + (minimum - exposant);
  if (decalage >= 64) return false;
  if (m & ((1ull << decalage) - 1)) return false;
  resultat = haut | (m >> decalage);
  return true;
}

int profondeur(const std::uint8_t fpu[108]) {
  const unsigned tags = fpu[8] | (fpu[9] << 8);
  int n = 0;
  for (int r = 0; r < 8; ++r)
    if (((tags >> (2 * r)) & 3) != 3) ++n;
  return n;
}

void placer(const entree& e, std::initializer_list<argument> args, cadre& c, std::vector<std::uint32_t>& pile) {
  std::uint32_t* registres[3] = {&c.eax, &c.edx, &c.ecx};
  int r = 0;
  auto mot = [&](const argument& a) {
    pile.push_back(static_cast<std::uint32_t>(a.bits));
    if (a.type == 'd') pile.push_back(static_cast<std::uint32_t>(a.bits >> 32));  // low half at the lower address
  };
  if (e.conv == convention::registre) {
    // Integers, texts and pointers in EAX, EDX, ECX; reals pushed in
    // declaration order, so the last declared lies next to the return address.
    std::vector<argument> reels;
    for (const argument& a : args) {
      if (a.type == 'd' || a.type == 'f')
        reels.push_back(a);
      else
        *registres[r++] = static_cast<std::uint32_t>(a.bits);
    }
    for (auto it = reels.rbegin(); it != reels.rend(); ++it) mot(*it);
  } else {
    for (const argument& a : args) mot(a);  // pushed last to first: the first lies next to the return address
  }
}

}  // namespace

bool vers_double(const std::uint8_t st[10], std::uint64_t& bits) { return depuis_etendu(st, 52, 1023, 11, bits); }

bool vers_float(const std::uint8_t st[10], std::uint32_t& bits) {
  std::uint64_t b = 0;
  if (!depuis_etendu(st, 23, 127, 8, b)) return false;
  bits = static_cast<std::uint32_t>(b);
  return true;
}

valeur appeler(const entree& e, const void* fonction, std::initializer_list<argument> args, int bourrage) {
  const char* nom = e.nom;
  valeur v;
  cadre c{};
  std::vector<std::uint32_t> pile;
  placer(e, args, c, pile);
  c.fonction = fonction;
  c.nombre = static_cast<std::uint32_t>(pile.size());
  c.pile = pile.data();
  c.bourrage = static_cast<std::uint32_t>(bourrage);
  const std::uint16_t cw = lire_cw();
  gp_executer(&c);

  v.retour = c.eax_sortie;
  v.fsw = c.fsw_apres;
  const int retire = static_cast<int>(c.esp_apres - c.esp_avant);
  EXPECT_EQ(retire, e.retire) << nom << ": bytes removed from the stack";
  EXPECT_EQ(c.ebx, canari_ebx) << nom << ": EBX not preserved";
  EXPECT_EQ(c.esi, canari_esi) << nom << ": ESI not preserved";
  EXPECT_EQ(c.edi, canari_edi) << nom << ": EDI not preserved";
  EXPECT_EQ(c.ebp, canari_ebp) << nom << ": EBP not preserved";
  const std::uint16_t cw_apres = static_cast<std::uint16_t>(c.fpu[0] | (c.fpu[1] << 8));
  EXPECT_EQ(cw_apres, cw) << nom << ": x87 control word changed";
  EXPECT_EQ(c.fsw_apres & 0x80, 0) << nom << ": an unmasked x87 exception is pending (status " << std::hex
                                   << c.fsw_apres << ")";
  const bool reel = e.resultat == 'd' || e.resultat == 'f';
  EXPECT_EQ(profondeur(c.fpu), reel ? 1 : 0) << nom << ": x87 stack depth after the call";
  if (reel && profondeur(c.fpu) == 1) {
    const std::uint8_t* st0 = c.fpu + 28;
    if (e.resultat == 'd') {
      EXPECT_TRUE(vers_double(st0, v.reel_bits)) << nom << ": ST(0) is not exactly a 64-bit real";
    } else {
      EXPECT_TRUE(vers_float(st0, v.simple_bits)) << nom << ": ST(0) is not exactly a 32-bit real";
    }
  }
  return v;
}

}  // namespace banc
