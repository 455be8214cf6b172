/*
 * Turns a KeyScript's entries into keys queued on a headless frontend: bracketed entries are typed
 * bare, angle-bracketed entries become named keys, and anything else is typed as a line.
 */
#include "support/KeyScript.h"

#include <map>
#include <stdexcept>
#include <string_view>

namespace wellrun::testing {

namespace {

// std::less<> lets a string_view be looked up without copying it; an unknown name such as "<Home>"
// throws invalid_argument.
const std::string& NamedKey(std::string_view name) {
  static const std::map<std::string, std::string, std::less<>> named = {
      {"Enter", Keys::Enter},
      {"Esc", Keys::Escape},
      {"Tab", Keys::Tab},
      {"ShiftTab", Keys::ShiftTab},
      {"Backspace", Keys::Backspace},
      {"Break", Keys::Break},
      {"Up", Keys::Up},
      {"Down", Keys::Down},
      {"Left", Keys::Left},
      {"Right", Keys::Right},
  };
  const auto found = named.find(name);
  if (found == named.end()) throw std::invalid_argument("no key named " + std::string(name));
  return found->second;
}

// Needs at least two characters, so "", "[" or "<" is typed as a line, and "[]" marks an empty
// entry.
bool MarkedBy(const std::string& entry, char open, char close) {
  return entry.size() >= 2 && entry.front() == open && entry.back() == close;
}

}  // namespace

void Queue(HeadlessFrontend& keys, const KeyScript& script) {
  for (const std::string& entry : script) {
    if (MarkedBy(entry, '[', ']')) {
      // Strips the brackets, so "[31]" types 3 then 1.
      keys.Type(std::string_view(entry).substr(1, entry.size() - 2));
    } else if (MarkedBy(entry, '<', '>')) {
      keys.Key(NamedKey(std::string_view(entry).substr(1, entry.size() - 2)));
    } else {
      keys.TypeLine(entry);
    }
  }
}

KeyScript Join(std::initializer_list<KeyScript> parts) {
  KeyScript joined;
  for (const KeyScript& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

}  // namespace wellrun::testing
