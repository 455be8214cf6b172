// Line input of the console: echo and Backspace editing of up to 255
// characters, the whole-line form and the item form with "Redo from start".
#include <utility>
#include <variant>

#include "console/Console.h"

namespace wellrun {

namespace {
constexpr std::size_t MaxLineLength = 255;
}

std::string Console::EditLine() {
  std::string line;
  // Where each typed character was echoed, with the scroll count at the time,
  // so Backspace can blank the right cell even after the screen scrolled.
  struct Echo {
    int row, col;
    long scrolls;
  };
  std::vector<Echo> echoes;
  screen_.cursor.visible = true;
  screen_.Touch();
  for (;;) {
    const std::string key = WaitKey();
    if (key == Keys::Enter) break;
    if (key == Keys::Backspace) {
      if (line.empty()) continue;
      const Echo echo = echoes.back();
      echoes.pop_back();
      line.pop_back();
      // A character that has scrolled out of the text window is no longer on
      // the screen: it leaves the line only, and the rows above the window
      // (a listing's heading, say) keep what they show.
      const int row = echo.row - static_cast<int>(scrolls_ - echo.scrolls);
      if (row >= windowTop_) {
        screen_.cursor.row = row;
        screen_.cursor.col = echo.col;
        PutChar(' ');
        screen_.cursor.row = row;
        screen_.cursor.col = echo.col;
        screen_.Touch();
      }
      continue;
    }
    if (key.size() != 1) continue;  // extended keys do not edit the line
    const auto ch = static_cast<unsigned char>(key[0]);
    if (ch < 32 || line.size() >= MaxLineLength) continue;
    if (screen_.cursor.col > screen_.Cols()) NewLine();
    echoes.push_back({screen_.cursor.row, screen_.cursor.col, scrolls_});
    line.push_back(static_cast<char>(ch));
    PutChar(ch);
  }
  screen_.cursor.visible = false;
  EndLine();
  return line;
}

std::string Console::LineInput(std::string_view prompt) {
  Print(prompt);
  return EditLine();
}

std::vector<TypedItem> Console::Input(std::string_view prompt, bool questionMark,
                                      std::span<const ItemKind> kinds) {
  for (;;) {
    Print(prompt);
    if (questionMark) Print("? ");
    const std::string line = EditLine();
    if (auto items = ParseTypedItems(line, kinds)) return std::move(*items);
    PrintLine("Redo from start");
  }
}

std::string Console::InputText(std::string_view prompt, bool questionMark) {
  static constexpr ItemKind kinds[] = {ItemKind::Text};
  return std::get<std::string>(std::move(Input(prompt, questionMark, kinds).front()));
}

float Console::InputNumber(std::string_view prompt, bool questionMark) {
  static constexpr ItemKind kinds[] = {ItemKind::Number};
  return std::get<float>(Input(prompt, questionMark, kinds).front());
}

}  // namespace wellrun
