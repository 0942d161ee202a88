// Thousands of loads and unloads, each under one of several host floating-point
// settings: loading, calling and unloading leave the x87 control word and
// MXCSR exactly as the host set them, and every load answers as the first load
// under the same settings did (rounding-dependent results included).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "directs.h"
#include "hote.h"
#include "reglages_fp.h"
#include "partages.h"

namespace {

using namespace banc;
using namespace directs;

constexpr int cycles = 2000;

// Both units are set; the third setting rounds toward zero on the unit that
// governs the DLL's conversions.
constexpr reglage reglages[] = {
    {"default", cw_defaut, 0x1F80},
    {"a Pascal host", cw_pascal, 0x1900},
    {"24-bit precision, toward zero, flush-to-zero and denormals-are-zero", cw_24_bits_zero, 0x7F80 | 0x8040},
    {"round down, flush-to-zero", cw_arrondi_bas, 0x3F80 | 0x8000},
    {"round up, every SSE exception but precision unmasked", cw_arrondi_haut, 0x5000},
};

std::uint64_t b64(const double* p) {
  std::uint64_t b;
  std::memcpy(&b, p, sizeof b);
  return b;
}
std::uint32_t b32(const float* p) {
  std::uint32_t b;
  std::memcpy(&b, p, sizeof b);
  return b;
}

// What one load answers, in a form that compares exactly: number texts,
// pointed-to bits, name texts, and the channels that reals and texts select
// under the thread's rounding mode. Reals returned in ST(0) are taken through
// the pointer and text forms, so no x87 store of the test's own intervenes.
std::string empreinte(HMODULE m) {
  std::string e;
  auto ajouter = [&](const void* octets, std::size_t n) { e.append(static_cast<const char*>(octets), n); };
  auto texte = [&](const char* t) {
    e += t != nullptr ? t : "(null)";
    e += '|';
  };
  auto stdsadstr = prendre<stdcall_<const char*, const char*, const char*>>(m, "stdsadstr");
  auto ceadstr = prendre<cdecl_<const char*, const char*>>(m, "ceadstr");
  auto cneadstr = prendre<cdecl_<const char*, const char*>>(m, "cneadstr");
  auto stdnsbstr = prendre<stdcall_<const char*, const char*>>(m, "stdnsbstr");
  auto pead = prendre<registre<const double*, std::int32_t>>(m, "pead");
  auto psad = prendre<registre<const double*, std::int32_t, const double*>>(m, "psad");
  auto pstdeas = prendre<stdcall_<const float*, std::int32_t>>(m, "pstdeas");
  auto rsb = prendre<registre<std::int32_t, std::int32_t>>(m, "rsb");
  auto rsa = prendre<registre<std::int32_t, std::int32_t>>(m, "rsa");
  auto titre = prendre<registre<const char*>>(m, "titre");
  auto detail = prendre<registre<const char*>>(m, "detail");
  if (!stdsadstr || !ceadstr || !cneadstr || !stdnsbstr || !pead || !psad || !pstdeas || !rsb || !rsa || !titre ||
      !detail)
    return "(an export is missing)";

  // A fresh load starts from zeroed outputs.
  for (int s = 0; s <= 8; ++s) {
    const std::int32_t v = rsb(s);
    ajouter(&v, sizeof v);
  }
  const std::int32_t a = rsa(0);
  ajouter(&a, sizeof a);
  const double zero = 0.0;
  ajouter(psad(1, &zero), 8);  // readback through psad's sentinel leaves valsad alone
  texte(stdsadstr("0.4", "0.1"));
  texte(stdsadstr("0", "2.5"));
  texte(stdsadstr("0", "-1e-320"));
  texte(ceadstr("3"));
  texte(ceadstr("7"));
  for (const char* c : {"0.5", "1.5", "2.5", "-0.5", "5.9"}) texte(cneadstr(c));  // rounding mode decides
  texte(stdnsbstr("2"));
  texte(titre());
  texte(detail());
  const std::uint64_t p = b64(pead(4));
  ajouter(&p, sizeof p);
  const std::uint32_t f = b32(pstdeas(5));
  ajouter(&f, sizeof f);
  const double tiers = 1.0 / 3.0;
  ajouter(psad(0, &tiers), 8);
  return e;
}

TEST(ChargementCycles, ThousandsOfLoadsKeepTheHostsSettingsAndAnswerAsTheFirst) {
  const partages::positions positions = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0100, 0xFFFF, 27000, 0x2A5};
  // The DLL's system imports are loaded first, as in a host that uses them
  // too: 64-bit Wine's first load of user32 may raise MXCSR's precision flag.
  const HMODULE winmm = LoadLibraryA("winmm.dll");
  const HMODULE user32 = LoadLibraryA("user32.dll");
  std::string premieres[std::size(reglages)];
  int fautes = 0;
  for (int cycle = 0; cycle < cycles && fautes < 10; ++cycle) {
    const std::size_t n = static_cast<std::size_t>(cycle) % std::size(reglages);
    const reglage& r = reglages[n];
    avec_reglage hote(r);
    const std::uint16_t cw = lire_cw();  // as the x87 reports it
    const std::uint32_t mxcsr = lire_mxcsr();
    // The calls may raise MXCSR's status flags (an inexact conversion sets
    // the precision flag), never clear one; its control bits stay.
    auto verifier = [&](const char* quand) {
      const std::uint32_t m = lire_mxcsr();
      if (lire_cw() == cw && (m & 0xFFC0u) == (mxcsr & 0xFFC0u) && (mxcsr & ~m) == 0) return;
      ++fautes;
      ADD_FAILURE() << r.nom << ", load " << cycle << ", " << quand << ": control word " << std::hex << lire_cw()
                    << " (was " << cw << "), MXCSR " << lire_mxcsr() << " (was " << mxcsr << ")";
    };
    const HMODULE m = LoadLibraryA(chemin_dll().c_str());
    ASSERT_NE(m, nullptr) << "load " << cycle;
    verifier("after the load");
    partages::installer(m, positions);
    const std::string e = empreinte(m);
    verifier("after the calls");
    FreeLibrary(m);
    verifier("after the unload");
    if (premieres[n].empty()) {
      premieres[n] = e;
    } else if (e != premieres[n]) {
      ++fautes;
      ADD_FAILURE() << r.nom << ", load " << cycle << ": results differ from the first load under these settings";
    }
  }
  if (winmm != nullptr) FreeLibrary(winmm);
  if (user32 != nullptr) FreeLibrary(user32);
  // The settings really reach the DLL: rounding changes what a channel real selects.
  EXPECT_NE(premieres[0], premieres[2]) << "nearest and toward zero gave the same answers";
}

}  // namespace
