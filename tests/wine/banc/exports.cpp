/*
 * Keeps two constant lists: the signature of each export and the names that must be missing. A
 * call by name through bibliotheque starts in chercher, which yields the entry. The harness
 * compares the entry's argument letters with what the test passed, then hands the same entry to
 * the thunk. A wrong letter here therefore either rejects a correct call or makes the thunk expect
 * the wrong result or stack effect. Both lists are constexpr arrays, so they need no set-up and
 * can be read from several threads.
 */
#include "exports.h"

#include <cstring>
#include <iterator>

namespace banc {
namespace {

// The last column follows from the convention and the argument letters, counted in x86 stack
// bytes. A stdcall entry removes 4 for each 'i', 't' or 'f' and 8 for each 'd': "id" gives 4 + 8 =
// 12, "if" gives 8, "dd" gives 16. In the register convention integers and pointers take no stack,
// so only reals count: sad with "id" removes 8, while sa with "ii" and psad with "ip" remove 0. A
// cdecl entry has 0 because its caller cleans the stack. Keep the column in step when a signature
// changes.
constexpr entree table[] = {
    // native operations, register convention: reals on the stack
    {"ea", convention::registre, "i", 'i', 0},
    {"nea", convention::registre, "i", 't', 0},
    {"ead", convention::registre, "i", 'd', 0},
    {"nead", convention::registre, "i", 't', 0},
    {"sa", convention::registre, "ii", 'i', 0},
    {"nsa", convention::registre, "i", 't', 0},
    {"sad", convention::registre, "id", 'd', 8},
    {"nsad", convention::registre, "i", 't', 0},
    {"rsa", convention::registre, "i", 'i', 0},
    {"rsad", convention::registre, "i", 'd', 0},
    {"eb", convention::registre, "i", 'i', 0},
    {"neb", convention::registre, "i", 't', 0},
    {"sb", convention::registre, "ii", 'i', 0},
    {"nsb", convention::registre, "i", 't', 0},
    {"rsb", convention::registre, "i", 'i', 0},
    {"titre", convention::registre, "", 't', 0},
    {"detail", convention::registre, "", 't', 0},
    // stdcall members (no stdrsa)
    {"stdea", convention::stdcall_, "i", 'i', 4},
    {"stdnea", convention::stdcall_, "i", 't', 4},
    {"stdead", convention::stdcall_, "i", 'd', 4},
    {"stdnead", convention::stdcall_, "i", 't', 4},
    {"stdsa", convention::stdcall_, "ii", 'i', 8},
    {"stdnsa", convention::stdcall_, "i", 't', 4},
    {"stdsad", convention::stdcall_, "id", 'd', 12},
    {"stdnsad", convention::stdcall_, "i", 't', 4},
    {"stdrsad", convention::stdcall_, "i", 'd', 4},
    {"stdeb", convention::stdcall_, "i", 'i', 4},
    {"stdneb", convention::stdcall_, "i", 't', 4},
    {"stdsb", convention::stdcall_, "ii", 'i', 8},
    {"stdnsb", convention::stdcall_, "i", 't', 4},
    {"stdrsb", convention::stdcall_, "i", 'i', 4},
    {"stdtitre", convention::stdcall_, "", 't', 0},
    {"stddetail", convention::stdcall_, "", 't', 0},
    // cdecl members
    {"cea", convention::cdecl_, "i", 'i', 0},
    {"cnea", convention::cdecl_, "i", 't', 0},
    {"cead", convention::cdecl_, "i", 'd', 0},
    {"cnead", convention::cdecl_, "i", 't', 0},
    {"csa", convention::cdecl_, "ii", 'i', 0},
    {"cnsa", convention::cdecl_, "i", 't', 0},
    {"csad", convention::cdecl_, "id", 'd', 0},
    {"cnsad", convention::cdecl_, "i", 't', 0},
    {"crsa", convention::cdecl_, "i", 'i', 0},
    {"crsad", convention::cdecl_, "i", 'd', 0},
    {"ceb", convention::cdecl_, "i", 'i', 0},
    {"cneb", convention::cdecl_, "i", 't', 0},
    {"csb", convention::cdecl_, "ii", 'i', 0},
    {"cnsb", convention::cdecl_, "i", 't', 0},
    {"crsb", convention::cdecl_, "i", 'i', 0},
    {"ctitre", convention::cdecl_, "", 't', 0},
    {"cdetail", convention::cdecl_, "", 't', 0},
    // real-argument family
    {"eadouble", convention::registre, "d", 'd', 8},
    {"stdeadouble", convention::stdcall_, "d", 'd', 8},
    {"ceadouble", convention::cdecl_, "d", 'd', 0},
    {"neadouble", convention::registre, "d", 't', 8},
    {"stdneadouble", convention::stdcall_, "d", 't', 8},
    {"cneadouble", convention::cdecl_, "d", 't', 0},
    {"sadouble", convention::registre, "dd", 'd', 16},
    {"stdsadouble", convention::stdcall_, "dd", 'd', 16},
    {"csadouble", convention::cdecl_, "dd", 'd', 0},
    {"nsadouble", convention::registre, "d", 't', 8},
    {"stdnsadouble", convention::stdcall_, "d", 't', 8},
    {"cnsadouble", convention::cdecl_, "d", 't', 0},
    {"rsadouble", convention::registre, "d", 'd', 8},
    {"stdrsadouble", convention::stdcall_, "d", 'd', 8},
    {"crsadouble", convention::cdecl_, "d", 'd', 0},
    {"ebdouble", convention::registre, "d", 'd', 8},
    {"stdebdouble", convention::stdcall_, "d", 'd', 8},
    {"cebdouble", convention::cdecl_, "d", 'd', 0},
    {"nebdouble", convention::registre, "d", 't', 8},
    {"stdnebdouble", convention::stdcall_, "d", 't', 8},
    {"cnebdouble", convention::cdecl_, "d", 't', 0},
    {"sbdouble", convention::registre, "dd", 'd', 16},
    {"stdsbdouble", convention::stdcall_, "dd", 'd', 16},
    {"csbdouble", convention::cdecl_, "dd", 'd', 0},
    {"nsbdouble", convention::registre, "d", 't', 8},
    {"stdnsbdouble", convention::stdcall_, "d", 't', 8},
    {"cnsbdouble", convention::cdecl_, "d", 't', 0},
    {"rsbdouble", convention::registre, "d", 'd', 8},
    {"stdrsbdouble", convention::stdcall_, "d", 'd', 8},
    {"crsbdouble", convention::cdecl_, "d", 'd', 0},
    // text family
    {"stdeadstr", convention::stdcall_, "t", 't', 4},
    {"ceadstr", convention::cdecl_, "t", 't', 0},
    {"stdneadstr", convention::stdcall_, "t", 't', 4},
    {"cneadstr", convention::cdecl_, "t", 't', 0},
    {"stdsadstr", convention::stdcall_, "tt", 't', 8},
    {"csadstr", convention::cdecl_, "tt", 't', 0},
    {"stdnsadstr", convention::stdcall_, "t", 't', 4},
    {"cnsadstr", convention::cdecl_, "t", 't', 0},
    {"stdebstr", convention::stdcall_, "t", 't', 4},
    {"cebstr", convention::cdecl_, "t", 't', 0},
    {"stdnebstr", convention::stdcall_, "t", 't', 4},
    {"cnebstr", convention::cdecl_, "t", 't', 0},
    {"stdsbstr", convention::stdcall_, "tt", 't', 8},
    {"csbstr", convention::cdecl_, "tt", 't', 0},
    {"stdnsbstr", convention::stdcall_, "t", 't', 4},
    {"cnsbstr", convention::cdecl_, "t", 't', 0},
    // single precision
    {"stdeas", convention::stdcall_, "i", 'f', 4},
    {"ceas", convention::cdecl_, "i", 'f', 0},
    {"stdsas", convention::stdcall_, "if", 'f', 8},
    {"csas", convention::cdecl_, "if", 'f', 0},
    {"stdrsas", convention::stdcall_, "i", 'f', 4},
    {"crsas", convention::cdecl_, "i", 'f', 0},
    // pointer results
    {"pead", convention::registre, "i", 'P', 0},
    {"psad", convention::registre, "ip", 'P', 0},
    {"pstdead", convention::stdcall_, "i", 'P', 4},
    {"pstdeas", convention::stdcall_, "i", 'P', 4},
    {"pceas", convention::cdecl_, "i", 'P', 0},
    // identification texts behind an ignored argument
    {"titreparam", convention::stdcall_, "i", 't', 4},
    {"detailparam", convention::stdcall_, "i", 't', 4},
    {"titreparamdouble", convention::stdcall_, "d", 't', 8},
    {"detailparamdouble", convention::stdcall_, "d", 't', 8},
};
// Catches a row lost or added by accident at compile time. By group, in order: 17 register, 16
// stdcall, 17 cdecl, 30 real-argument, 16 text, 6 single precision, 5 pointer results and 4
// identification texts, which makes 111. A new export must change this number too.
static_assert(std::size(table) == 111);

// None of these may also appear in the table. Many follow the naming pattern of real exports but
// fill a gap in it, such as stdrsa beside rsa and crsa. The last row holds decorated forms of
// existing names, with a leading underscore or an @4 suffix, and forms that differ only in case.
// Those matter because GetProcAddress compares names exactly, so "EA" must not find "ea".
constexpr const char* noms_absents[] = {
    "stdrsa",   "eas",           "sas",         "rsas",      "neas",         "pstdsad",     "pcead",
    "prsad",    "psas",          "eadstr",      "stdeastr",  "ceastr",       "stdrsadstr",  "crsbstr",
    "titrestr", "stdtitreparam", "ctitreparam", "eaddouble", "stdeaddouble", "titredouble", "peas",
    "_ea",      "_stdea@4",      "stdea@4",     "EA",        "Ea",
};

}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run and
// keeps the table's order.
std::span<const entree> exports() { return table; }

// Compares the whole name, case included, so "Ea" does not match "ea". The pointer returned aims
// into the static table: the caller must not free it and may keep it. nom must be a terminated
// string, since strcmp reads it unconditionally.
const entree* chercher(const char* nom) {
  // The reference matters here: with a copy of each row, the address returned would be that of a
  // loop variable that no longer exists.
  for (const entree& e : table)
    if (std::strcmp(e.nom, nom) == 0) return &e;
  // An unknown name is an ordinary result, not a test failure. The caller must test for null
  // before using the entry, as bibliotheque does.
  return nullptr;
}

std::span<const char* const> absents() { return noms_absents; }

}  // namespace banc
