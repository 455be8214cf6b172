// Where printed items land: an item that does not fit the rest of the line
// starts a new one, unless the cursor is in column 1; one that ends exactly
// in the last column stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/PrintRules.h"

namespace wellrun {
namespace {

// A device of 80 columns that keeps its lines.
class PaperLines : public PrintDevice {
 public:
  std::vector<std::string> lines{""};
  int Column() const override { return static_cast<int>(lines.back().size()) + 1; }
  int Width() const override { return 80; }
  void PutChar(std::uint8_t ch) override {
    if (Column() > Width()) NewLine();
    lines.back().push_back(static_cast<char>(ch));
  }
  void NewLine() override { lines.emplace_back(); }
};

TEST(PrintRules, AnItemStartsANewLineOnlyWhenItDoesNotFit) {
  const struct {
    int column;  // where the item is printed
    std::size_t length;
    std::size_t lines;  // lines used afterwards
  } cases[] = {
      {71, 10, 1},              // ends exactly in column 80
      {72, 10, 2},              // would end in column 81
      {1, 100, 2},              // longer than a line, from column 1: no empty line first
      {80, 1, 1},  {81, 1, 2},  // the cursor stands past the last column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "+" + std::to_string(c.length));
    PaperLines paper;
    paper.lines.back().assign(static_cast<std::size_t>(c.column - 1), '.');
    PrintItem(paper, std::string(c.length, 'X'));
    EXPECT_EQ(paper.lines.size(), c.lines);
    if (c.lines == 1) {
      EXPECT_EQ(paper.lines[0].size(), static_cast<std::size_t>(c.column) + c.length - 1);
    }
  }
}

}  // namespace
}  // namespace wellrun
