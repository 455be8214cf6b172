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
// Where Debian's DejaVu files are at their usual place they are named to
// cairo by their files, which spares every short plot job the reading of
// the whole system's font configuration (a third of its time); elsewhere
// fontconfig finds DejaVu Sans, or the nearest sans-serif face, with the
// system's configuration.
const PlotFaces& PlotFontFaces();

}  // namespace wellrun
