#include <curses.h>
#include <gtest/gtest.h>

#include "console/Frontend.h"
#include "terminal/KeyDecoder.h"

namespace wellrun {
namespace {

std::string Extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

TEST(KeyDecoder, KeysOfTheConsole) {
  const struct {
    TerminalKey in;
    std::string out;
  } cases[] = {
      {{false, 'a'}, "a"},
      {{false, '7'}, "7"},
      {{false, ' '}, " "},
      {{false, '~'}, "~"},
      {{false, '\r'}, Keys::Enter},
      {{false, '\n'}, Keys::Enter},
      {{true, KEY_ENTER}, Keys::Enter},
      {{false, 0x7F}, Keys::Backspace},
      {{false, '\b'}, Keys::Backspace},
      {{true, KEY_BACKSPACE}, Keys::Backspace},
      {{false, 0x1B}, Keys::Escape},
      {{false, '\t'}, Keys::Tab},
      {{true, KEY_BTAB}, Keys::ShiftTab},
      {{false, 0x03}, Keys::Break},
      {{true, KEY_UP}, Keys::Up},
      {{true, KEY_DOWN}, Keys::Down},
      {{true, KEY_LEFT}, Keys::Left},
      {{true, KEY_RIGHT}, Keys::Right},
      {{true, KEY_HOME}, Extended(71)},
      {{true, KEY_END}, Extended(79)},
      {{true, KEY_PPAGE}, Extended(73)},
      {{true, KEY_NPAGE}, Extended(81)},
      {{true, KEY_IC}, Extended(82)},
      {{true, KEY_DC}, Extended(83)},
      {{true, static_cast<std::uint32_t>(KEY_F(1))}, Extended(59)},
      {{true, static_cast<std::uint32_t>(KEY_F(10))}, Extended(68)},
      {{true, static_cast<std::uint32_t>(KEY_F(12))}, Extended(134)},
      // Typed letters of the code page arrive as its bytes.
      {{false, U'\u00E9'}, "\x82"},
      {{false, U'\u00A3'}, "\x9C"},
      {{false, U'\u00F1'}, "\xA4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeKey(c.in), c.out)
        << "code " << c.in.code << (c.in.isFunctionKey ? " (key)" : "");
  }
}

TEST(KeyDecoder, InputWithoutAConsoleKeyIsDropped) {
  const TerminalKey cases[] = {
      {false, 0x01},       // Ctrl+A
      {false, 0x1A},       // Ctrl+Z
      {false, 0x00},       //
      {false, U'\u20AC'},  // not in the code page
      {false, U'\u2190'},  // the glyph of byte 27 must not become Esc
      {false, U'\u263A'},  // the glyph of byte 1
      {false, U'\u2302'},  // the glyph of byte 127
      {true, KEY_RESIZE},
      {true, KEY_MOUSE},
      {true, static_cast<std::uint32_t>(KEY_MAX + 5)},  // a key known only by name
  };
  for (const auto& key : cases) EXPECT_EQ(DecodeKey(key), "") << "code " << key.code;
}

// Sequences the terminal description does not name: the usual forms of the
// keys become keys; everything else is dropped rather than read as Esc.
TEST(KeyDecoder, EscapeSequencesWithoutAName) {
  const struct {
    const char* afterEsc;
    std::string key;
  } cases[] = {
      {"[A", Keys::Up},
      {"OA", Keys::Up},
      {"[1;1B", Keys::Down},
      {"[C", Keys::Right},
      {"OD", Keys::Left},
      {"[Z", Keys::ShiftTab},
      {"[H", Extended(71)},
      {"OF", Extended(79)},
      {"[1~", Extended(71)},
      {"[3~", Extended(83)},
      {"[5~", Extended(73)},
      {"[6~", Extended(81)},
      {"OP", Extended(59)},
      {"[15~", Extended(63)},
      {"[24~", Extended(134)},
      {"OM", Keys::Enter},
      {"[1;5A", ""},  // Ctrl+Up
      {"[3;5~", ""},  // Ctrl+Del
      {"[99~", ""},
      {"[I", ""},     // focus report
      {"[200~", ""},  // start of a paste
      {"x", ""},
      {"[", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeEscapeSequence(c.afterEsc), c.key) << c.afterEsc;
}

// The numeric keypad gives the characters printed on its keys in both of
// its modes: in numeric mode the terminal sends them as typed, in
// application mode (which the frontend switches on with the keypad) as
// ESC O and a letter, some of which the terminal description names.
TEST(KeyDecoder, KeypadKeysInBothModes) {
  const struct {
    const char* key;
    std::string numeric;      // typed in numeric mode
    std::string application;  // what follows Esc in application mode
    std::string console;
  } cases[] = {
      {"KP0", "0", "Op", "0"},
      {"KP1", "1", "Oq", "1"},
      {"KP2", "2", "Or", "2"},
      {"KP3", "3", "Os", "3"},
      {"KP4", "4", "Ot", "4"},
      {"KP5", "5", "Ou", "5"},
      {"KP6", "6", "Ov", "6"},
      {"KP7", "7", "Ow", "7"},
      {"KP8", "8", "Ox", "8"},
      {"KP9", "9", "Oy", "9"},
      {"KP.", ".", "On", "."},
      {"KP+", "+", "Ok", "+"},
      {"KP-", "-", "Om", "-"},
      {"KP*", "*", "Oj", "*"},
      {"KP/", "/", "Oo", "/"},
      {"KP=", "=", "OX", "="},
      {"KP Enter", "\r", "OM", Keys::Enter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(DecodeKey({false, static_cast<std::uint32_t>(c.numeric[0])}), c.console);
    EXPECT_EQ(DecodeEscapeSequence(c.application), c.console);
  }
  // Application-mode keys the terminal description names for the curses library.
  const struct {
    int code;
    std::string console;
  } named[] = {{KEY_A1, "7"}, {KEY_A3, "9"}, {KEY_B2, "5"},
               {KEY_C1, "1"}, {KEY_C3, "3"}, {KEY_ENTER, Keys::Enter}};
  for (const auto& c : named) {
    EXPECT_EQ(DecodeKey({true, static_cast<std::uint32_t>(c.code)}), c.console) << c.code;
  }
  // ... and keys it names beyond the standard ones, numbered as they come.
  const struct {
    const char* name;
    std::string console;
  } extended[] = {{"kpZRO", "0"}, {"kc2", "2"},   {"kb1", "4"},   {"kb3", "6"},
                  {"ka2", "8"},   {"kpDOT", "."}, {"kpADD", "+"}, {"kpSUB", "-"},
                  {"kpMUL", "*"}, {"kpDIV", "/"}, {"kpCMA", ","}, {"kUP5", ""}};
  for (const auto& c : extended) {
    EXPECT_EQ(DecodeKey({true, static_cast<std::uint32_t>(KEY_MAX + 20), c.name}), c.console)
        << c.name;
  }
  // With a modifier, or any other letter after ESC O, nothing is typed.
  for (const char* other : {"O2q", "Oz", "Oa", "O5p"}) {
    EXPECT_EQ(DecodeEscapeSequence(other), "") << other;
  }
}

}  // namespace
}  // namespace wellrun
