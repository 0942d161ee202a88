#pragma once
// Texts inside the tools are UTF-8. The DLL's texts are Windows-1252 and are
// converted from that code page explicitly, never from the process's ANSI code
// page; system texts (device names) come in the ANSI code page. Widths are
// counted in terminal columns, so that a line never overflows its window.
#include <cstdio>
#include <string>

namespace commun {

// A text the DLL returned, in UTF-8; a null pointer shows as "(null)".
std::string depuis_1252(const char* texte);
// A text from the system in the ANSI code page, in UTF-8.
std::string depuis_ansi(const char* texte);

// Conversions between UTF-8 and UTF-16. A sequence that is not UTF-8 (or an
// unpaired surrogate) comes out as U+FFFD, so that a window or a console is
// never handed a broken text.
std::wstring en_utf16(const std::string& utf8);
std::string en_utf8(const std::wstring& utf16);

// A text of unknown origin (a file's bytes) made valid UTF-8: each sequence
// that is not UTF-8 becomes U+FFFD. remplacees, if given, is increased by how
// many were replaced.
std::string utf8_valide(const std::string& texte, std::size_t* remplacees = nullptr);

// Columns the text takes in a terminal: wide East Asian characters take two,
// combining marks none.
std::size_t largeur(const std::string& utf8);
// Left-aligned in exactly n columns: padded with blanks or cut.
std::string cadrer(const std::string& utf8, std::size_t n);
// Right-aligned in at least n columns.
std::string a_droite(const std::string& utf8, std::size_t n);

std::string format(const char* modele, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));

// "1 sample", "2 samples".
std::string pluriel(long long n, const char* singulier, const char* pluriel_);

// The system's message for an error code, without its final period; its
// inserts ("%1") filled with objet (a file name, say), or with "it".
std::string message_systeme(unsigned long erreur, const std::string& objet = {});
// The same followed by the code: "Access denied (error 5)".
std::string erreur_systeme(unsigned long erreur, const std::string& objet = {});

// Whether the name is a folder's.
bool est_dossier(const std::string& chemin);
// Why a file could not be opened or created: "it is a folder" where the name
// is one (the system says only "Access denied"), otherwise erreur_systeme.
std::string raison_fichier(unsigned long erreur, const std::string& chemin);

}  // namespace commun
