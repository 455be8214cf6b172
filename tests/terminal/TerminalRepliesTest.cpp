// The reader of the terminal's answers at start-up: each case is fed whole,
// byte by byte and cut at every place into two reads, since a terminal's
// answer may arrive in any pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/TerminalReplies.h"

namespace wellrun {
namespace {

// Turns bytes into readable text for failure messages: ESC becomes "ESC" and other bytes below
// 0x20 become a caret and a letter; bytes from 0x20 up, 0x7f and 0xff included, pass unchanged.
std::string Printable(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    if (c == '\x1b') {
      text += "ESC";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Adding 64 gives caret notation, e.g. '\r' (13) becomes 77, "^M".
      text += "^" + std::string(1, static_cast<char>(c + 64));
    } else {
      text += c;
    }
  }
  return text;
}

// What one run of the parser yields: the abilities at the end, and every byte it handed back as
// not part of an answer.
struct Fed {
  TerminalAbilities abilities;
  std::string other;
};

// A fresh parser for each call, so nothing carries over from one split of a case to the next.
Fed Feed(const std::vector<std::string_view>& pieces) {
  ReplyParser parser;
  Fed fed;
  for (std::string_view piece : pieces) {
    parser.Feed(piece);
    // Taking the bytes after each piece, not once at the end, means bytes handed back in the
    // middle of the stream are collected too, in the order they came.
    fed.other += parser.TakeOtherBytes();
  }
  fed.abilities = parser.Abilities();
  return fed;
}

// Abilities as after a reply: answered is set and the two flags are given; every other field keeps
// its default, which matters because the cases compare whole structs.
TerminalAbilities Answered(bool kitty, bool sixel) {
  TerminalAbilities abilities;
  abilities.answered = true;
  abilities.kittyGraphics = kitty;
  abilities.sixel = sixel;
  return abilities;
}

TEST(TerminalReplies, AnswersInAnyPieces) {
  TerminalAbilities named = Answered(false, false);
  named.terminalName = "WezTerm 20230712-072601-f4abf8fd";
  TerminalAbilities full = Answered(false, true);
  full.colourRegisters = 256;
  full.sixelMaxWidth = 1000;
  full.sixelMaxHeight = 750;
  full.cellWidth = 10;
  full.cellHeight = 20;

  const struct {
    const char* name;
    std::string bytes;
    TerminalAbilities abilities;
    std::string other;
  } cases[] = {
      {"kitty graphics, no sixel", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", Answered(true, false), ""},
      {"kitty graphics and sixel", "\x1b_Gi=31;OK\x1b\\\x1b[?62;4;22c", Answered(true, true), ""},
      {"sixel in the attributes", "\x1b[?63;1;2;4;6;9;15;16;17;18;21;22;28;29c",
       Answered(false, true), ""},
      // 68 bytes, more than a key sequence ever has: still one answer.
      {"long device attributes",
       "\x1b[?65;1;2;3;4;6;7;8;9;12;15;16;17;18;21;22;23;24;28;29;42;44;52;164c",
       Answered(false, true), ""},
      {"terminal name and version", "\x1bP>|WezTerm 20230712-072601-f4abf8fd\x1b\\\x1b[?62c", named,
       ""},
      {"no sixel: VT100 with options", "\x1b[?1;2c", Answered(false, false), ""},
      {"4 as the level is no sixel", "\x1b[?4;6c", Answered(false, false), ""},
      {"graphics error", "\x1b_Gi=31;EINVAL:unsupported\x1b\\\x1b[?62c", Answered(false, false),
       ""},
      {"graphics answer for another id", "\x1b_Gi=7;OK\x1b\\\x1b[?62c", Answered(false, false), ""},
      {"geometry, registers, cell size",
       "\x1b[?1;0;256S\x1b[?2;0;1000;750S\x1b[6;20;10t\x1b[?64;4c", full, ""},
      {"refused geometry", "\x1b[?2;3;0S\x1b[?1;2;0S\x1b[?62;4c", Answered(false, true), ""},
      {"no answer", "", TerminalAbilities{}, ""},
      {"garbage", "\x01zz\x7f\xff", TerminalAbilities{}, "\x01zz\x7f\xff"},
      {"malformed attributes", "\x1b[?62;4xc", TerminalAbilities{}, "c"},
      {"keys typed meanwhile", "1\x1b[A\x1bOB\x1b[?62;4c\r", Answered(false, true),
       "1\x1b[A\x1bOB\r"},
      {"Esc typed, then an answer", "\x1b\x1b[?62;4c", Answered(false, true), "\x1b"},
      {"Alt+x typed", "\x1bx\x1b[?62c", Answered(false, false), "\x1bx"},
      {"other answers are dropped", "\x1b]11;rgb:0000/0000/0000\x07\x1bP1$r0m\x1b\\\x1b[>1;10;0c",
       TerminalAbilities{}, ""},
      {"graphics answer cut by an escape", "\x1b_Gi=31;O\x1b[?62;4c", Answered(false, true), ""},
      {"control sequence cut by a control", "\x1b[?6\r", TerminalAbilities{}, "\x1b[?6\r"},
  };
  // Each case is fed whole, one byte per piece, and in two pieces at every cut. For 5 bytes that
  // is 1 + 1 + 4 = 6 runs, all expected to give the same result.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::string_view>> splits;
    const std::string_view bytes(c.bytes);
    splits.push_back({bytes});
    std::vector<std::string_view> single;
    for (std::size_t i = 0; i < bytes.size(); ++i) single.push_back(bytes.substr(i, 1));
    // An empty case gets no one-byte split, since an empty list of pieces would leave
    // pieces.front() with nothing to name.
    if (!single.empty()) splits.push_back(single);
    // The cut runs from 1 to size - 1, so neither piece is ever empty.
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
      splits.push_back({bytes.substr(0, cut), bytes.substr(cut)});
    }
    for (const auto& pieces : splits) {
      const Fed fed = Feed(pieces);
      // The count and first piece in the message show which split failed.
      EXPECT_EQ(fed.abilities, c.abilities)
          << pieces.size() << " pieces, first " << Printable(pieces.front());
      EXPECT_EQ(Printable(fed.other), Printable(c.other))
          << pieces.size() << " pieces, first " << Printable(pieces.front());
    }
  }
}

// The wait ends with the device attributes; a sequence still open when
// the time is up is what the probe gives a moment longer.
TEST(TerminalReplies, FinishedAndOpenSequences) {
  ReplyParser parser;
  // Stops at the ESC that may open the string terminator, so the sequence is still open.
  parser.Feed("\x1b_Gi=31;OK\x1b");
  EXPECT_FALSE(parser.Finished());
  EXPECT_TRUE(parser.InSequence());
  parser.Feed("\\\x1b[?62");
  EXPECT_TRUE(parser.InSequence());
  parser.Feed(";4c");
  // Only the device attributes' final 'c' ends the wait.
  EXPECT_TRUE(parser.Finished());
  EXPECT_FALSE(parser.InSequence());
}

// A string that never ends is given up after a bound, so keys after it
// count again.
TEST(TerminalReplies, EndlessStringIsGivenUp) {
  ReplyParser parser;
  // 5000 bytes runs past the bound: what follows is handed back, so other ends with the last A and
  // the 7 as a key, and it stays far shorter than the string.
  parser.Feed("\x1b_G" + std::string(5000, 'A') + "7");
  EXPECT_FALSE(parser.InSequence());
  const std::string other = parser.TakeOtherBytes();
  EXPECT_TRUE(other.ends_with("A7"));
  EXPECT_LT(other.size(), 1000u);
}

}  // namespace
}  // namespace wellrun
