// Phrases of a text grid and their places on a terminal of another size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenFixtures.h"
#include "terminal/pictures/TextPhrases.h"

namespace wellrun {
namespace {

std::string TextOf(const Phrase& phrase) {
  std::string text;
  for (const Cell& cell : phrase.cells) text += static_cast<char>(cell.ch);
  return text;
}

TEST(TextPhrases, PhrasesOfARow) {
  const struct {
    const char* row;
    std::vector<std::pair<int, std::string>> phrases;  // first column, text
  } cases[] = {
      {"TEST CO", {{1, "TEST CO"}}},
      {"  ACME  PETROLEUM", {{3, "ACME"}, {9, "PETROLEUM"}}},
      {"FILE: WELL1   .TXT", {{1, "FILE: WELL1   .TXT"}}},
      {"FILE: A       .TXT", {{1, "FILE: A       .TXT"}}},
      {"FILE: WELL07.TXT  x", {{1, "FILE: WELL07.TXT"}, {19, "x"}}},
      {"    1/88   2   3  10 11", {{5, "1/88"}, {12, "2"}, {16, "3"}, {19, "10 11"}}},
      {"12 1/89 2", {{1, "12 1/89 2"}}},
      {"A  .", {{1, "A"}, {4, "."}}},  // a dot with nothing after it is no extension
      {"Pressure \xC4\xC4     Gas \xC4\xC4", {{1, "Pressure \xC4\xC4"}, {17, "Gas \xC4\xC4"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Screen grid(40, 2);
    Write(grid, 2, 1, c.row, 15, 1);
    const std::vector<Phrase> phrases = Phrases(grid);
    ASSERT_EQ(phrases.size(), c.phrases.size()) << c.row;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
      EXPECT_EQ(phrases[i].row, 2) << c.row;
      EXPECT_EQ(phrases[i].col, c.phrases[i].first) << c.row;
      EXPECT_EQ(TextOf(phrases[i]), c.phrases[i].second) << c.row;
      // The blanks inside keep their colours.
      for (const Cell& cell : phrases[i].cells) EXPECT_EQ(cell.bg, 1);
    }
  }
}

TEST(TextPhrases, PlacesOnTheTerminal) {
  const auto phrase = [](int row, int col, std::size_t length) {
    return Phrase{row, col, std::vector<Cell>(length, Cell{'x', 7, 0})};
  };
  const struct {
    const char* name;
    std::vector<Phrase> phrases;
    int cols, rows;
    std::vector<PhrasePlace> places;
  } cases[] = {
      // 80 x 60 grid onto 80 x 25: rows to the nearest middle, columns kept.
      {"same width",
       {phrase(1, 62, 18), phrase(57, 5, 4), phrase(60, 1, 10)},
       80,
       25,
       {{0, 61}, {23, 4}, {24, 0}}},
      // Onto 100 x 40: each phrase at the scaled place of its first character.
      {"wider",
       {phrase(1, 1, 7), phrase(1, 62, 18), phrase(57, 5, 4), phrase(57, 12, 1)},
       100,
       40,
       {{0, 0}, {0, 76}, {37, 5}, {37, 13}}},
      // Two grid rows on one terminal row: the later phrase moves right,
      // just past a blank after the earlier one.
      {"sharing a row",
       {phrase(20, 3, 3), phrase(21, 4, 3), phrase(22, 20, 2)},
       80,
       25,
       {{8, 2}, {8, 6}, {8, 19}}},
      // Past the right edge: moved left as far as it must.
      {"right edge", {phrase(1, 70, 15)}, 80, 25, {{0, 65}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlacePhrases(c.phrases, 80, 60, c.cols, c.rows), c.places) << c.name;
  }
}

}  // namespace
}  // namespace wellrun
