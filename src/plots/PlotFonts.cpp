#include "plots/PlotFonts.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cairo-ft.h>
#include <string>

namespace wellrun {

namespace {

// Where Debian's fonts-dejavu-core puts the two faces.
constexpr const char* DejaVuDirectory = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* FaceFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// The packaged face at its usual place, named to cairo by its file: no
// matching is needed, and fontconfig does not read the system's
// configuration nor scan the file. Nothing when the file is not there.
cairo_font_face_t* PackagedFace(const char* file) {
  const std::string path = std::string(DejaVuDirectory) + file;
  if (::access(path.c_str(), R_OK) != 0) return nullptr;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, 0);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  return face;
}

// The face fontconfig finds with the system's configuration for DejaVu
// Sans (or the nearest sans-serif face) of the weight.
cairo_font_face_t* MatchedFace(FcConfig* config, int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) {
    return cairo_toy_font_face_create(
        "sans-serif", CAIRO_FONT_SLANT_NORMAL,
        weight >= FC_WEIGHT_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

PlotFaces LoadFaces() {
  PlotFaces faces{PackagedFace(FaceFiles[0]), PackagedFace(FaceFiles[1])};
  if (faces.regular != nullptr && faces.bold != nullptr) return faces;
  // The configuration lives on with the process, as the faces do.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (faces.regular == nullptr) faces.regular = MatchedFace(config, FC_WEIGHT_REGULAR);
  if (faces.bold == nullptr) faces.bold = MatchedFace(config, FC_WEIGHT_BOLD);
  return faces;
}

}  // namespace

const PlotFaces& PlotFontFaces() {
  static const PlotFaces faces = LoadFaces();
  return faces;
}

}  // namespace wellrun
