// Texts of unknown origin made valid UTF-8.
#include <gtest/gtest.h>

#include "texte.h"

namespace {

using namespace commun;

// Texts of unknown origin come out valid, whatever path they take: replaced
// here, and by the conversions to and from UTF-16 that windows and consoles see.
TEST(Utf8Valide, EachSequenceThatIsNotUtf8BecomesAReplacementCharacter) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct cas {
    std::string texte, attendu;
    std::size_t remplacees;
  } const table[] = {
      {"Arr\xC3\xAAt D\xC3\xA9\x66il \xE2\x82\xAC \xF0\x9F\x98\x80",
       "Arr\xC3\xAAt D\xC3\xA9\x66il \xE2\x82\xAC \xF0\x9F\x98\x80", 0},
      {"Arr\xEAt", "Arr" + fffd + "t", 1},
      {"\xC3", fffd, 1},                // cut short
      {"x\xE2\x82", "x" + fffd, 1},     // cut short
      {fffd + "\xFF", fffd + fffd, 1},  // a replacement character already there is not counted
      {std::string("a\0b", 3), std::string("a\0b", 3), 0},
      {"\xC0\xAF", fffd, 1},          // an overlong '/'
      {"\xED\xA0\x80", fffd, 1},      // a surrogate
      {"\xF4\x90\x80\x80", fffd, 1},  // past U+10FFFF
      {"\x80\x80", fffd + fffd, 2},   // continuation bytes alone
  };
  for (const cas& c : table) {
    std::size_t n = 0;
    EXPECT_EQ(utf8_valide(c.texte, &n), c.attendu) << c.texte;
    EXPECT_EQ(n, c.remplacees) << c.texte;
  }
  // Wine's own conversion drops what follows a sequence cut short near the end.
  EXPECT_EQ(en_utf16("Arr\xEAt"), L"Arr\xFFFDt");
  EXPECT_EQ(en_utf16("ab\xF0\x9F"), L"ab\xFFFD");
  EXPECT_EQ(en_utf8(std::wstring{L'a', static_cast<wchar_t>(0xD800), L'b'}), "a" + fffd + "b");
  EXPECT_EQ(en_utf8(std::wstring{L'a', static_cast<wchar_t>(0xDC00)}), "a" + fffd);
}

}  // namespace
