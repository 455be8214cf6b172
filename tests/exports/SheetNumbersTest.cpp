// The numbers exports write, read with the file's decimal mark; a number
// whose meaning depends on a mark nobody has shown is refused.
#include <gtest/gtest.h>

#include "exports/SpreadsheetNumbers.h"

namespace wellrun {
namespace {

// Short names let each case fit one line.
constexpr DecimalMark Unknown = DecimalMark::Unknown;
constexpr DecimalMark Point = DecimalMark::Point;
constexpr DecimalMark Comma = DecimalMark::Comma;

// With the mark Unknown a lone separator is the decimal mark unless it could group thousands:
// 290,5 is 290.5, 0,125 and 1234.567 cannot be groups, and a second mark or repeated groups settle
// the rest.
TEST(SheetNumbers, TheSpellingsExportsWrite) {
  const struct {
    const char* field;
    DecimalMark mark;
    double value;
  } cases[] = {
      {"1166", Unknown, 1166},
      {"+1166", Unknown, 1166},
      {" 1166 ", Unknown, 1166},
      {"-12.5", Unknown, -12.5},
      {"290,5", Unknown, 290.5},
      {"1,166", Point, 1166},
      {"1,166", Comma, 1.166},
      {"1.234", Comma, 1234},
      {"1.234", Point, 1.234},
      {"1.166,5", Unknown, 1166.5},
      {"1,166.5", Unknown, 1166.5},
      {"1,234,567", Unknown, 1234567},
      {"1.234.567", Unknown, 1234567},
      {"0.125", Unknown, 0.125},
      {"0,125", Unknown, 0.125},
      {".5", Unknown, 0.5},
      {"5.", Unknown, 5},
      {"1234.567", Unknown, 1234.567},
      {"1.5E3", Unknown, 1500},
      {"2e-3", Unknown, 0.002},
      {"1e-400", Unknown, 0},
      {"-1e-400", Unknown, 0},
      {"3.4028234E+38", Unknown, 3.4028234e38},
  };
  for (const auto& c : cases) {
    // value starts at -1, a value no case expects, so a call that reports success without writing
    // it fails.
    double value = -1;
    EXPECT_EQ(ReadSheetNumber(c.field, c.mark, value), NumberProblem::None) << c.field;
    EXPECT_DOUBLE_EQ(value, c.value) << c.field;
  }
}

// 1.234 and -1,450 with no known mark are refused as Ambiguous; 1e-400 underflows to 0 and is
// accepted, while the bound for TooLarge lies between 3.4028234E+38 and 3.5E+38, negatives
// included.
TEST(SheetNumbers, WhatIsRefused) {
  const struct {
    const char* field;
    DecimalMark mark;
    NumberProblem problem;
  } cases[] = {
      {"1.234", Unknown, NumberProblem::Ambiguous},
      {"-1,450", Unknown, NumberProblem::Ambiguous},
      {"1e309", Unknown, NumberProblem::TooLarge},
      {"-1e309", Unknown, NumberProblem::TooLarge},
      {"1e400", Unknown, NumberProblem::TooLarge},
      {"3.5E+38", Unknown, NumberProblem::TooLarge},
      {"n/a", Unknown, NumberProblem::NotANumber},
      {"nan", Unknown, NumberProblem::NotANumber},
      {"inf", Unknown, NumberProblem::NotANumber},
      {"-", Unknown, NumberProblem::NotANumber},
      {"1,2,3", Unknown, NumberProblem::NotANumber},
      {"12,34,567", Point, NumberProblem::NotANumber},
      {"1.2,3", Unknown, NumberProblem::NotANumber},
      {"1,5.5,5", Point, NumberProblem::NotANumber},
      {"1 166", Unknown, NumberProblem::NotANumber},
      {"12abc", Unknown, NumberProblem::NotANumber},
      {"1e", Unknown, NumberProblem::NotANumber},
      {"0x10", Unknown, NumberProblem::NotANumber},
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(ReadSheetNumber(c.field, c.mark, value), c.problem) << c.field;
  }
}

// MarkShownBy reports only what one field proves: two digits after a comma, a zero before it, or
// both marks show the decimal mark, repeated commas make it a point, and 1,166 or a whole number
// shows none.
TEST(SheetNumbers, TheMarkANumberShows) {
  EXPECT_EQ(MarkShownBy("290,5"), Comma);
  EXPECT_EQ(MarkShownBy("290.5"), Point);
  EXPECT_EQ(MarkShownBy("1.166,5"), Comma);
  EXPECT_EQ(MarkShownBy("1,234,567"), Point);
  EXPECT_EQ(MarkShownBy("0,125"), Comma);
  EXPECT_EQ(MarkShownBy("1,166"), Unknown);
  EXPECT_EQ(MarkShownBy("1166"), Unknown);
  EXPECT_EQ(MarkShownBy("abc"), Unknown);
}

}  // namespace
}  // namespace wellrun
