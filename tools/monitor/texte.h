#pragma once
// Texts: the DLL's Windows-1252 texts become UTF-8 inside the monitor; columns are
// counted in characters, not bytes.
#include <cstdio>
#include <string>

namespace moniteur {

// A text the DLL returned, in UTF-8; a null pointer shows as "(null)".
std::string depuis_1252(const char* texte);

std::wstring en_utf16(const std::string& utf8);

// Left-aligned in exactly n characters: padded with blanks or cut.
std::string cadrer(const std::string& utf8, std::size_t n);
// Right-aligned in at least n characters.
std::string a_droite(const std::string& utf8, std::size_t n);

std::string format(const char* modele, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));

// A whole text that is a finite number (C locale: "." separates the decimals).
bool lire_nombre(const std::string& texte, double& x);

// The shortest decimal text that reads back as exactly x.
std::string court(double x);

}  // namespace moniteur
