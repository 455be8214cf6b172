// Draws the VGA semi-logarithmic chart of one well file into a PNG, the way
// the program keeps a chart as an image: the WELLRUN side of
// bench/compare.sh, timed as a whole process against other charting tools.
//
// Usage: wellrun_chart_driver path/to/WELL.TXT out.png
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Failure.h"
#include "charts/ChartImage.h"
#include "charts/DrawLogChart.h"
#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"
#include "welldata/LoadWell.h"

namespace {

// A host directory in the form the program stores WellPath: "\" between
// names and at the end, empty for the current directory.
std::string ProgramDirectory(const std::filesystem::path& directory) {
  std::string path = directory.string();
  if (path.empty()) return path;
  for (char& ch : path) {
    if (ch == '/') ch = '\\';
  }
  if (path.back() != '\\') path += '\\';
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s path/to/WELL.TXT out.png\n", argv[0]);
    return 2;
  }
  const std::filesystem::path wellFile = argv[1];
  const std::string imagePath = argv[2];

  wellrun::HeadlessFrontend frontend;
  wellrun::Console console(frontend);
  auto state = std::make_unique<wellrun::ProgramState>();
  state->Configuration.CompanyName = "BENCHMARK PETROLEUM";
  state->Configuration.WellPath = ProgramDirectory(wellFile.parent_path());
  state->Configuration.GraphicsCard = 3;
  try {
    // Loading sets the time window to every row and shows all five curves.
    wellrun::LoadWell(console, *state, wellFile.filename().string());
    state->GraphSettings.GraphStyle = "2";
    wellrun::PaintLogChart(console, *state, wellrun::Adapter::Vga);
  } catch (const wellrun::Failure& failure) {
    std::fprintf(stderr, "%s: failure %d\n", argv[0], failure.code);
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
  if (wellrun::WriteChartImage(imagePath, console.Surface()) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], imagePath.c_str());
    return 1;
  }
  return 0;
}
