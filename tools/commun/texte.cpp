/*
 * Text and error-message helpers for the tools, built on the Win32 conversion calls. Code-page
 * bytes go through UTF-16 on their way to UTF-8, while en_utf16 first passes invalid input through
 * utf8_valide. The width functions share one decoder and one width table, so measuring, cutting
 * and padding agree on what a column is. System errors are fetched as UTF-16, trimmed, converted,
 * and then have their inserts filled in. Nothing here keeps state between calls.
 */
#include "texte.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <vector>

#include <utf8cpp/utf8.h>

namespace commun {
namespace {

std::string vers_utf8(UINT page, const char* texte) {
  if (texte == nullptr) return "(null)";
  const int n = MultiByteToWideChar(page, 0, texte, -1, nullptr, 0);
  // With length -1 the count includes the terminator, so 1 means an empty text and 0 a failed
  // conversion; both give an empty string.
  if (n <= 1) return {};
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(page, 0, texte, -1, large.data(), n);
  // Drops the terminator that the call wrote as a counted character.
  large.pop_back();
  return en_utf8(large);
}

// The next code point of a UTF-8 text from i on; i moves past it.
char32_t suivant(const std::string& t, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char c = octet(i++);
  // The lead byte gives the number of continuation bytes. For E2 82 AC suite is 2 and cp starts at
  // 2, then becomes 0x82 and finally 0x20AC.
  int suite = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = suite == 3 ? c & 0x07u : suite == 2 ? c & 0x0Fu : suite == 1 ? c & 0x1Fu : c;
  // Stops early at the end of the text or at a byte that is not a continuation, so a sequence cut
  // short neither reads past the end nor swallows the next character.
  for (; suite > 0 && i < t.size() && (octet(i) & 0xC0) == 0x80; --suite) cp = (cp << 6) | (octet(i++) & 0x3Fu);
  return cp;
}

// Columns of one code point, as terminals count them.
std::size_t colonnes(char32_t c) {
  if (c < 0x300) return 1;
  if ((c >= 0x300 && c < 0x370) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F)) return 0;
  constexpr struct {
    char32_t de, a;
  } larges[] = {{0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
                {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
                {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
  for (const auto& p : larges)
    if (c >= p.de && c <= p.a) return 2;
  return 1;
}

}  // namespace

std::string depuis_1252(const char* texte) { return vers_utf8(1252, texte); }
std::string depuis_ansi(const char* texte) { return vers_utf8(CP_ACP, texte); }

std::wstring en_utf16(const std::string& texte) {
  if (texte.empty()) return {};
  // The system's own replacement cannot be trusted: Wine's drops what follows
  // a sequence cut short near the end of the text.
  const bool valide = utf8::is_valid(texte.begin(), texte.end());
  const std::string mende = valide ? std::string() : utf8_valide(texte);
  const std::string& utf8 = valide ? texte : mende;
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  // The explicit length leaves the terminator out of n, so nothing is popped here, unlike in
  // vers_utf8.
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), large.data(), n);
  return large;
}

std::string en_utf8(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
  std::string r(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), r.data(), n, nullptr, nullptr);
  return r;
}

// Valid text returns at once and leaves *remplacees untouched; otherwise the count is added to it,
// so a caller can total several texts.
std::string utf8_valide(const std::string& texte, std::size_t* remplacees) {
  if (utf8::is_valid(texte.begin(), texte.end())) return texte;
  std::string r;
  utf8::replace_invalid(texte.begin(), texte.end(), std::back_inserter(r));
  if (remplacees != nullptr) {
    // Each replacement is one U+FFFD more than the text held.
    auto compter = [](const std::string& t) {
      std::size_t n = 0;
      for (std::size_t i = t.find("\xEF\xBF\xBD"); i != std::string::npos; i = t.find("\xEF\xBF\xBD", i + 3)) ++n;
      return n;
    };
    *remplacees += compter(r) - compter(texte);
  }
  return r;
}

std::size_t largeur(const std::string& utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) n += colonnes(suivant(utf8, i));
  return n;
}

std::string cadrer(const std::string& utf8, std::size_t n) {
  std::size_t vues = 0, i = 0;
  while (i < utf8.size()) {
    std::size_t j = i;
    const std::size_t c = colonnes(suivant(utf8, j));
    // A wide character that would straddle the limit is left out and a blank takes its place: two
    // ideographs in 3 columns give one ideograph and one space. Marks of width 0 still join a full
    // line. vues never exceeds n, so the padding below cannot wrap.
    if (vues + c > n) break;
    vues += c;
    i = j;
  }
  return utf8.substr(0, i) + std::string(n - vues, ' ');
}

std::string a_droite(const std::string& utf8, std::size_t n) {
  const std::size_t l = largeur(utf8);
  // Text already n columns or wider comes back uncut, which also keeps the unsigned n - l from
  // wrapping.
  return l >= n ? utf8 : std::string(n - l, ' ') + utf8;
}

std::string format(const char* modele, ...) {
  va_list args;
  va_start(args, modele);
  va_list copie;
  // The measuring pass consumes its argument list, so it works on a copy and leaves args for the
  // writing pass.
  va_copy(copie, args);
  const int n = std::vsnprintf(nullptr, 0, modele, copie);
  va_end(copie);
  std::string r(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  // The extra byte is for the terminator, which lands on the string's own. A negative n, a
  // formatting error, gives an empty string.
  if (n > 0) std::vsnprintf(r.data(), r.size() + 1, modele, args);
  va_end(args);
  return r;
}

std::string pluriel(long long n, const char* singulier, const char* pluriel_) {
  return std::to_string(n) + " " + (n == 1 ? singulier : pluriel_);
}

std::string message_systeme(unsigned long erreur, const std::string& objet) {
  wchar_t tampon[512] = {};
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, erreur, 0, tampon, 512,
                           nullptr);
  // The zeros written here matter: en_utf8 below takes the buffer up to its first null, not up to
  // n.
  while (n > 0 && (tampon[n - 1] == L'\r' || tampon[n - 1] == L'\n' || tampon[n - 1] == L' ' || tampon[n - 1] == L'.'))
    tampon[--n] = L'\0';
  if (n == 0) return "system error";
  // Inserts are %1 to %99, with an optional !format! after them; %% is a percent sign.
  const std::string t = en_utf8(tampon);
  std::string r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '%' || i + 1 >= t.size()) {
      r += t[i];
    } else if (t[i + 1] == '%') {
      r += '%';
      ++i;
    } else if (t[i + 1] >= '1' && t[i + 1] <= '9') {
      // Steps over the percent sign and first digit. In "%1!s! is" i goes from 0 to 2, then to the
      // closing mark at 4, and the loop resumes at the space.
      i += 2;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
      if (i < t.size() && t[i] == '!')
        i = std::min(t.find('!', i + 1), t.size() - 1);
      else
        --i;
      r += objet.empty() ? "it" : objet;
    } else {
      r += t[i];
    }
  }
  return r;
}

std::string erreur_systeme(unsigned long erreur, const std::string& objet) {
  return message_systeme(erreur, objet) + format(" (error %lu)", erreur);
}

bool est_dossier(const std::string& chemin) {
  // The failure value has its bits all set, the directory bit included, so it must be ruled out
  // before that bit is tested.
  const DWORD a = GetFileAttributesW(en_utf16(chemin).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// The code is passed in because est_dossier makes a system call of its own; callers read
// GetLastError first, as lire_trace does.
std::string raison_fichier(unsigned long erreur, const std::string& chemin) {
  return est_dossier(chemin) ? "it is a folder" : erreur_systeme(erreur, chemin);
}

}  // namespace commun
