#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "base/Failure.h"
#include "formats/FileItemReader.h"
#include "formats/TypedAnswer.h"
#include "support/FailureCodeOf.h"
#include "support/TrickleSource.h"

namespace wellrun {
namespace {

using Items = std::vector<TypedItem>;
using namespace std::string_literals;

const std::string Sample =
    "\"1/01/1988\",2500,15000,300,20\r\n"
    "\"2/1988\",2450,14800,290,25\r\n";

// Reads the expected items in order (text or number by the expected value's kind),
// then, when a failure is expected, one more item of the given kind.
struct ReadCase {
  const char* name;
  std::string data;
  Items items;
  int failure = 0;  // failure number of the next read, 0 for none
  ItemKind failingRead = ItemKind::Number;
  bool atEnd = true;  // AtEnd after the items (when no failure is expected)
};

using Trickle = testing::TrickleSource;

TEST(FileItemReader, Table) {
  const ReadCase cases[] = {
      {"sample well file", Sample,
       Items{"1/01/1988"s, 2500.0f, 15000.0f, 300.0f, 20.0f, "2/1988"s, 2450.0f, 14800.0f, 290.0f,
             25.0f}},
      {"configuration line", "\"ACME\",\"C:\\WELLS\\\",2\r\n",
       Items{"ACME"s, "C:\\WELLS\\"s, 2.0f}},
      {"empty file", "", Items{}},
      {"last line without line end", "\"d\",1,-2.5,.5,1.234568E+07",
       Items{"d"s, 1.0f, -2.5f, 0.5f, 12345680.0f}},
      {"comma inside quotes", "\"Jan 1, 1988\",7\r\n", Items{"Jan 1, 1988"s, 7.0f}},
      // A record may go on on the next line; a line end after a comma adds no item.
      {"record over two lines", "\"d\",1,2,\r\n3,4\r\n", Items{"d"s, 1.0f, 2.0f, 3.0f, 4.0f}},
      {"line split without a comma", "\"d\",1,2\r\n3,4\r\n", Items{"d"s, 1.0f, 2.0f, 3.0f, 4.0f}},
      {"texts over two lines", "\"ACME\" , \r\n\"C:\\\",2", Items{"ACME"s, "C:\\"s, 2.0f}},
      {"blanks around items", "  \"x\"  ,  12  ,  -3.5E2 \r\n", Items{"x"s, 12.0f, -350.0f}},
      {"a number ends at a blank", "1 2,3", Items{1.0f, 2.0f, 3.0f}},
      {"plain text loses trailing blanks", "ACME INC   ,x\r\n", Items{"ACME INC"s, "x"s}},
      {"CR alone ends a line", "\"a\"\r\"b\"", Items{"a"s, "b"s}},
      {"text after a closing quote is the next item", "\"ab\"cd,1", Items{"ab"s, "cd"s, 1.0f}},
      {"no closing quote", "\"open, to the end", Items{"open, to the end"s}},
      // A line feed alone ends a line too (files from Unix editors and
      // spreadsheets); inside quotes it is part of the text.
      {"bare line feeds end lines", "AB\nCD,7\n,\"x\ny\"", Items{"AB"s, "CD"s, 7.0f, ""s, "x\ny"s}},
      {"bare line feeds separate records",
       "\"1/01/1988\",2500,15000,300,20\n\"2/1988\",2450,14800,290,25\n",
       Items{"1/01/1988"s, 2500.0f, 15000.0f, 300.0f, 20.0f, "2/1988"s, 2450.0f, 14800.0f, 290.0f,
             25.0f}},
      // Ctrl-Z ends the file, both between records and inside an item.
      {"Ctrl-Z after the last record", Sample + "\x1A\"junk\",1,2,3,4\r\n",
       Items{"1/01/1988"s, 2500.0f, 15000.0f, 300.0f, 20.0f, "2/1988"s, 2450.0f, 14800.0f, 290.0f,
             25.0f}},
      {"Ctrl-Z inside a record", "\"d\",1,2\x1A,3,4\r\n", Items{"d"s, 1.0f, 2.0f},
       FailureCode::InputPastEnd},
      {"Ctrl-Z inside quotes", "\"ab\x1A\",1", Items{"ab"s}, FailureCode::InputPastEnd},
      // Short records: the reader runs out of input in the middle of a record.
      {"last record lacks an item", "\"d\",1,2,3\r\n", Items{"d"s, 1.0f, 2.0f, 3.0f},
       FailureCode::InputPastEnd},
      {"last record ends in a comma", "\"d\",1,2,3,", Items{"d"s, 1.0f, 2.0f, 3.0f},
       FailureCode::InputPastEnd},
      {"empty line after the last record", "\"d\",1,2,3,4\r\n\r\n",
       Items{"d"s, 1.0f, 2.0f, 3.0f, 4.0f, ""s}, FailureCode::InputPastEnd},
      {"only blanks left", "\"d\"\r\n   ", Items{"d"s}, FailureCode::InputPastEnd, ItemKind::Text},
      // A number item must hold a number.
      {"number beyond single precision", "1E39,5", Items{}, FailureCode::Overflow},
      {"a word where a number stands", "Date,Pressure\r\n", Items{"Date"s},
       FailureCode::TypeMismatch},
      {"an empty number item", ",,5\r\n", Items{""s}, FailureCode::TypeMismatch},
  };
  for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(
          std::string(c.name) + ", read " +
          (piece == 0 ? std::string("from memory") : std::to_string(piece) + " at a time"));
      Trickle source(c.data, piece);
      FileItemReader fromMemory(c.data);
      FileItemReader fromSource(source);
      FileItemReader& reader = piece == 0 ? fromMemory : fromSource;
      for (const auto& expected : c.items) {
        if (const auto* text = std::get_if<std::string>(&expected)) {
          EXPECT_EQ(reader.ReadText(), *text);
        } else {
          EXPECT_EQ(reader.ReadNumber(), std::get<float>(expected));
        }
      }
      if (c.failure == 0) {
        EXPECT_EQ(reader.AtEnd(), c.atEnd);
        continue;
      }
      const int failure = testing::FailureCodeOf([&] {
        if (c.failingRead == ItemKind::Text) {
          reader.ReadText();
        } else {
          reader.ReadNumber();
        }
      });
      EXPECT_EQ(failure, c.failure);
    }
  }
}

// Every failure names the file, the line and the item on that line, and
// what was found there.
TEST(FileItemReader, FailuresSayWhereAndWhat) {
  const struct {
    std::string data;
    int numbers;  // number items read after the first text item
    int failure;
    std::string detail;
  } cases[] = {
      {"Date,Pressure,Gas\r\n", 1, 13, "WELL7.TXT line 1, item 2: \"Pressure\" is not a number"},
      {"\"a\",1,,4\r\n", 3, 13,
       "WELL7.TXT line 1, item 3: a number is missing (the item is empty)"},
      {"\"a\",1\n2,1E40\n", 3, 6, "WELL7.TXT line 2, item 2: \"1E40\" is too large for a reading"},
      {"x," + std::string(5000, '7'), 1, 7,
       "WELL7.TXT line 1, item 2: an item of more than 4096 characters"},
      {"\"a\",1", 2, 62, "WELL7.TXT line 1, item 3: the file ends where an item should stand"},
  };
  for (const auto& c : cases) {
    FileItemReader reader(c.data, "WELL7.TXT");
    try {
      reader.ReadText();
      for (int i = 0; i < c.numbers; ++i) {
        reader.ReadNumber();
      }
      ADD_FAILURE() << "no failure: " << c.detail;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.code, c.failure);
      EXPECT_EQ(failure.detail, c.detail);
    }
  }
}

// The load loop asks for the end before every record and only there.
TEST(FileItemReader, LoadLoopOverTheSample) {
  FileItemReader reader(Sample);
  int records = 0;
  float maxReading = 0;
  while (!reader.AtEnd()) {
    reader.ReadText();
    for (int i = 0; i < 4; ++i) {
      const float value = reader.ReadNumber();
      if (value > maxReading) maxReading = value;
    }
    ++records;
  }
  EXPECT_EQ(records, 2);
  EXPECT_EQ(maxReading, 15000.0f);
}

}  // namespace
}  // namespace wellrun
