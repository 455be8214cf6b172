// Fuzz target: line input on the console (Console::LineInput, InputText,
// InputNumber) fed with keys from the input, on any screen mode, in any text
// window, from any cursor place, after a prompt of any length, so that lines
// wrap at the screen edge and scroll the window.
//
// Checked at every wait for a key: the cursor stands inside the text window.
// At the end: the rows outside the window, filled with a marker beforehand,
// are untouched (nothing would put the marker back once it is gone). For each
// whole line: it is what the keys typed (printable characters up to 255,
// Backspace taking back the last one, other keys ignored).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "FuzzKeys.h"
#include "base/Failure.h"
#include "console/Console.h"

namespace {

using namespace wellrun;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "line input fuzz: %s\n", what);
  std::abort();
}

constexpr std::size_t MaxKeys = 700;
constexpr std::uint8_t Marker = '#';

class CheckingFrontend : public Frontend {
 public:
  explicit CheckingFrontend(std::vector<std::string> keys) : keys_(std::move(keys)) {}

  void Watch(int top, int bottom) {
    top_ = top;
    bottom_ = bottom;
    watching_ = true;
  }

  void Present(const Screen& text, const Graphics*) override {
    if (!watching_) return;
    const Cursor& cursor = text.cursor;
    if (cursor.row < top_ || cursor.row > bottom_) Fail("cursor outside the text window");
    if (cursor.col < 1 || cursor.col > text.Cols() + 1) Fail("cursor outside the line");
  }

  void CheckOutsideRows(const Screen& text) const {
    for (int row = 1; row <= text.Rows(); ++row) {
      if (row >= top_ && row <= bottom_) continue;
      for (const Cell& cell : text.Row(row)) {
        if (cell.ch != Marker) Fail("line input changed a row outside the text window");
      }
    }
  }

  std::string ReadKey(int) override {
    if (next_ >= keys_.size()) throw ProgramEnd{0};
    return keys_[next_++];
  }

  std::size_t Next() const { return next_; }
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  int top_ = 1;
  int bottom_ = 25;
  bool watching_ = false;
};

// The line that keys first..last (Enter excluded) make.
std::string ExpectedLine(const std::vector<std::string>& keys, std::size_t first,
                         std::size_t last) {
  std::string line;
  for (std::size_t i = first; i < last; ++i) {
    const std::string& key = keys[i];
    if (key == wellrun::Keys::Backspace) {
      if (!line.empty()) line.pop_back();
    } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32 && line.size() < 255) {
      line += key;
    }
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t Header = 7;
  if (size < Header) return 0;
  CheckingFrontend frontend(
      fuzzing::DecodeKeys(std::span<const std::uint8_t>(data + Header, size - Header), MaxKeys));
  Console console(frontend);

  switch (data[0] % 6) {
    case 1: console.SetTextRows(43); break;
    case 2: console.SetTextRows(60); break;
    case 3: console.SetScreenMode(ScreenMode::Cga); break;
    case 4: console.SetScreenMode(ScreenMode::Ega); break;
    case 5: console.SetScreenMode(ScreenMode::Vga); break;
    default: break;
  }
  const Screen& screen = console.Text();
  const int rows = screen.Rows();
  const int cols = screen.Cols();
  for (int row = 1; row <= rows; ++row) {
    console.Locate(row, 1);
    console.Print(std::string(static_cast<std::size_t>(cols), static_cast<char>(Marker)));
  }
  const int top = 1 + data[1] % rows;
  const int bottom = top + data[2] % (rows - top + 1);
  console.ViewPrint(top, bottom);
  console.Locate(top + data[3] % (bottom - top + 1), 1 + data[4] % cols);
  const std::string prompt(data[5] % 100, 'P');
  frontend.Watch(top, bottom);

  try {
    for (;;) {
      const std::size_t first = frontend.Next();
      switch (data[6] % 3) {
        case 0: {
          const std::string line = console.LineInput(prompt);
          if (line != ExpectedLine(frontend.Keys(), first, frontend.Next() - 1)) {
            Fail("the line is not what the keys typed");
          }
          break;
        }
        case 1: console.InputText(prompt); break;
        default: console.InputNumber(prompt); break;
      }
    }
  } catch (const ProgramEnd&) {
  } catch (const Failure&) {
    Fail("line input failed");
  }
  frontend.CheckOutsideRows(console.Text());
  return 0;
}
