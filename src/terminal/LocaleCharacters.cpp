#include "terminal/LocaleCharacters.h"

#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>

namespace wellrun {
namespace {

// The locale name the environment gives the character type, as the C
// library looks it up: LC_ALL, then LC_CTYPE, then LANG.
std::string CharacterTypeVariable() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool NamesUtf8(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
}

}  // namespace

GlyphSet UseLocaleCharacters() {
  // Only the character type is taken from the environment (LC_ALL, then
  // LC_CTYPE, then LANG, as the C library looks them up for it): the other
  // parts of the locale stay C, and are not loaded at all, which spares the
  // start-up a dozen locale files.
  std::setlocale(LC_ALL, "C");
  if (std::setlocale(LC_CTYPE, "") == nullptr && NamesUtf8(CharacterTypeVariable())) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  return GlyphSetForCodeset(nl_langinfo(CODESET));
}

}  // namespace wellrun
