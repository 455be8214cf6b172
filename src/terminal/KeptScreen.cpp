/*
 * Builds the kept screen in two passes: one finds the last row to write, the other writes each row
 * up to its last non-blank cell. Each cell's colours go through Sgr and its byte through the
 * chosen glyph set.
 */
#include "terminal/KeptScreen.h"

#include <algorithm>

#include "terminal/pictures/Cp437.h"

namespace wellrun {
namespace {

bool IsPlainBlank(const Cell& cell) { return IsBlankCharacter(cell.ch) && cell.bg == 0; }

// SGR parameters for one colour; foreground 30-37/90-97, background 40-47/100-107.
std::string ColourParameters(int pc, ColourDepth depth, bool foreground) {
  const TerminalColour colour = TerminalColourFor(pc, depth, foreground);
  const int base = foreground ? 30 : 40;
  switch (depth) {
    case ColourDepth::Mono: return {};
    case ColourDepth::Eight:
      if (!foreground) return std::to_string(base + colour.index);
      // Bold is given as ;1 or cleared with ;22, so it never carries over from the cell before.
      return std::to_string(base + colour.index) + (colour.bold ? ";1" : ";22");
    case ColourDepth::Sixteen:
      // Indices 8 to 15 use the bright range: foreground 12 gives 30 + 60 + 4 = 94.
      return std::to_string(colour.index < 8 ? base + colour.index : base + 60 + colour.index - 8);
    case ColourDepth::Palette256:
      return std::to_string(base + 8) + ";5;" + std::to_string(colour.index);
    case ColourDepth::Direct: {
      const Rgb rgb = PcColourRgb(pc);
      return std::to_string(base + 8) + ";2;" + std::to_string(rgb.r) + ";" +
             std::to_string(rgb.g) + ";" + std::to_string(rgb.b);
    }
  }
  return {};
}

std::string Sgr(const Cell& cell, ColourDepth depth) {
  if (depth == ColourDepth::Mono) return {};
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 15;
  // Light grey (7) on black gets the terminal's own default colours and normal weight rather than
  // an explicit colour.
  std::string fgPart = (fg == 7 && bg == 0) ? "39;22" : ColourParameters(fg, depth, true);
  std::string bgPart = bg == 0 ? "49" : ColourParameters(bg, depth, false);
  return "\x1b[" + fgPart + ";" + bgPart + "m";
}

}  // namespace

std::string KeptScreenText(const Screen& screen, ColourDepth depth, GlyphSet glyphs) {
  // A visible cursor makes the rows up to its own be written even when they are blank.
  int lastRow = screen.cursor.visible ? std::min(screen.cursor.row, screen.Rows()) : 0;
  for (int row = 1; row <= screen.Rows(); ++row) {
    for (const Cell& cell : screen.Row(row)) {
      if (!IsPlainBlank(cell)) {
        lastRow = std::max(lastRow, row);
        break;
      }
    }
  }
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    const auto cells = screen.Row(row);
    std::size_t end = cells.size();
    while (end > 0 && IsPlainBlank(cells[end - 1])) --end;
    std::string current;
    for (std::size_t i = 0; i < end; ++i) {
      std::string sgr = Sgr(cells[i], depth);
      // Colour sequences go out only when they change. current starts empty for each row because
      // the row before ended with a reset.
      if (sgr != current) {
        out += sgr;
        current = std::move(sgr);
      }
      if (glyphs == GlyphSet::Unicode) {
        AppendUtf8(out, Cp437ToUnicode(cells[i].ch));
      } else {
        out += AsciiStandIn(cells[i].ch);
      }
    }
    if (depth != ColourDepth::Mono) out += "\x1b[0m";
    out += '\n';
  }
  return out;
}

}  // namespace wellrun
