// Decoding fuzz bytes into console keys (see FuzzKeys.h for the encoding).
#include "FuzzKeys.h"

#include "console/Frontend.h"

namespace wellrun::fuzzing {

namespace {

// The keys the menus, dialogues and the picker ask for, Enter the most often
// because every typed answer ends with it.
const std::string& FavouredKey(std::uint8_t index) {
  static const std::string keys[64] = {
      "1",          "2",
      "3",          "4",
      "5",          "6",
      "7",          "1",
      "2",          "3",
      "4",          "5",
      "6",          "Y",
      "N",          "E",
      "M",          "S",
      "C",          "P",
      "A",          "D",
      "y",          "n",
      Keys::Enter,  Keys::Enter,
      Keys::Enter,  Keys::Enter,
      Keys::Enter,  Keys::Enter,
      Keys::Enter,  Keys::Enter,
      Keys::Up,     Keys::Down,
      Keys::Left,   Keys::Right,
      Keys::Tab,    Keys::ShiftTab,
      Keys::Escape, Keys::Backspace,
      "0",          "8",
      "9",          ".",
      ",",          "\"",
      " ",          "-",
      "/",          "\\",
      "&",          "H",
      "E",          "+",
      "1",          "0",
      "12",         "1/01/1988",
      "2500",       "WELL",
      "0",          "100",
      "50",         "X",
  };
  return keys[index & 63];
}

}  // namespace

std::vector<std::string> DecodeKeys(std::span<const std::uint8_t> bytes, std::size_t maxKeys) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < bytes.size() && keys.size() < maxKeys; ++i) {
    const std::uint8_t b = bytes[i];
    switch (b) {
      case 0x00:
        if (i + 1 < bytes.size()) keys.push_back(std::string{'\0', static_cast<char>(bytes[++i])});
        break;
      case 0x01: keys.push_back(Keys::Up); break;
      case 0x02: keys.push_back(Keys::Down); break;
      case 0x04: keys.push_back(Keys::Left); break;
      case 0x05: keys.push_back(Keys::Right); break;
      case 0x06: keys.push_back(Keys::ShiftTab); break;
      default:
        if (b >= 0x80 && b < 0xC0) {
          const std::string& key = FavouredKey(b);
          // A favoured text of several characters is typed one key at a time.
          if (key.size() > 1 && key[0] != '\0') {
            for (char c : key) keys.emplace_back(1, c);
          } else {
            keys.push_back(key);
          }
        } else {
          keys.emplace_back(1, static_cast<char>(b));
        }
    }
  }
  if (keys.size() > maxKeys) keys.resize(maxKeys);
  return keys;
}

}  // namespace wellrun::fuzzing
