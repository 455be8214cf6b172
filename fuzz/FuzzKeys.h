// Turns the bytes of a fuzz input into keys for the headless console, with a
// bias towards the keys the program's screens react to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wellrun::fuzzing {

// One key per byte, so that a readable key script is its own encoding:
//   printable ASCII        that character
//   0x0D                   Enter          0x08  Backspace    0x09  Tab
//   0x1B                   Esc            0x03  Ctrl+Break
//   0x01 0x02 0x04 0x05    Up, Down, Left, Right             0x06  Shift+Tab
//   0x00 s                 the extended key with scan code s
//   other bytes below 0x20 that control character as a key
//   0x80 to 0xBF           one of 64 keys the screens use most (digits 1-7,
//                          Y N E M S C P A D, Enter, arrows, Esc, ...)
//   0xC0 to 0xFF           that byte as a code-page-437 character
// At most maxKeys keys are decoded; the rest of the input is ignored.
std::vector<std::string> DecodeKeys(std::span<const std::uint8_t> bytes, std::size_t maxKeys);

}  // namespace wellrun::fuzzing
