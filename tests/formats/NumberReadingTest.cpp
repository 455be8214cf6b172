#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "formats/NumberReading.h"

namespace wellrun {
namespace {

TEST(NumberReading, TextToNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"5", 5},
      {"", 0},
      {"ABC", 0},
      {"12ABC", 12},
      {"1,234", 1},
      {"1 234", 1234},
      {" \t\n -12.5", -12.5},
      {"- 3", -3},
      {"+.5E+1", 5},
      {"1.5d-2", 0.015},
      {"2 E 3", 2000},
      {"1E", 1},
      {".", 0},
      {"E5", 0},
      {"&H1F", 31},
      {"&hff", 255},
      {"&O17", 15},
      {"&17", 15},
      {"&18", 1},
      {"-&H10", -16},
      {"&H", 0},
      {"0.1", 0.1},
      {"000123.4500", 123.45},
      {"1E-400", 0},
      // Many digits, and an exact half between two doubles written in full.
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1.00000000000000011102230246251565404236316680908203125", 1.0},
      {"1.00000000000000011102230246251565404236316680908203126", 1.0000000000000002},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(ReadNumber("1E400")));
}

// Typed answers and file items need to know where the number stopped.
TEST(NumberReading, ScanReportsWhereTheNumberEnded) {
  const struct {
    const char* text;
    std::size_t from;
    double value;
    std::size_t end;
    bool any;
  } cases[] = {
      {"12 ,5", 0, 12, 2, true},   {"12ABC", 0, 12, 2, true}, {"  ABC", 0, 0, 2, false},
      {"1 2 3x", 0, 123, 5, true}, {"a,45", 2, 45, 4, true},  {"  -", 0, 0, 3, false},
      {"", 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    const NumberScan scan = ScanNumber(c.text, c.from);
    EXPECT_EQ(scan.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(scan.end, c.end) << '"' << c.text << '"';
    EXPECT_EQ(scan.any, c.any) << '"' << c.text << '"';
  }
}

// The largest reading is the largest single-precision number, and every
// value that rounds to it: the first that overflows lies halfway between it
// and the next power of two.
TEST(NumberReading, StoredInSinglePrecision) {
  EXPECT_EQ(static_cast<float>(ReadNumber("2.345")), 2.345f);
  const struct {
    double value;
    bool overflows;
  } cases[] = {
      {3.4028234e38, false},
      {0x1.fffffep127, false},         // the largest float itself
      {0x1.fffffefffffffp127, false},  // just short of halfway: rounds down to it
      {0x1.ffffffp127, true},          // halfway: rounds to infinity
      {-0x1.fffffep127, false},
      {-0x1.ffffffp127, true},
      {1e39, true},
      {-1e39, true},
      {std::numeric_limits<double>::quiet_NaN(), true},
      {std::numeric_limits<double>::infinity(), true},
  };
  for (const auto& c : cases) EXPECT_EQ(OverflowsFloat(c.value), c.overflows) << c.value;
  EXPECT_EQ(static_cast<float>(ReadNumber("3.4028235E+38")), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace wellrun

namespace wellrun {
namespace {

// Plain numbers (the readings of every well file) take a short way through
// the reader: it must give exactly the correctly rounded value, and end where
// the full reading ends, for every length of digits and place of the point.
TEST(NumberReadingPlain, AgreesWithCorrectRoundingAndEndsAfterTheNumber) {
  std::mt19937 random(12345);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    if (random() % 4 == 0) text += random() % 2 ? '-' : '+';
    const int digits = 1 + static_cast<int>(random() % 19);
    const int point = static_cast<int>(random() % (digits + 2)) - 1;
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    const std::size_t length = text.size();
    text += random() % 2 ? "," : "";
    const NumberScan scan = ScanNumber(text);
    EXPECT_EQ(scan.value, std::strtod(text.c_str(), nullptr)) << text;
    EXPECT_EQ(scan.end, length) << text;
    EXPECT_TRUE(scan.any) << text;
  }
}

}  // namespace
}  // namespace wellrun
