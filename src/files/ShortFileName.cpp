/*
 * Checks and splits 8.3 names through one routine, Split, used in two modes. The strict mode
 * serves names found in directories (SplitShortName); the mode that drops padding serves names the
 * program gives (ShortFileName, ShortNameProblem). Those two differ only in whether the reason is
 * thrown or returned. SameFileName compares names letter by letter, with case folded through
 * UpperCaseLetter.
 */
#include "files/ShortFileName.h"

#include <utility>

#include "base/Ascii.h"
#include "base/Failure.h"

namespace wellrun {

namespace {

constexpr std::size_t MaxBaseLength = 8;
constexpr std::size_t MaxExtensionLength = 3;

// Takes a name apart by the 8.3 rules; with dropPadding, blanks between the
// base name and the dot (or the end of the name) are not part of the base.
// `why` receives what is wrong with a name that does not fit.
std::optional<ShortName> Split(std::string_view name, bool dropPadding, std::string* why) {
  // The reason is stored only when the caller asked for one; the strict mode passes null and gets
  // just an empty result.
  const auto refuse = [why](std::string reason) -> std::optional<ShortName> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  const std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension;
  if (dot != std::string_view::npos) {
    extension = name.substr(dot + 1);
    // A second dot is reported before an empty extension, so "A.B." is "more than one dot" and
    // "A." is "nothing after the dot".
    if (extension.find('.') != std::string_view::npos) return refuse("more than one dot");
    if (extension.empty()) return refuse("nothing after the dot");
  }
  if (dropPadding) {
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  }
  // Characters are checked before emptiness and length, so a name both too long and holding a bad
  // character is reported for the character.
  for (std::string_view part : {base, extension}) {
    for (char c : part) {
      if (!IsShortNameCharacter(c)) {
        return refuse(c == ' ' ? std::string("a blank inside the name")
                               : std::string("the character ") + c + " is not allowed");
      }
    }
  }
  if (base.empty()) return refuse("nothing before the dot");
  if (base.size() > MaxBaseLength) return refuse("more than 8 characters before the dot");
  if (extension.size() > MaxExtensionLength) return refuse("more than 3 characters after the dot");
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

std::optional<ShortName> SplitShortName(std::string_view name) {
  return Split(name, false, nullptr);
}

std::string ShortNameProblem(std::string_view name) {
  std::string why;
  Split(name, true, &why);
  return why;
}

std::string ShortFileName(std::string_view name) {
  std::string why;
  const std::optional<ShortName> parts = Split(name, true, &why);
  if (!parts) {
    throw Failure{FailureCode::BadFileName,
                  "\"" + std::string(name) + "\" is not an 8.3 file name: " + why};
  }
  // The name is rebuilt from its parts, so padding is gone and case is kept: "data1   .txt"
  // becomes "data1.txt", and a name with no extension comes back without a dot.
  if (parts->extension.empty()) return parts->base;
  return parts->base + "." + parts->extension;
}

bool SameFileName(std::string_view a, std::string_view b) {
  // Names of different lengths never match; bytes other than letters must be identical.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCaseLetter(a[i]) != UpperCaseLetter(b[i])) return false;
  }
  return true;
}

}  // namespace wellrun
