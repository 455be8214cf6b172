#include "terminal/KeyDecoder.h"

#include <curses.h>

#include "console/Frontend.h"
#include "terminal/pictures/Cp437.h"

namespace wellrun {
namespace {

std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

std::string DecodeFunctionKey(std::uint32_t code) {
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
    default: break;
  }
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) &&
      code <= static_cast<std::uint32_t>(KEY_F(10))) {
    return Extended(59 + static_cast<int>(code - static_cast<std::uint32_t>(KEY_F(1))));
  }
  return {};
}

}  // namespace

std::string DecodeEscapeSequence(std::string_view rest) {
  if (rest.size() < 2 || (rest[0] != '[' && rest[0] != 'O')) return {};
  const char final = rest.back();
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
    for (const auto& key : Tilde) {
      if (parameters == key.number) return Extended(key.scan);
    }
    return {};
  }
  if (!parameters.empty() && parameters != "1") return {};
  switch (final) {
    case 'A': return Keys::Up;
    case 'B': return Keys::Down;
    case 'C': return Keys::Right;
    case 'D': return Keys::Left;
    case 'H': return Extended(71);
    case 'F': return Extended(79);
    case 'Z': return rest[0] == '[' ? Keys::ShiftTab : std::string{};
    case 'M': return rest[0] == 'O' ? Keys::Enter : std::string{};
    case 'P': return rest[0] == 'O' ? Extended(59) : std::string{};
    case 'Q': return rest[0] == 'O' ? Extended(60) : std::string{};
    case 'R': return rest[0] == 'O' ? Extended(61) : std::string{};
    case 'S': return rest[0] == 'O' ? Extended(62) : std::string{};
    default: return {};
  }
}

EscapeProgress ScanEscapeSequence(std::string_view rest) {
  constexpr std::size_t MaxControlLength = 256;
  constexpr std::size_t MaxStringLength = 4096;
  if (rest.empty()) return EscapeProgress::NeedMore;
  const char introducer = rest[0];
  if (introducer == '[') {
    if (rest.size() == 1) return EscapeProgress::NeedMore;
    const auto last = static_cast<unsigned char>(rest.back());
    const bool parameterOrIntermediate = last >= 0x20 && last <= 0x3F;
    return parameterOrIntermediate && rest.size() < MaxControlLength ? EscapeProgress::NeedMore
                                                                     : EscapeProgress::Complete;
  }
  if (introducer == 'O')
    return rest.size() >= 2 ? EscapeProgress::Complete : EscapeProgress::NeedMore;
  if (introducer == '_' || introducer == 'P' || introducer == ']' || introducer == '^' ||
      introducer == 'X') {
    const bool ended = rest.size() > 1 && (rest.ends_with("\x1b\\") || rest.back() == '\x07');
    return ended || rest.size() >= MaxStringLength ? EscapeProgress::Complete
                                                   : EscapeProgress::NeedMore;
  }
  return EscapeProgress::Complete;
}

std::string DecodeKey(TerminalKey key) {
  if (key.isFunctionKey) return DecodeFunctionKey(key.code);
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
  if (!byte || *byte < 0x20 || *byte == 0x7F) return {};
  return std::string(1, static_cast<char>(*byte));
}

}  // namespace wellrun
