// The charts of the loaded well: one linear and one logarithmic routine,
// each drawn for the configured display adapter.
#pragma once

#include "console/Console.h"
#include "shell/ProgramState.h"

namespace wellrun {

// The display adapters, numbered as GraphicsCard numbers them.
enum class Adapter { Cga = 1, Ega = 2, Vga = 3 };

// Draws the linear chart, waits for a key and returns to the text screen.
void DrawLinearChart(Console& console, const ProgramState& state, Adapter adapter);
// Draws the semi-logarithmic chart, waits for a key and returns to the text screen.
void DrawLogChart(Console& console, const ProgramState& state, Adapter adapter);

// The same charts drawn into the console's graphics mode and left there,
// without the kept image, the key wait and the return to the text screen:
// for callers that look at the picture themselves, such as benchmarks.
void PaintLinearChart(Console& console, const ProgramState& state, Adapter adapter);
void PaintLogChart(Console& console, const ProgramState& state, Adapter adapter);

// Where every chart is kept as an image when it waits for its key.
inline constexpr const char* ChartImageFileName = "WELLRUN.PNG";

}  // namespace wellrun
