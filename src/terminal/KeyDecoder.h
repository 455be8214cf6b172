// Turns what the terminal reads (a typed character or a function-key code
// of the curses library) into a console key: one character, or code 0 and
// the PC scan code for an extended key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wellrun {

// One read from the terminal: a character (Unicode code point) or, when
// isFunctionKey is set, a curses KEY_ code.
struct TerminalKey {
  bool isFunctionKey = false;
  std::uint32_t code = 0;
};

// The console key, or an empty string for input the console has no key for
// (control characters other than the ones named below, characters outside
// code page 437, mouse and resize events, unknown keys).
//   Enter, Ctrl+M, Ctrl+J, keypad Enter -> "\r"     Backspace, Ctrl+H, DEL -> "\b"
//   Esc -> "\x1b"   Tab -> "\t"   Ctrl+C -> "\x03" (Break)
//   arrows, Shift+Tab, Home, End, PgUp, PgDn, Ins, Del, F1-F12 -> code 0 + scan code
std::string DecodeKey(TerminalKey key);

// The key for an escape sequence the terminal description did not know,
// given by what followed Esc ("[A", "OA", "[3~", "[1;5A"): the usual forms
// of arrows, Home, End, PgUp, PgDn, Ins, Del, F1-F12 and Shift+Tab. Empty
// for any other sequence (a key with Ctrl or Alt, a report): such input is
// dropped, never taken as Esc followed by text.
std::string DecodeEscapeSequence(std::string_view afterEsc);

// Whether what has followed Esc so far is a whole sequence, so that a key
// reader knows when to stop reading: control sequences (ESC [) end at their
// final byte or at a byte that cannot be part of them, SS3 (ESC O) after one
// more byte, and the string sequences terminals answer with (ESC _, ESC P,
// ESC ], ESC ^, ESC X) at ESC \ or BEL; any other character after Esc is
// Alt with that key. Overlong sequences count as complete. The reader then
// drops whatever DecodeEscapeSequence has no key for: a late answer to a
// question about the terminal never turns into typed text.
enum class EscapeProgress { NeedMore, Complete };
EscapeProgress ScanEscapeSequence(std::string_view afterEsc);

}  // namespace wellrun
