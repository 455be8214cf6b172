// The locale of the environment decides the glyph set: UTF-8 glyphs only
// where the locale's character set is UTF-8.
#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "support/ScopedEnvironment.h"
#include "terminal/LocaleCharacters.h"

namespace wellrun {
namespace {

TEST(LocaleCharacters, TheLocaleDecidesTheGlyphSet) {
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    GlyphSet glyphs;
  } cases[] = {
      {nullptr, nullptr, "C.UTF-8", GlyphSet::Unicode},
      {nullptr, nullptr, "C.utf8", GlyphSet::Unicode},
      {"C.UTF-8", nullptr, "C", GlyphSet::Unicode},
      {nullptr, "C.UTF-8", "C", GlyphSet::Unicode},
      {nullptr, nullptr, "C", GlyphSet::Ascii},
      {"POSIX", nullptr, nullptr, GlyphSet::Ascii},
      {"C", nullptr, "C.UTF-8", GlyphSet::Ascii},  // LC_ALL wins
      {nullptr, "C", "C.UTF-8", GlyphSet::Ascii},  // the character type wins over LANG
      {nullptr, nullptr, nullptr, GlyphSet::Ascii},
      // A UTF-8 locale that is not installed still describes a UTF-8 terminal.
      {nullptr, nullptr, "en_US.UTF-8", GlyphSet::Unicode},
      {nullptr, nullptr, "de_DE.utf8", GlyphSet::Unicode},
      {nullptr, nullptr, "en_US.ISO-8859-1", GlyphSet::Ascii},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("LC_ALL=") + (c.lcAll ? c.lcAll : "-") +
                 " LC_CTYPE=" + (c.lcCtype ? c.lcCtype : "-") + " LANG=" + (c.lang ? c.lang : "-"));
    const ScopedEnvironment environment{
        {"LC_ALL", c.lcAll}, {"LC_CTYPE", c.lcCtype}, {"LANG", c.lang}, {"LC_NUMERIC", nullptr}};
    EXPECT_EQ(UseLocaleCharacters(), c.glyphs);
  }
}

// Only the character type follows the environment: numbers keep the C form.
TEST(LocaleCharacters, NumbersKeepTheirForm) {
  const ScopedEnvironment environment{{"LC_ALL", "C.UTF-8"}};
  UseLocaleCharacters();
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
}

}  // namespace
}  // namespace wellrun
