// The names of the files the program opens inside a directory: exactly one
// 8.3 file name (at most eight characters, a dot, at most three), compared
// without regard to case, so that a name can never reach outside the directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wellrun {

// An 8.3 name taken apart; extension is empty for a name without a dot.
struct ShortName {
  std::string base;
  std::string extension;
};

// Letters, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~ : the characters every
// file system the users know accepts in a short name.
bool IsShortNameCharacter(char c);

// Takes apart a name that fits 8.3 exactly as it stands (no blanks, one dot at
// most, a base of 1 to 8 and an extension of 1 to 3 allowed characters).
// Returns nothing for any other name. Used for names found in a directory.
std::optional<ShortName> SplitShortName(std::string_view name);

// The file name that a name given by the program stands for. Blanks that only
// pad the base name are dropped, so "DATA1   .TXT" (eight characters read off
// a screen plus ".TXT") is "DATA1.TXT". Anything that is not one 8.3 name
// (a separator, "..", a drive, a control character, a blank inside, a second
// dot, a base or extension too long, an empty base) is Failure{64}.
std::string ShortFileName(std::string_view name);

// What keeps a name from being one 8.3 name, in words ("more than 8
// characters before the dot"); empty when it is one (as ShortFileName takes
// it, padding blanks dropped).
std::string ShortNameProblem(std::string_view name);

// Whether two names spell the same file name, ignoring the case of letters.
bool SameFileName(std::string_view a, std::string_view b);

}  // namespace wellrun
