// The lines of an export read a piece at a time: line ends of every kind,
// even split between two reads, quotes, blank lines, and a line too long to
// be a row read past without being held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exports/SpreadsheetText.h"
#include "support/TrickleSource.h"

namespace wellrun {
namespace {

std::string Lines(std::string_view bytes, std::size_t piece, char* delimiter = nullptr) {
  testing::TrickleSource source(bytes, piece);
  SheetReader reader(source);
  SheetLine line;
  std::string seen;
  while (reader.Next(line)) {
    seen += std::to_string(line.number) + ":";
    for (const std::string& field : line.fields) seen += "[" + field + "]";
    if (!line.problem.empty()) seen += " " + line.problem;
    seen += "\n";
  }
  if (delimiter != nullptr) *delimiter = reader.Delimiter();
  return seen;
}

TEST(SheetReader, LinesFieldsAndQuotes) {
  const std::string bytes =
      "\xEF\xBB\xBF"
      "a;b;\"c;d\"\r\n\r\n;;\n  1 ; \"x\"\"y\" ;\r\r\n\"open;2\nlast;1,5";
  for (const std::size_t piece : {1, 2, 3, 7, 4096}) {
    char delimiter = 0;
    std::string seen = Lines(bytes, piece, &delimiter);
    EXPECT_EQ(seen, "1:[a][b][c;d]\n4:[1][x\"y][]\n6: a quote is not closed\n7:[last][1,5]\n")
        << piece;
    EXPECT_EQ(delimiter, ';');
  }
}

// The delimiter is the one found most outside quotes: a quoted field full
// of another candidate does not count.
TEST(SheetReader, DelimiterOutsideQuotes) {
  const struct {
    const char* line;
    char delimiter;
  } cases[] = {
      {"\"a,b,c\";1", ';'}, {"\"x;y;z\",1,2", ','}, {"a\tb\t\"c;d;e\"", '\t'},
      {"a;b,c", ';'},       {"abc", ','},           {"\"1,5\";\"2,5\";3", ';'},
  };
  for (const auto& c : cases) EXPECT_EQ(FindDelimiter(c.line), c.delimiter) << c.line;
}

TEST(SheetReader, ALineTooLongIsReadPast) {
  std::string bytes = "Date,Oil\n";
  bytes += std::string(3 * LongestSheetLine, '7');
  bytes += "\n1/2/2000,5\n";
  EXPECT_EQ(Lines(bytes, 64 * 1024),
            "1:[Date][Oil]\n2: longer than 65536 bytes\n3:[1/2/2000][5]\n");
  bytes.resize(bytes.size() - 12);  // the long line last, without its line end
  EXPECT_EQ(Lines(bytes, 64 * 1024), "1:[Date][Oil]\n2: longer than 65536 bytes\n");
}

}  // namespace
}  // namespace wellrun
