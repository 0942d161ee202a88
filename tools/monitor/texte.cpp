/*
 * Converts text between Windows-1252, UTF-8 and UTF-16, fits it to columns, and turns numbers into
 * text and back. Both conversions call the Windows function twice, once to learn the size and once
 * to fill a string of that size. Column widths count UTF-8 lead bytes, so an accented letter takes
 * one column although it takes two bytes.
 */
#include "texte.h"

#include <windows.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace moniteur {
namespace {

std::size_t caracteres(const std::string& utf8) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, and only C3 counts.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string depuis_1252(const char* texte) {
  if (texte == nullptr) return "(null)";
  const int n = MultiByteToWideChar(1252, 0, texte, -1, nullptr, 0);
  // The length -1 makes n include the terminator, so 1 means an empty text and 0 a failure.
  if (n <= 1) return {};
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(1252, 0, texte, -1, large.data(), n);
  large.pop_back();
  const int m = WideCharToMultiByte(CP_UTF8, 0, large.data(), static_cast<int>(large.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(m), '\0');
  WideCharToMultiByte(CP_UTF8, 0, large.data(), static_cast<int>(large.size()), utf8.data(), m, nullptr, nullptr);
  return utf8;
}

std::wstring en_utf16(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), large.data(), n);
  return large;
}

std::string cadrer(const std::string& utf8, std::size_t n) {
  std::string r;
  std::size_t vus = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) != 0x80) {  // a character starts here
      // Stopping only where a character starts keeps all the bytes of the nth one.
      if (vus == n) break;
      ++vus;
    }
    r += utf8[i];
  }
  for (; vus < n; ++vus) r += ' ';
  return r;
}

std::string a_droite(const std::string& utf8, std::size_t n) {
  const std::size_t l = caracteres(utf8);
  return l >= n ? utf8 : std::string(n - l, ' ') + utf8;
}

std::string format(const char* modele, ...) {
  va_list args;
  va_start(args, modele);
  // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the writing pass.
  va_list copie;
  va_copy(copie, args);
  const int n = std::vsnprintf(nullptr, 0, modele, copie);
  va_end(copie);
  std::string r(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(r.data(), r.size() + 1, modele, args);
  va_end(args);
  return r;
}

bool lire_nombre(const std::string& texte, double& x) {
  // strtod would skip leading blanks, so they are refused here.
  if (texte.empty() || std::isspace(static_cast<unsigned char>(texte[0]))) return false;
  char* fin = nullptr;
  errno = 0;
  x = std::strtod(texte.c_str(), &fin);
  return *fin == '\0' && errno == 0 && std::isfinite(x);
}

std::string court(double x) {
  // 0.25 gives "0.2" at one digit, which reads back differently, then "0.25" at two. Seventeen
  // digits identify any finite double.
  for (int precision = 1; precision < 17; ++precision) {
    std::string t = format("%.*g", precision, x);
    if (std::strtod(t.c_str(), nullptr) == x) return t;
  }
  return format("%.17g", x);
}

}  // namespace moniteur
