#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "formats/NumberText.h"

namespace wellrun {
namespace {

struct TextCase {
  float value;
  const char* text;
};

TEST(NumberText, SinglePrecisionTable) {
  const TextCase cases[] = {
      {5.0f, "5"},
      {0.25f, ".25"},
      {1.0f / 3.0f, ".3333333"},
      {2.0f / 3.0f, ".6666667"},
      {100000.0f, "100000"},
      {1234567.0f, "1234567"},
      {1234567.8f, "1234568"},
      {12345678.0f, "1.234568E+07"},
      {10000000.0f, "1E+07"},
      {0.000012f, ".000012"},
      {0.0000001f, ".0000001"},
      {0.00000012f, "1.2E-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

// Halves are decided on the exact digits of the stored float, and go away from zero.
TEST(NumberText, RoundsOnTheStoredDigits) {
  const TextCase cases[] = {
      {1234568.5f, "1234569"},           // an exact half after an even digit still goes up
      {1024.0625f, "1024.063"},          // likewise, below the point
      {8.922173500061035f, "8.922174"},  // stored just above a half
      {4.280951499938965f, "4.280951"},  // stored just below a half
      {0.1f, ".1"},                      // stored as .1000000015
      {0.009999999776482582f, ".01"},    // the rounding carries into a new leading digit
      {9.999999717180685e-10f, "1E-09"},
      {99999997952.0f, "1E+11"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {FLT_MAX, "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {123456.7f, "123456.7"},
      {0.0001234567f, "1.234567E-04"},  // more than 7 places after the point
      {-2.5f, "2.5"},                   // the number text holds no sign
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberText, DoublePrecision) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1989.0, "1989"},
      {10000.0, "10000"},
      {1.0 / 3.0, ".3333333333333333"},
      {0.1, ".1"},
      {1234567890123456.5, "1234567890123457"},  // exact half after an even digit
      {1e16, "1D+16"},
      {1e100, "1D+100"},
      {2.5e-300, "2.5D-300"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "value " << c.value;
}

// Printing, conversion to text and file records differ only in sign and blanks.
TEST(NumberText, ThreeUses) {
  const struct {
    float value;
    const char* print;
    const char* str;
    const char* record;
  } cases[] = {
      {5.0f, " 5 ", " 5", "5"},
      {12.0f, " 12 ", " 12", "12"},
      {0.0f, " 0 ", " 0", "0"},
      {-0.5f, "-.5 ", "-.5", "-.5"},
      {12345678.0f, " 1.234568E+07 ", " 1.234568E+07", "1.234568E+07"},
      {-1234567.8f, "-1234568 ", "-1234568", "-1234568"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintForm(c.value), c.print) << "value " << c.value;
    EXPECT_EQ(StrForm(c.value), c.str) << "value " << c.value;
    EXPECT_EQ(RecordForm(c.value), c.record) << "value " << c.value;
  }
  EXPECT_EQ(StrForm(1989.0), " 1989");
  EXPECT_EQ(StrForm(-0.25), "-.25");
}

// A value that overflowed single precision must not break the text forms.
TEST(NumberText, NonFiniteValuesStayReadable) {
  EXPECT_EQ(StrForm(std::numeric_limits<float>::infinity()), " INF");
  EXPECT_EQ(StrForm(-std::numeric_limits<float>::infinity()), "-INF");
  EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), "NAN");
}

}  // namespace
}  // namespace wellrun
