/*
 * Maps terminal input to console keys by three routes. DecodeKey takes a character or a curses key
 * code, and DecodeFunctionKey handles a key code by name first and by code second.
 * DecodeEscapeSequence reads the raw bytes after Esc for sequences the terminal description
 * lacked. An extended key is a zero byte followed by the PC scan code.
 */
#include "terminal/KeyDecoder.h"

#include <curses.h>

#include "console/Frontend.h"
#include "terminal/pictures/Cp437.h"

namespace wellrun {
namespace {

std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Keypad keys that the terminal description names beyond the standard keys.
constexpr struct {
  std::string_view name;
  std::string_view key;
} NamedKeypadKeys[] = {{"ka2", "8"},   {"kb1", "4"},   {"kb3", "6"},   {"kc2", "2"},
                       {"kpZRO", "0"}, {"kpDOT", "."}, {"kpADD", "+"}, {"kpSUB", "-"},
                       {"kpMUL", "*"}, {"kpDIV", "/"}, {"kpCMA", ","}};

std::string DecodeFunctionKey(std::uint32_t code, std::string_view name) {
  // The name is checked before the code because the library numbers these keys as it meets them,
  // so their codes cannot be case labels.
  for (const auto& keypad : NamedKeypadKeys) {
    if (name == keypad.name) return std::string(keypad.key);
  }
  switch (static_cast<int>(code)) {
    case KEY_ENTER: return Keys::Enter;
    case KEY_BACKSPACE: return Keys::Backspace;
    case KEY_BTAB: return Keys::ShiftTab;
    case KEY_UP: return Keys::Up;
    case KEY_DOWN: return Keys::Down;
    case KEY_LEFT: return Keys::Left;
    case KEY_RIGHT: return Keys::Right;
    case KEY_HOME: return Extended(71);
    case KEY_PPAGE: return Extended(73);
    case KEY_END: return Extended(79);
    case KEY_NPAGE: return Extended(81);
    case KEY_IC: return Extended(82);
    case KEY_DC: return Extended(83);
    case KEY_F(11): return Extended(133);
    case KEY_F(12): return Extended(134);
    // The keypad's corners and centre, named by the terminal description.
    case KEY_A1: return "7";
    case KEY_A3: return "9";
    case KEY_B2: return "5";
    case KEY_C1: return "1";
    case KEY_C3: return "3";
    default: break;
  }
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) &&
      code <= static_cast<std::uint32_t>(KEY_F(10))) {
    // F1 to F10 are consecutive codes and map to consecutive scan codes from 59: KEY_F(3) gives 59
    // + 2 = 61.
    return Extended(59 + static_cast<int>(code - static_cast<std::uint32_t>(KEY_F(1))));
  }
  return {};
}

// The numeric keypad in application mode: ESC O and one letter each.
std::string KeypadKey(char key) {
  // p to y give the digits in order: 'r' gives '2'.
  if (key >= 'p' && key <= 'y') return std::string(1, static_cast<char>('0' + (key - 'p')));
  switch (key) {
    case 'n': return ".";
    case 'k': return "+";
    case 'm': return "-";
    case 'j': return "*";
    case 'o': return "/";
    case 'X': return "=";
    case 'l': return ",";
    case 'M': return Keys::Enter;
    default: return {};
  }
}

}  // namespace

std::string DecodeEscapeSequence(std::string_view rest) {
  if (rest.size() < 2 || (rest[0] != '[' && rest[0] != 'O')) return {};
  // Two bytes after ESC O may be a keypad key. Otherwise, as with ESC O P, the checks below still
  // apply.
  if (rest[0] == 'O' && rest.size() == 2) {
    std::string key = KeypadKey(rest[1]);
    if (!key.empty()) return key;
  }
  const char final = rest.back();
  // Everything between the introducer and the final byte: "[1;5A" gives "1;5".
  std::string_view parameters = rest.substr(1, rest.size() - 2);
  // A modifier of 1 means none: "[1;1A" is a plain arrow.
  if (parameters.ends_with(";1")) parameters.remove_suffix(2);
  if (final == '~') {
    static constexpr struct {
      std::string_view number;
      int scan;
    } Tilde[] = {{"1", 71},  {"7", 71},  {"4", 79},  {"8", 79},   {"2", 82},
                 {"3", 83},  {"5", 73},  {"6", 81},  {"11", 59},  {"12", 60},
                 {"13", 61}, {"14", 62}, {"15", 63}, {"17", 64},  {"18", 65},
                 {"19", 66}, {"20", 67}, {"21", 68}, {"23", 133}, {"24", 134}};
    // 1 and 7 both mean Home, and 4 and 8 both mean End. 11 to 15 and 17 to 21 are F1 to F10, and
    // 23 and 24 are F11 and F12. "[3~" gives Del, scan code 83.
    for (const auto& key : Tilde) {
      if (parameters == key.number) return Extended(key.scan);
    }
    return {};
  }
  // Any modifier still left gives no key, as with "1;5" for Ctrl, so "[1;5A" is dropped while "[A"
  // and "[1A" pass.
  if (!parameters.empty() && parameters != "1") return {};
  switch (final) {
    case 'A': return Keys::Up;
    case 'B': return Keys::Down;
    case 'C': return Keys::Right;
    case 'D': return Keys::Left;
    case 'H': return Extended(71);
    case 'F': return Extended(79);
    case 'Z': return rest[0] == '[' ? Keys::ShiftTab : std::string{};
    // P to S are F1 to F4 only after O.
    case 'P': return rest[0] == 'O' ? Extended(59) : std::string{};
    case 'Q': return rest[0] == 'O' ? Extended(60) : std::string{};
    case 'R': return rest[0] == 'O' ? Extended(61) : std::string{};
    case 'S': return rest[0] == 'O' ? Extended(62) : std::string{};
    default: return {};
  }
}

std::string DecodeKey(TerminalKey key) {
  if (key.isFunctionKey) return DecodeFunctionKey(key.code, key.name);
  switch (key.code) {
    case '\r':
    case '\n': return Keys::Enter;
    case '\b':
    case 0x7F: return Keys::Backspace;
    case '\t': return Keys::Tab;
    case 0x1B: return Keys::Escape;
    case 0x03: return Keys::Break;
    default: break;
  }
  // Other control characters carry no console key. A glyph the code page
  // shows for a control code (an arrow, a smiling face) is not taken as that
  // code either: a pasted left-arrow glyph must not act as Esc.
  const auto byte = UnicodeToCp437(static_cast<char32_t>(key.code));
  // Characters outside the code page, control codes and DEL give no key.
  if (!byte || *byte < 0x20 || *byte == 0x7F) return {};
  return std::string(1, static_cast<char>(*byte));
}

}  // namespace wellrun
