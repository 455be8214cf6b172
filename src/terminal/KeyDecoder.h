// Turns what the terminal reads (a typed character or a function-key code
// of the curses library) into a console key: one character, or code 0 and
// the PC scan code for an extended key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wellrun {

// One read from the terminal: a character (Unicode code point) or, when
// isFunctionKey is set, a curses KEY_ code; for keys beyond the standard
// ones, which the library numbers as it meets them in the terminal
// description, name is that description's name for the key ("kpZRO").
struct TerminalKey {
  bool isFunctionKey = false;
  std::uint32_t code = 0;
  std::string_view name = {};
};

// The console key, or an empty string for input the console has no key for
// (control characters other than the ones named below, characters outside
// code page 437, mouse and resize events, unknown keys).
//   Enter, Ctrl+M, Ctrl+J, keypad Enter -> "\r"     Backspace, Ctrl+H, DEL -> "\b"
//   Esc -> "\x1b"   Tab -> "\t"   Ctrl+C -> "\x03" (Break)
//   arrows, Shift+Tab, Home, End, PgUp, PgDn, Ins, Del, F1-F12 -> code 0 + scan code
//   the keypad's keys as the terminal description names them in
//   application mode (KEY_A1 ... KEY_C3; ka2, kb1, kb3, kc2, kpZRO, kpDOT,
//   kpADD, kpSUB, kpMUL, kpDIV, kpCMA) -> the characters printed on them
std::string DecodeKey(TerminalKey key);

// The key for an escape sequence the terminal description did not know,
// given by what followed Esc ("[A", "OA", "[3~", "[1;5A", "Oq"): the usual
// forms of arrows, Home, End, PgUp, PgDn, Ins, Del, F1-F12 and Shift+Tab,
// and the numeric keypad in application mode (ESC O p to ESC O y for the
// digits, ESC O n . ESC O k + ESC O m - ESC O j * ESC O o / ESC O X =,
// ESC O M Enter), which give the characters printed on the keys. Empty for
// any other sequence (a key with Ctrl or Alt, a report): such input is
// dropped, never taken as Esc followed by text.
std::string DecodeEscapeSequence(std::string_view afterEsc);

}  // namespace wellrun
