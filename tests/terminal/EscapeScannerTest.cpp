// Where escape sequences end, for keys and terminal answers alike: each
// case is what followed Esc, fed byte by byte.
#include <gtest/gtest.h>

#include <string>

#include "terminal/EscapeScanner.h"

namespace wellrun {
namespace {

using Step = EscapeScanner::Step;

struct Scanned {
  Step last = Step::More;
  std::size_t fed = 0;  // bytes fed up to the one that ended or broke the sequence
  std::string sequence;
  std::string leftover;
  EscapeKind kind = EscapeKind::Unknown;
};

Scanned Scan(std::string_view afterEsc) {
  EscapeScanner scanner;
  scanner.Begin();
  Scanned scanned;
  for (const char byte : afterEsc) {
    ++scanned.fed;
    scanned.last = scanner.Feed(byte);
    if (scanned.last != Step::More) break;
  }
  scanned.sequence = std::string(scanner.Sequence());
  scanned.leftover = std::string(scanner.Leftover());
  scanned.kind = scanner.Kind();
  return scanned;
}

// A device-attributes answer of 68 bytes, longer than any key sequence and
// than the start-up reader once allowed: it must still end at its final
// byte, as one answer, and never be read as typed keys.
std::string LongAttributesAnswer() {
  return "[?65;1;2;3;4;6;7;8;9;12;15;16;17;18;21;22;23;24;28;29;42;44;52;164c";
}

TEST(EscapeScanner, WhereSequencesEnd) {
  ASSERT_EQ(LongAttributesAnswer().size() + 1, 68u);  // with its Esc
  const struct {
    const char* name;
    std::string afterEsc;
    Step last;
    std::string sequence;
    std::string leftover;
    EscapeKind kind;
  } cases[] = {
      {"incomplete", "[1;5", Step::More, "[1;5", "", EscapeKind::Control},
      {"arrow", "[A", Step::Done, "[A", "", EscapeKind::Control},
      {"function key", "[15~", Step::Done, "[15~", "", EscapeKind::Control},
      {"Ctrl+Up", "[1;5A", Step::Done, "[1;5A", "", EscapeKind::Control},
      {"device attributes", "[?62;4c", Step::Done, "[?62;4c", "", EscapeKind::Control},
      {"68-byte device attributes", LongAttributesAnswer(), Step::Done, LongAttributesAnswer(), "",
       EscapeKind::Control},
      {"sixel geometry", "[?2;0;1000;750S", Step::Done, "[?2;0;1000;750S", "", EscapeKind::Control},
      {"broken by Enter", "[?6\r", Step::Broken, "[?6", "\r", EscapeKind::Control},
      {"overlong", "[" + std::string(300, '1') + "c", Step::Broken, "[" + std::string(255, '1'),
       "1", EscapeKind::Control},
      {"SS3 arrow", "OA", Step::Done, "OA", "", EscapeKind::Ss3},
      {"keypad 1", "Oq", Step::Done, "Oq", "", EscapeKind::Ss3},
      {"SS3 broken by Enter", "O\r", Step::Broken, "O", "\r", EscapeKind::Ss3},
      {"graphics answer", "_Gi=31;OK\x1b\\", Step::Done, "_Gi=31;OK", "", EscapeKind::String},
      {"terminal name", "P>|WezTerm 20230712\x1b\\", Step::Done, "P>|WezTerm 20230712", "",
       EscapeKind::String},
      {"colour answer ended by BEL", "]11;rgb:0/0/0\x07", Step::Done, "]11;rgb:0/0/0", "",
       EscapeKind::String},
      {"string cut by a sequence", "_Gi=31;O\x1b[", Step::Broken, "_Gi=31;O", "\x1b[",
       EscapeKind::String},
      {"endless string", "_" + std::string(5000, 'A'), Step::Broken, "_" + std::string(4095, 'A'),
       "A", EscapeKind::String},
      {"Alt+x", "x", Step::Done, "x", "", EscapeKind::Alt},
      {"Esc twice", "\x1b[A", Step::Broken, "", "\x1b", EscapeKind::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Scanned scanned = Scan(c.afterEsc);
    EXPECT_EQ(scanned.last, c.last);
    EXPECT_EQ(scanned.sequence, c.sequence);
    EXPECT_EQ(scanned.leftover, c.leftover);
    EXPECT_EQ(scanned.kind, c.kind);
  }
}

TEST(EscapeScanner, InSequenceUntilItEnds) {
  EscapeScanner scanner;
  EXPECT_FALSE(scanner.InSequence());
  scanner.Begin();
  EXPECT_TRUE(scanner.InSequence());
  EXPECT_EQ(scanner.Feed('['), Step::More);
  EXPECT_TRUE(scanner.InSequence());
  EXPECT_EQ(scanner.Feed('B'), Step::Done);
  EXPECT_FALSE(scanner.InSequence());
  // A byte after the end is not part of it.
  EXPECT_EQ(scanner.Feed('x'), Step::Broken);
  EXPECT_EQ(scanner.Leftover(), "x");
}

}  // namespace
}  // namespace wellrun
