#include "files/ShortFileName.h"

#include "base/Ascii.h"
#include "base/Failure.h"

namespace wellrun {

namespace {

constexpr std::size_t MaxBaseLength = 8;
constexpr std::size_t MaxExtensionLength = 3;

bool AllShortNameCharacters(std::string_view part) {
  for (char c : part) {
    if (!IsShortNameCharacter(c)) return false;
  }
  return true;
}

// Takes a name apart by the 8.3 rules; with dropPadding, blanks between the
// base name and the dot (or the end of the name) are not part of the base.
std::optional<ShortName> Split(std::string_view name, bool dropPadding) {
  const std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension;
  if (dot != std::string_view::npos) {
    extension = name.substr(dot + 1);
    if (extension.empty() || extension.find('.') != std::string_view::npos) return std::nullopt;
  }
  if (dropPadding) {
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  }
  if (base.empty() || base.size() > MaxBaseLength || extension.size() > MaxExtensionLength) {
    return std::nullopt;
  }
  if (!AllShortNameCharacters(base) || !AllShortNameCharacters(extension)) return std::nullopt;
  return ShortName{std::string(base), std::string(extension)};
}

}  // namespace

bool IsShortNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '-':
    case '@':
    case '^':
    case '_':
    case '`':
    case '{':
    case '}':
    case '~': return true;
    default: return false;
  }
}

std::optional<ShortName> SplitShortName(std::string_view name) { return Split(name, false); }

std::string ShortFileName(std::string_view name) {
  const std::optional<ShortName> parts = Split(name, true);
  if (!parts) throw Failure{FailureCode::BadFileName};
  if (parts->extension.empty()) return parts->base;
  return parts->base + "." + parts->extension;
}

bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCaseLetter(a[i]) != UpperCaseLetter(b[i])) return false;
  }
  return true;
}

}  // namespace wellrun
