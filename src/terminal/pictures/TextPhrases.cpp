#include "terminal/pictures/TextPhrases.h"

#include <algorithm>
#include <numeric>

namespace wellrun {
namespace {

// Whether the blanks from cells[from] up to cells[to] (not included) keep
// the text on both sides in one phrase: a single blank, or the padding of
// a file name's base before a '.' and its extension.
bool JoinsWords(std::span<const Cell> cells, std::size_t from, std::size_t to) {
  if (to - from == 1) return true;
  return cells[to].ch == '.' && to + 1 < cells.size() && !IsBlankCharacter(cells[to + 1].ch);
}

}  // namespace

std::vector<Phrase> Phrases(const Screen& text) {
  std::vector<Phrase> phrases;
  for (int row = 1; row <= text.Rows(); ++row) {
    const std::span<const Cell> cells = text.Row(row);
    auto blank = [&](std::size_t i) { return IsBlankCharacter(cells[i].ch); };
    std::size_t col = 0;
    while (col < cells.size()) {
      if (blank(col)) {
        ++col;
        continue;
      }
      std::size_t end = col;  // one past the phrase's last character
      for (;;) {
        while (end < cells.size() && !blank(end)) ++end;
        std::size_t next = end;
        while (next < cells.size() && blank(next)) ++next;
        if (next == cells.size() || !JoinsWords(cells, end, next)) break;
        end = next;
      }
      phrases.push_back({row, static_cast<int>(col) + 1,
                         std::vector<Cell>(cells.begin() + static_cast<std::ptrdiff_t>(col),
                                           cells.begin() + static_cast<std::ptrdiff_t>(end))});
      col = end;
    }
  }
  return phrases;
}

std::vector<PhrasePlace> PlacePhrases(const std::vector<Phrase>& phrases, int gridCols,
                                      int gridRows, int cols, int rows) {
  std::vector<PhrasePlace> places(phrases.size());
  if (gridCols <= 0 || gridRows <= 0 || cols <= 0 || rows <= 0) return places;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const Phrase& phrase = phrases[i];
    // The row whose middle is nearest the middle of the grid row.
    const auto row = (2LL * (phrase.row - 1) + 1) * rows / (2LL * gridRows);
    const auto col = static_cast<long long>(phrase.col - 1) * cols / gridCols;
    places[i] = {std::clamp(static_cast<int>(row), 0, rows - 1), static_cast<int>(col)};
  }
  // Row by row, left to right: each phrase keeps a blank after the one before.
  std::vector<std::size_t> order(phrases.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return places[a].row != places[b].row ? places[a].row < places[b].row
                                          : places[a].col < places[b].col;
  });
  int row = -1;
  int free = 0;
  for (const std::size_t i : order) {
    PhrasePlace& place = places[i];
    if (place.row != row) {
      row = place.row;
      free = 0;
    }
    const int length = static_cast<int>(phrases[i].cells.size());
    place.col = std::max(place.col, free);
    if (place.col + length > cols) place.col = std::max(0, cols - length);
    free = place.col + length + 1;
  }
  return places;
}

}  // namespace wellrun
