// The frontend on a pseudo-terminal that plays a terminal with pixel
// graphics: which way a frame is shown, the picture bytes themselves, and the
// text screen drawn again whole once the picture goes.
#include <gtest/gtest.h>

#include <memory>

#include "graphics/Graphics.h"
#include "graphics/PngEncoder.h"
#include "support/PictureStreams.h"
#include "support/PseudoTerminal.h"
#include "support/ScopedEnvironment.h"
#include "support/ScreenFixtures.h"
#include "terminal/TerminalFrontend.h"
#include "terminal/pictures/FrameScaling.h"
#include "terminal/pictures/KittyImage.h"

namespace wellrun {
namespace {

constexpr const char* PlainAnswer = "\x1b[?62;22c";
constexpr const char* KittyAnswer = "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c";
constexpr const char* SixelAnswer = "\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;22c";
constexpr const char* WezTermAnswer = "\x1bP>|WezTerm 20230712-072601-f4abf8fd\x1b\\\x1b[?65;4;22c";

Screen MenuScreen() {
  Screen screen(80, 25);
  Write(screen, 2, 30, "MAIN MENU", 15);
  Write(screen, 13, 1, "SELECTION: ", 11);
  return screen;
}

// A small VGA chart: a filled viewport with its border, a grid, a curve and a label.
Graphics ChartGraphics() {
  Graphics graphics;
  graphics.SetMode(ScreenMode::Vga);
  graphics.SetViewport(60, 15, 630, 440, 1, 7);
  graphics.SetWindow(0, 0, 100, 100);
  for (int i = 10; i < 100; i += 10) {
    graphics.Line(0, static_cast<float>(i), 100, static_cast<float>(i), 7, 0xAAAA);
  }
  graphics.Line(0, 90, 100, 20, 11, 0xFFFF);
  for (int i = 0; i < 6; ++i)
    graphics.DrawCell(1, 30 + i, static_cast<std::uint8_t>("ACME 1"[i]), 15, 0);
  return graphics;
}

Screen ChartText() {
  Screen grid(80, 60);
  Write(grid, 1, 30, "ACME 1", 15);
  return grid;
}

class TerminalPicturesTest : public ::testing::Test {
 protected:
  // A terminal of cols x rows cells of 10 x 20 pixels (the window's pixel
  // size known to the kernel unless pixelsKnown is false) that answers the
  // start-up questions with the given bytes.
  void Start(const std::string& answer, int cols = 100, int rows = 40, bool pixelsKnown = true,
             bool multiplexer = false) {
    pty = std::make_unique<PseudoTerminal>(cols, rows, pixelsKnown ? cols * 10 : 0,
                                           pixelsKnown ? rows * 20 : 0);
    pty->AnswerOnce("\x1b[c", {answer});
    TerminalOptions options{.out = pty->Out(),
                            .in = pty->In(),
                            .terminalType = "xterm-256color",
                            .insideMultiplexer = multiplexer};
    frontend = std::make_unique<TerminalFrontend>(options);
    startBytes = pty->Drain();
  }
  void TearDown() override {
    frontend.reset();
    pty.reset();
  }

  // A UTF-8 locale, and no TERM_PROGRAM but where a test sets one.
  const ScopedEnvironment environment{{"LC_ALL", "C.UTF-8"}, {"TERM_PROGRAM", nullptr}};
  std::unique_ptr<PseudoTerminal> pty;
  std::unique_ptr<TerminalFrontend> frontend;
  std::string startBytes;
};

std::vector<std::uint8_t> KittyPayload(const std::string& out) {
  std::vector<std::uint8_t> bytes;
  for (const KittyChunk& chunk : KittyChunks(out)) {
    bytes.insert(bytes.end(), chunk.payload.begin(), chunk.payload.end());
  }
  return bytes;
}

TEST_F(TerminalPicturesTest, KittyTerminalGetsThePngAndLosesItWithTheKey) {
  Start(KittyAnswer);
  ASSERT_EQ(frontend->Protocol(), PixelProtocol::Kitty);
  frontend->Present(MenuScreen(), nullptr);
  pty->Drain();

  const Graphics graphics = ChartGraphics();
  frontend->Present(ChartText(), &graphics);
  const std::string shown = pty->Drain();
  const auto chunks = KittyChunks(shown);
  ASSERT_FALSE(chunks.empty());
  // The 4:3 shape on cells of 10 x 20 pixels: 100 x 38 cells, from the top-left.
  EXPECT_NE(chunks.front().keys.find("c=100,r=38"), std::string::npos) << chunks.front().keys;
  EXPECT_NE(shown.find("\x1b[H\x1b_G"), std::string::npos);
  EXPECT_EQ(KittyPayload(shown), EncodePng(graphics));
  EXPECT_EQ(shown.find("\xE2\xA0"), std::string::npos);  // no braille cells

  // The same frame again costs nothing.
  frontend->Present(ChartText(), &graphics);
  EXPECT_EQ(pty->Drain(150), "");

  // Back to the menu: the picture is deleted and the whole screen drawn anew.
  frontend->Present(MenuScreen(), nullptr);
  const std::string menu = pty->Drain();
  const auto removed = menu.find(KittyDeleteImage(KittyImageId));
  ASSERT_NE(removed, std::string::npos);
  const auto cleared = menu.find("\x1b[2J", removed);
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(menu.find("MAIN MENU", cleared), std::string::npos);
  EXPECT_NE(menu.find("SELECTION:", cleared), std::string::npos);
}

// iTerm2's inline images: the chart's PNG in one OSC 1337 sequence at the
// 4:3 box, the last row left free; the picture goes with the next screen.
TEST_F(TerminalPicturesTest, ITermImageTerminalGetsThePngAndLosesItWithTheKey) {
  Start(WezTermAnswer);
  ASSERT_EQ(frontend->Protocol(), PixelProtocol::ITerm);
  frontend->Present(MenuScreen(), nullptr);
  pty->Drain();

  const Graphics graphics = ChartGraphics();
  frontend->Present(ChartText(), &graphics);
  const std::string shown = pty->Drain();
  const std::string head =
      "\x1b[H\x1b]1337;File=inline=1;width=100;height=38;preserveAspectRatio=1:";
  const auto start = shown.find(head);
  ASSERT_NE(start, std::string::npos) << shown.substr(0, 200);
  const auto end = shown.find('\x07', start);
  ASSERT_NE(end, std::string::npos);
  const std::vector<std::uint8_t> png =
      DecodeBase64(std::string_view(shown).substr(start + head.size(), end - start - head.size()));
  // The PNG inside is the frame, pixel for pixel.
  const RgbPicture picture =
      PngPicture(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Rgb want = graphics.Palette()[graphics.Pixels()[static_cast<std::size_t>(y * 640 + x)]];
      ASSERT_TRUE(SameColour(picture.At(x, y), want)) << x << "," << y;
    }
  }
  EXPECT_EQ(shown.find("\xE2\xA0"), std::string::npos);  // no braille cells

  frontend->Present(MenuScreen(), nullptr);
  const std::string menu = pty->Drain();
  const auto cleared = menu.find("\x1b[2J");
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(menu.find("MAIN MENU", cleared), std::string::npos);
  EXPECT_EQ(menu.find("1337"), std::string::npos);
}

// The protocol follows what the terminal says of itself, in its answers or
// in TERM_PROGRAM, and nothing inside a multiplexer.
TEST_F(TerminalPicturesTest, ProtocolFromAnswersAndEnvironment) {
  const struct {
    const char* name;
    const char* answer;
    const char* termProgram;
    bool multiplexer;
    PixelProtocol protocol;
  } cases[] = {
      {"plain", PlainAnswer, nullptr, false, PixelProtocol::None},
      {"kitty", KittyAnswer, nullptr, false, PixelProtocol::Kitty},
      {"sixel", SixelAnswer, nullptr, false, PixelProtocol::Sixel},
      {"WezTerm by its answer", WezTermAnswer, nullptr, false, PixelProtocol::ITerm},
      {"iTerm2 by TERM_PROGRAM", PlainAnswer, "iTerm.app", false, PixelProtocol::ITerm},
      {"mintty by TERM_PROGRAM", PlainAnswer, "mintty", false, PixelProtocol::ITerm},
      {"another TERM_PROGRAM", PlainAnswer, "Apple_Terminal", false, PixelProtocol::None},
      {"iTerm2 inside tmux", PlainAnswer, "iTerm.app", true, PixelProtocol::None},
      {"WezTerm inside tmux", WezTermAnswer, nullptr, true, PixelProtocol::None},
      {"kitty inside tmux", KittyAnswer, nullptr, true, PixelProtocol::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnvironment termProgram{{"TERM_PROGRAM", c.termProgram}};
    Start(c.answer, 100, 40, true, c.multiplexer);
    EXPECT_EQ(frontend->Protocol(), c.protocol);
    TearDown();
  }
}

TEST_F(TerminalPicturesTest, SixelTerminalGetsTheFrameScaledToFourByThree) {
  Start(SixelAnswer, 80, 30);
  ASSERT_EQ(frontend->Protocol(), PixelProtocol::Sixel);
  const Graphics graphics = ChartGraphics();
  frontend->Present(ChartText(), &graphics);
  const std::string shown = pty->Drain();
  EXPECT_NE(shown.find("\x1b[H\x1bP"), std::string::npos);
  // 800 x 580 pixels above the last row: the largest 4:3 box is 773 x 580.
  const RgbPicture picture = DecodeSixel(shown);
  ASSERT_EQ(picture.width, 773);
  ASSERT_EQ(picture.height, 580);
  std::vector<std::uint8_t> scaled;
  ScaleFrame(CopySurface(graphics), {773, 580}, scaled);
  for (int y = 0; y < 580; ++y) {
    for (int x = 0; x < 773; ++x) {
      const Rgb want = graphics.Palette()[scaled[static_cast<std::size_t>(y * 773 + x)]];
      ASSERT_TRUE(SameColour(picture.At(x, y), want)) << x << "," << y;
    }
  }

  frontend->Present(MenuScreen(), nullptr);
  const std::string menu = pty->Drain();
  const auto cleared = menu.find("\x1b[2J");
  ASSERT_NE(cleared, std::string::npos);
  EXPECT_NE(menu.find("MAIN MENU", cleared), std::string::npos);
  EXPECT_EQ(menu.find("\x1bP"), std::string::npos);
}

// A sixel picture needs the cells' pixel size: from the kernel, else from
// the terminal's answer; without either the frame is shown as cells.
TEST_F(TerminalPicturesTest, SixelNeedsTheCellSize) {
  const struct {
    const char* name;
    std::string answer;
    bool pixelsKnown;
    bool picture;
  } cases[] = {
      {"window pixels", SixelAnswer, true, true},
      {"cell size answered", std::string("\x1b[6;20;10t") + SixelAnswer, false, true},
      {"size not known", SixelAnswer, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.answer, 100, 40, c.pixelsKnown);
    const Graphics graphics = ChartGraphics();
    frontend->Present(ChartText(), &graphics);
    const std::string shown = pty->Drain();
    EXPECT_EQ(shown.find("\x1bP") != std::string::npos, c.picture);
    EXPECT_EQ(shown.find("\xE2\xA0") != std::string::npos, !c.picture);  // braille
    TearDown();
  }
}

TEST_F(TerminalPicturesTest, MultiplexerAndPlainTerminalsGetCharacterCells) {
  const struct {
    const char* name;
    const char* answer;
    bool multiplexer;
    bool asked;
  } cases[] = {
      {"plain terminal", PlainAnswer, false, true},
      {"kitty terminal inside tmux", KittyAnswer, true, false},
      {"sixel terminal inside tmux", SixelAnswer, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.answer, 100, 40, true, c.multiplexer);
    EXPECT_EQ(startBytes.find("\x1b_Gi=31") != std::string::npos, c.asked);
    EXPECT_EQ(frontend->Protocol(), PixelProtocol::None);
    const Graphics graphics = ChartGraphics();
    frontend->Present(ChartText(), &graphics);
    const std::string shown = pty->Drain();
    EXPECT_NE(shown.find("\xE2\xA0"), std::string::npos);
    EXPECT_NE(shown.find("ACME"), std::string::npos);
    EXPECT_EQ(shown.find("\x1bP"), std::string::npos);
    EXPECT_EQ(shown.find("\x1b_G"), std::string::npos);
    TearDown();
  }
}

TEST_F(TerminalPicturesTest, ResizedWindowGetsThePictureAgainAtItsNewSize) {
  Start(KittyAnswer);
  const Graphics graphics = ChartGraphics();
  frontend->Present(ChartText(), &graphics);
  pty->Drain();
  pty->Resize(120, 40);
  EXPECT_EQ(frontend->ReadKey(300), "");
  const std::string again = pty->Drain();
  const auto removed = again.find(KittyDeleteImage(KittyImageId));
  ASSERT_NE(removed, std::string::npos);
  const auto chunks = KittyChunks(again.substr(removed + 1));
  ASSERT_FALSE(chunks.empty());
  // 1200 x 800 pixels: the 4:3 box is 1067 x 800, 107 x 40 cells.
  EXPECT_NE(chunks.front().keys.find("c=107,r=40"), std::string::npos) << chunks.front().keys;
}

// Answers that come after the start-up has stopped waiting are dropped,
// never taken for keys; keys typed while it waited come first, in order.
TEST_F(TerminalPicturesTest, LateAnswersAreNotKeysAndEarlyKeysAreKept) {
  pty = std::make_unique<PseudoTerminal>(100, 40);
  pty->AnswerOnce("\x1b[c", {"5", "\x1b[A", "\x1bOq"});  // typed, but no answer at all
  TerminalOptions options{.out = pty->Out(),
                          .in = pty->In(),
                          .terminalType = "xterm-256color",
                          .probeMs = 60,
                          .insideMultiplexer = false};
  frontend = std::make_unique<TerminalFrontend>(options);
  EXPECT_EQ(frontend->Protocol(), PixelProtocol::None);
  EXPECT_EQ(frontend->ReadKey(1000), "5");
  EXPECT_EQ(frontend->ReadKey(1000), Keys::Up);
  EXPECT_EQ(frontend->ReadKey(1000), "1");  // keypad 1, typed ahead
  pty->Type("\x1b_Gi=31;OK\x1b\\");
  pty->Type("\x1b[?2;0;1000;1000S\x1b[?1;0;256S\x1b[6;20;10t");
  pty->Type("\x1b[?65;1;2;4;6;9;15;16;17;18;21;22;28;29c");
  pty->Type("\x1b[?65;1;2;3;4;6;7;8;9;12;15;16;17;18;21;22;23;24;28;29;42;44;52;164c");
  pty->Type("\x1bP>|WezTerm 20230712-072601-f4abf8fd\x1b\\");
  pty->Type("7");
  EXPECT_EQ(frontend->ReadKey(1000), "7");
  EXPECT_EQ(frontend->ReadKey(100), "");
}

}  // namespace
}  // namespace wellrun
