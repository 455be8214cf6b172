#include "support/Scenario.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/Failure.h"
#include "shell/Shell.h"

namespace wellrun::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wellrun-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TextAt(const Screen& screen, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length && c <= screen.Cols(); ++c) {
    text.push_back(static_cast<char>(screen.At(row, c).ch));
  }
  return text;
}

bool ColoursAt(const Screen& screen, int row, int col, int length, int fg, int bg) {
  for (int c = col; c < col + length; ++c) {
    const Cell& cell = screen.At(row, c);
    if (cell.fg != fg || cell.bg != bg) return false;
  }
  return true;
}

std::string RowTrimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Scenario::Scenario() { console.SetDateText("12-12-2026"); }

int Scenario::Run() {
  try {
    StartProgram(console, state);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

const Screen& Scenario::Frame(int n) const {
  const auto& frames = keys.Frames();
  const auto index = n >= 0 ? static_cast<std::size_t>(n)
                            : frames.size() - static_cast<std::size_t>(-n);
  return frames.at(index);
}

const Screen* Scenario::LastFrameWith(std::string_view text) const {
  const auto& frames = keys.Frames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    for (int row = 1; row <= it->Rows(); ++row) {
      if (it->RowText(row).find(text) != std::string::npos) return &*it;
    }
  }
  return nullptr;
}

std::string ConfigurationLine(std::string_view company, std::string_view path, int card) {
  return "\"" + std::string(company) + "\",\"" + std::string(path) + "\"," +
         std::to_string(card) + "\r\n";
}

}  // namespace wellrun::testing
