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

// Where a sequence after Esc ends, so that the key reader neither stops
// inside a terminal's late answer (whose rest would be typed text) nor reads
// past a key into the next one.
TEST(KeyDecoder, EndOfEscapeSequences) {
  const struct {
    std::string afterEsc;
    EscapeProgress progress;
  } cases[] = {
      {"", EscapeProgress::NeedMore},
      {"[", EscapeProgress::NeedMore},
      {"[1;5", EscapeProgress::NeedMore},
      {"[A", EscapeProgress::Complete},
      {"[15~", EscapeProgress::Complete},
      {"[?62;4", EscapeProgress::NeedMore},
      {"[?62;4c", EscapeProgress::Complete},
      {"[?2;0;1000;750S", EscapeProgress::Complete},
      {"[6;20;10t", EscapeProgress::Complete},
      // A device attributes answer longer than any key sequence.
      {"[?65;1;2;4;6;9;15;16;17;18;21;22;28;29", EscapeProgress::NeedMore},
      {"[?6\r", EscapeProgress::Complete},  // broken by a control: ends there
      {"O", EscapeProgress::NeedMore},
      {"OP", EscapeProgress::Complete},
      {"_Gi=31;OK", EscapeProgress::NeedMore},
      {"_Gi=31;OK\x1b", EscapeProgress::NeedMore},
      {"_Gi=31;OK\x1b\\", EscapeProgress::Complete},
      {"]11;rgb:0/0/0\x07", EscapeProgress::Complete},
      {"P1$r0m\x1b\\", EscapeProgress::Complete},
      {"_" + std::string(5000, 'A'), EscapeProgress::Complete},  // never ends: bounded
      {"x", EscapeProgress::Complete},                           // Alt+x
  };
  for (const auto& c : cases) EXPECT_EQ(ScanEscapeSequence(c.afterEsc), c.progress) << c.afterEsc;
  // Whole answers carry no key.
  for (const char* answer : {"[?62;4c", "[?2;0;1000;750S", "[6;20;10t", "_Gi=31;OK\x1b\\"}) {
    EXPECT_EQ(DecodeEscapeSequence(answer), "") << answer;
  }
}

}  // namespace
}  // namespace wellrun
