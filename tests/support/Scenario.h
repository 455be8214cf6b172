// A whole program run on the headless console inside a fresh temporary
// directory: keys from a script, screens and files to look at afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "shell/ProgramState.h"

namespace wellrun::testing {

// A temporary directory that is the current directory while it lives.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// The cells of a screen row from a column, as text.
std::string TextAt(const Screen& screen, int row, int col, int length);
// True when every cell of the run holds the colours fg on bg.
bool ColoursAt(const Screen& screen, int row, int col, int length, int fg, int bg);
// A row with trailing blanks removed.
std::string RowTrimmed(const Screen& screen, int row);

struct Scenario {
  Scenario();

  TempDir dir;
  HeadlessFrontend keys;
  Console console{keys};
  ProgramState state;

  // Runs the program until it ends (or its key script runs out); the exit status.
  int Run();
  // The screen presented when the n-th wait for a key began (0-based; negative from the end).
  const Screen& Frame(int n) const;
  // The first presented screen whose text holds the given text, searching from the end.
  const Screen* LastFrameWith(std::string_view text) const;
};

// The configuration line for a company, path and card, as the program writes it.
std::string ConfigurationLine(std::string_view company, std::string_view path, int card);

}  // namespace wellrun::testing
