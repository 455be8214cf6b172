#include <gtest/gtest.h>

#include <limits>

#include "formats/PrintUsing.h"

namespace wellrun {
namespace {

TEST(PrintUsing, Table) {
  const struct {
    const char* tmpl;
    float value;
    const char* out;
  } cases[] = {
      // The listing's own examples.
      {"###,###", 1234.5f, "  1,235"},
      {"###,###", 999999.0f, "999,999"},
      {"###,###", 1000000.0f, "%1,000,000"},
      {"###,###", -100000.0f, "%-100,000"},
      {"######,###", 12345678.0f, "12,345,678"},
      {"######,###", 99999999.0f, "%100,000,000"},
      {"####,###.##", 0.0f, "       0.00"},
      {"####,###.##", 0.5f, "       0.50"},
      {"####,###.##", -999999.0f, "-999,999.00"},
      {"####,###.##", 1000000.0f, "%1,000,000.00"},
      // Largest values without overflow, positive and negative.
      {"###,###", -99999.0f, "-99,999"},
      {"######,###", -9999999.0f, "-9,999,999"},
      {"####,###.##", 999999.9375f, " 999,999.94"},
      // Rounding on the stored value, halves away from zero.
      {"####,###.##", 2.345f, "       2.35"},
      {"####,###.##", 0.125f, "       0.13"},
      {"###,###", 0.5f, "      1"},
      {"###,###", 0.4f, "      0"},
      {"######,###", 1234567.8f, " 1,234,568"},
      {"####,###.##", 1234567.8f, "%1,234,567.75"},
      // A zero before the point only when the field has room for it.
      {"####,###.##", -0.5f, "      -0.50"},
      {".##", 0.5f, ".50"},
      {"#", 0.0f, "0"},
      // Far too wide: exponent form with N - 1 digits before the point.
      {"###,###", 1234567890.0f, "% 123457E+04"},
      {"###,###", -1234567890.0f, "%-123457E+04"},
      {"###,###", 1e9f, "% 100000E+04"},
      {"###,###", -1e8f, "%-100000E+03"},
      {"####,###.##", 1e20f, "% 1000000.02E+14"},
      {"###,###", 9999998976.0f, "% 100000E+05"},  // the rounding carries
      // A value that overflowed single precision still prints as an overflow.
      {"###,###", -std::numeric_limits<float>::infinity(), "%-INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintUsing(c.tmpl, c.value), c.out) << c.tmpl << " " << c.value;
  }
}

}  // namespace
}  // namespace wellrun
