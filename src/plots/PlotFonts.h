// The typeface of the plots: DejaVu Sans, regular and bold, found through
// fontconfig and loaded once for the whole process.
#pragma once

#include <cairo.h>

namespace wellrun {

struct PlotFaces {
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;
};

// The faces, set up on first use (from any thread) and kept to the end.
// Fontconfig is given the packaged DejaVu files alone where they are at
// their usual place, which spares every short plot job the reading of the
// whole system's font configuration; elsewhere the system's configuration
// finds DejaVu Sans or the nearest sans-serif face.
const PlotFaces& PlotFontFaces();

}  // namespace wellrun
