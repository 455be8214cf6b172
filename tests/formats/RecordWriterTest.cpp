#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/FileItemReader.h"
#include "formats/NumberReading.h"
#include "formats/NumberText.h"
#include "formats/RecordWriter.h"

namespace wellrun {
namespace {

std::string WellRecord(std::string_view date, float p, float g, float o, float w) {
  return RecordWriter().Text(date).Number(p).Number(g).Number(o).Number(w).Line();
}

TEST(RecordWriter, Lines) {
  EXPECT_EQ(WellRecord("1/01/1988", 2500, 15000, 300, 20), "\"1/01/1988\",2500,15000,300,20\r\n");
  EXPECT_EQ(WellRecord("Jan 1, 1988", -0.5f, 0.5f, 0, 12345678),
            "\"Jan 1, 1988\",-.5,.5,0,1.234568E+07\r\n");
  EXPECT_EQ(RecordWriter().Text("ACME").Text("C:\\WELLS\\").Number(2).Line(),
            "\"ACME\",\"C:\\WELLS\\\",2\r\n");
  EXPECT_EQ(RecordWriter().Text("").Line(), "\"\"\r\n");
}

// A double quote inside a text item would end the item early on reading, shift
// every later item of the file and lose the rest of the text; it is written as
// an apostrophe so that the record reads back as one item.
TEST(RecordWriter, DoubleQuoteInTextReadsBack) {
  const std::string line = WellRecord("5\" casing, 1/01/1988", 1, 2, 3, 4);
  EXPECT_EQ(line, "\"5' casing, 1/01/1988\",1,2,3,4\r\n");
  FileItemReader reader(line);
  EXPECT_EQ(reader.ReadText(), "5' casing, 1/01/1988");
  for (float expected : {1.0f, 2.0f, 3.0f, 4.0f}) EXPECT_EQ(reader.ReadNumber(), expected);
  EXPECT_TRUE(reader.AtEnd());
}

// Readings typed with at most six significant digits come back from the file
// exactly as they were stored.
TEST(RecordWriter, TypedReadingsReadBackUnchanged) {
  std::string file;
  std::vector<float> written;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 4000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const int digits = static_cast<int>(seed >> 12) % 1000000;
    const int exponent = static_cast<int>(seed % 31) - 15;
    const std::string typed = std::to_string(digits) + "E" + std::to_string(exponent);
    const float value = static_cast<float>((seed & 1 ? -1 : 1) * ReadNumber(typed));
    written.push_back(value);
    file += RecordWriter().Text("d").Number(value).Line();
  }
  FileItemReader reader(file);
  for (float value : written) {
    EXPECT_EQ(reader.ReadText(), "d");
    EXPECT_EQ(reader.ReadNumber(), value) << RecordForm(value);
  }
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace wellrun
