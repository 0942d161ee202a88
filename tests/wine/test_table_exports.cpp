// The export table as a host's loader sees it: exactly the 111 names, plain,
// code not data, none forwarded; the names that must not exist are absent.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hote.h"
#include "intercept.h"

namespace {

// Reads the PE headers of the DLL as mapped in memory, where a table is found by adding its
// relative virtual address (RVA) to the module's base. The export walk returns name and RVA pairs
// along with the bounds of the export directory, and the first test uses these to rule out
// forwarding and to look up the section each RVA falls in. The other tests look names up through
// the library wrapper, list the imported modules, and compare header fields with what the compiled
// architecture calls for.
struct export_lu {
  std::string nom;
  DWORD rva;
};

// debut and taille are outputs: they give the RVA range of the export directory, which the caller
// needs to recognise forwarded entries.
std::vector<export_lu> lire_exports(HMODULE m, DWORD& debut, DWORD& taille) {
  auto* base = reinterpret_cast<const BYTE*>(m);
  auto* nt =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& rep = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  debut = rep.VirtualAddress;
  taille = rep.Size;
  auto* dir = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + rep.VirtualAddress);
  auto* noms = reinterpret_cast<const DWORD*>(base + dir->AddressOfNames);
  auto* ordinaux = reinterpret_cast<const WORD*>(base + dir->AddressOfNameOrdinals);
  auto* fonctions = reinterpret_cast<const DWORD*>(base + dir->AddressOfFunctions);
  std::vector<export_lu> r;
  // Names and functions are separate tables. Entry k of the name ordinals is a zero-based index
  // into the function table, without the ordinal base: if ordinaux[0] is 5, the first name belongs
  // to fonctions[5], not fonctions[0].
  for (DWORD k = 0; k < dir->NumberOfNames; ++k)
    r.push_back({reinterpret_cast<const char*>(base + noms[k]), fonctions[ordinaux[k]]});
  EXPECT_EQ(dir->NumberOfFunctions, dir->NumberOfNames) << "every export has a name";
  return r;
}

// Finds the section whose half-open range holds the RVA and reports whether it is executable. A
// section at 0x1000 with size 0x200 covers 0x1000 to 0x11FF. An RVA outside every section gives
// false, so it fails the caller's check too.
bool dans_code(HMODULE m, DWORD rva) {
  auto* base = reinterpret_cast<const BYTE*>(m);
  auto* nt =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  auto* s = IMAGE_FIRST_SECTION(nt);
  for (WORD k = 0; k < nt->FileHeader.NumberOfSections; ++k, ++s)
    if (rva >= s->VirtualAddress && rva < s->VirtualAddress + s->Misc.VirtualSize)
      return (s->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0;
  return false;
}

TEST(TableExports, ExactlyTheListedNamesPlainAndExecutable) {
  banc::bibliotheque dll;
  DWORD debut = 0, taille = 0;
  auto lus = lire_exports(dll.module(), debut, taille);
  std::set<std::string> attendus;
  for (const banc::entree& e : banc::exports()) attendus.insert(e.nom);
  std::set<std::string> trouves;
  for (const export_lu& e : lus) {
    trouves.insert(e.nom);
    EXPECT_TRUE(attendus.count(e.nom)) << "unexpected export " << e.nom;
    // The three characters cover the usual decorations: name@8 for stdcall, a leading underscore
    // for cdecl, and a question mark for C++.
    EXPECT_EQ(e.nom.find_first_of("@_?"), std::string::npos) << "decorated name " << e.nom;
    // A forwarded export is marked only by its RVA lying inside the export directory, where it
    // points to a text naming another module's function.
    EXPECT_FALSE(e.rva >= debut && e.rva < debut + taille) << e.nom << " is forwarded";
    EXPECT_TRUE(dans_code(dll.module(), e.rva)) << e.nom << " is not code";
  }
  // The size is taken from the list, not from the set, so a name exported twice would still be
  // counted twice.
  EXPECT_EQ(lus.size(), 111u);
  for (const std::string& n : attendus) EXPECT_TRUE(trouves.count(n)) << "missing export " << n;
}

TEST(TableExports, LookupByNameFindsEveryExportAndNoOther) {
  banc::bibliotheque dll;
  for (const banc::entree& e : banc::exports()) EXPECT_NE(dll.adresse(e.nom), nullptr) << e.nom;
  for (const char* nom : banc::absents()) EXPECT_EQ(dll.adresse(nom), nullptr) << nom << " must not exist";
}

TEST(TableExports, ImportsOnlyWindowsSystemDlls) {
  banc::bibliotheque dll;
  const std::set<std::string> permis = {"kernel32.dll", "user32.dll", "winmm.dll", "msvcrt.dll"};
  std::set<std::string> vus;
  intercept::pour_chaque_import(dll.module(), [&](const char* module, const char* fonction) {
    std::string m = module;
    // The case of a module name in an import table is not fixed, so it is lowered before the
    // lookup. The cast to unsigned char is needed because tolower is undefined for negative values
    // other than EOF.
    for (char& c : m) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    vus.insert(m);
    EXPECT_TRUE(permis.count(m)) << "imports " << module << "!" << (fonction ? fonction : "(ordinal)");
    return true;
  });
  // Without this, an import walk that visited nothing would pass.
  EXPECT_TRUE(vus.count("winmm.dll"));
}

}  // namespace

namespace {

// The module's headers as a loader reads them: the machine of this host, a
// GUI-subsystem DLL that can be placed anywhere (with the non-executable data
// and, in 64 bits, the high-entropy layout a current Windows asks for), an
// entry point of its own, and no TLS directory, whose callbacks would run at
// load.
TEST(TableExports, HeadersAreWhatALoaderOfThisArchitectureExpects) {
  banc::bibliotheque dll;
  auto* base = reinterpret_cast<const BYTE*>(dll.module());
  ASSERT_NE(base, nullptr);
  auto* nt =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  // IMAGE_NT_HEADERS is the 32-bit or 64-bit layout depending on how this test is compiled, so the
  // Machine and Magic checks below also confirm that the fields are read at the right offsets.
  const IMAGE_OPTIONAL_HEADER& o = nt->OptionalHeader;
#if defined(__x86_64__)
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
  EXPECT_EQ(o.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC) << "PE32+";
  EXPECT_NE(o.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA, 0) << "high-entropy address space";
  EXPECT_NE(o.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION].Size, 0u) << "unwind data";
#else
  EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(o.Magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC) << "PE32";
#endif
  EXPECT_NE(nt->FileHeader.Characteristics & IMAGE_FILE_DLL, 0);
  EXPECT_EQ(o.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  EXPECT_NE(o.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, 0) << "relocatable";
  EXPECT_NE(o.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT, 0) << "non-executable data";
  // A DLL marked as movable can be rebased only if its relocation data is still there, so the flag
  // alone would not be enough.
  EXPECT_NE(o.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size, 0u) << "relocations";
  EXPECT_NE(o.AddressOfEntryPoint, 0u) << "an entry point";
  EXPECT_EQ(o.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS].VirtualAddress, 0u) << "no TLS directory";
}

}  // namespace
