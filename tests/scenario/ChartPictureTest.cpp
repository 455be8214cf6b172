// The VGA logarithmic chart of a sample well as the terminal shows it: the
// pixel pictures carry the very frame kept as WELLRUN.PNG, and the
// character cells of a 100 x 40 tmux window keep every label readable with
// curves and grid visible.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charts/ChartImage.h"
#include "charts/DrawLogChart.h"
#include "graphics/PngEncoder.h"
#include "model/Adapter.h"
#include "support/PictureStreams.h"
#include "support/PseudoTerminal.h"
#include "support/Scenario.h"
#include "terminal/TerminalFrontend.h"
#include "terminal/pictures/CellRendering.h"
#include "terminal/pictures/Cp437.h"
#include "terminal/pictures/SixelImage.h"
#include "welldata/LoadWell.h"

namespace wellrun {
namespace {

// The sample well's two readings and a year and a half more of decline.
constexpr std::string_view Well =
    "\"1/01/1988\",2500,15000,300,20\r\n\"2/1988\",2450,14800,290,25\r\n"
    "\"3/1988\",2400,14200,280,28\r\n\"4/1988\",2360,13900,270,31\r\n"
    "\"5/1988\",2310,13300,262,35\r\n\"6/1988\",2270,12800,250,38\r\n"
    "\"7/1988\",2230,12300,241,42\r\n\"8/1988\",2190,11900,233,45\r\n"
    "\"9/1988\",2150,11500,226,49\r\n\"10/1988\",2110,11000,218,52\r\n"
    "\"11/1988\",2080,10600,210,56\r\n\"12/1988\",2040,10200,204,60\r\n"
    "\"1/1989\",2000,9900,197,63\r\n\"2/1989\",1970,9500,190,67\r\n"
    "\"3/1989\",1930,9200,184,70\r\n\"4/1989\",1900,8800,178,74\r\n";

struct DrawnChart {
  Graphics frame;
  Screen text;
  std::string image;  // WELLRUN.PNG as the chart left it
};

// Draws the chart with the program's own routine, as menu key 3 does after
// the well has been loaded, and keeps what it showed while it waited.
const DrawnChart& SampleChart() {
  static const DrawnChart drawn = [] {
    testing::Scenario run;
    testing::WriteFileBytes("WELL1.TXT", Well);
    run.state.Configuration.CompanyName = "ACME";
    run.state.Configuration.GraphicsCard = 3;
    LoadWell(run.console, run.state, "WELL1.TXT");
    DrawnChart chart;
    bool kept = false;
    run.keys.onPresent = [&](const Screen& text, const Graphics* graphics) {
      if (graphics == nullptr || kept) return;
      kept = true;
      chart.frame = *graphics;
      chart.text = text;
      chart.image = testing::ReadFileBytes(ChartImageFileName);
    };
    run.keys.Type("x");
    DrawLogChart(run.console, run.state, Adapter::Vga);
    return chart;
  }();
  return drawn;
}

TEST(ChartPicture, KittyTerminalIsSentTheKeptImage) {
  const DrawnChart& chart = SampleChart();
  ASSERT_FALSE(chart.image.empty());
  PseudoTerminal pty(100, 40, 1000, 800);
  pty.AnswerOnce("\x1b[c", {"\x1b_Gi=31;OK\x1b\\\x1b[?62;22c"});
  TerminalFrontend frontend({.out = pty.Out(),
                             .in = pty.In(),
                             .terminalType = "xterm-256color",
                             .insideMultiplexer = false});
  pty.Drain();
  frontend.Present(chart.text, &chart.frame);
  std::string sent;
  for (const KittyChunk& chunk : KittyChunks(pty.Drain()))
    sent.append(chunk.payload.begin(), chunk.payload.end());
  EXPECT_EQ(sent, chart.image);
}

TEST(ChartPicture, SixelPictureHasThePixelsOfTheKeptImage) {
  const DrawnChart& chart = SampleChart();
  const RgbPicture kept = PngPicture(chart.image);
  ASSERT_EQ(kept.width, 640);
  ASSERT_EQ(kept.height, 480);
  const RgbPicture shown = DecodeSixel(SixelShowImage(CopySurface(chart.frame), {640, 480}));
  ASSERT_EQ(shown.width, 640);
  ASSERT_EQ(shown.height, 480);
  int different = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) different += !SameColour(shown.At(x, y), kept.At(x, y));
  }
  EXPECT_EQ(different, 0);
}

std::string RowText(const std::vector<GlyphCell>& cells, int cols, int row) {
  std::string text;
  for (int col = 0; col < cols; ++col) {
    AppendUtf8(text, cells[static_cast<std::size_t>(row * cols + col)].glyph);
  }
  return text;
}

TEST(ChartPicture, CharacterCellsInATmuxWindowOf100By40) {
  const DrawnChart& chart = SampleChart();
  const int cols = 100;
  const int rows = 40;
  const auto cells = RenderFrameOnTerminal(CopySurface(chart.frame), chart.text, cols, rows, 0, 0);
  std::string screen;
  for (int row = 0; row < rows; ++row) screen += RowText(cells, cols, row) + "\n";
  // Title, company, scale labels, legend and date labels, each readable.
  for (const char* label : {"ACME", "FILE:", "WELL1", "100,000", "10,000", "1,000", " 100 ", " 10 ",
                            "Pressure", "Gas", "Oil", "Water", "GOR", "1/88", "1/89"}) {
    EXPECT_NE(screen.find(label), std::string::npos) << label << "\n" << screen;
  }
  // Grid and every curve show as dots in their colours on the blue paper.
  int blue = 0;
  std::array<int, 16> dots{};
  for (const GlyphCell& cell : cells) {
    blue += cell.bg == 1;
    if (cell.glyph >= U'\u2800' && cell.glyph <= U'\u28FF' && cell.bg == 1) ++dots[cell.fg];
  }
  EXPECT_GT(blue, cols * rows / 2);
  for (int colour : {7, 14, 11, 10, 15, 12}) {  // grid, pressure, gas, oil, water, GOR
    EXPECT_GT(dots[static_cast<std::size_t>(colour)], 5) << "colour " << colour << "\n" << screen;
  }
}

// In tmux the chart is cells; once its key has come the menu is there whole.
TEST(ChartPicture, MenuIsWholeAgainAfterTheChartInTmux) {
  const DrawnChart& chart = SampleChart();
  PseudoTerminal pty(100, 40);
  TerminalFrontend frontend({.out = pty.Out(),
                             .in = pty.In(),
                             .terminalType = "tmux-256color",
                             .insideMultiplexer = true});
  pty.Drain();
  Screen menu(80, 25);
  const std::string title = "WELLRUN CURVE PROGRAM";
  for (std::size_t i = 0; i < title.size(); ++i) {
    menu.Put(2, 1 + static_cast<int>(i), {static_cast<std::uint8_t>(title[i]), 15, 4});
  }
  frontend.Present(menu, nullptr);
  pty.Drain();
  frontend.Present(chart.text, &chart.frame);
  const std::string shown = pty.Drain();
  EXPECT_NE(shown.find("100,000"), std::string::npos);
  frontend.Present(menu, nullptr);
  const std::string back = pty.Drain();
  EXPECT_NE(back.find(title), std::string::npos);
  EXPECT_EQ(back.find("\xE2\xA0"), std::string::npos);  // the braille is written over, not again
}

}  // namespace
}  // namespace wellrun
