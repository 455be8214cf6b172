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

// A configuration that knows the packaged faces alone; none when they are
// not there.
FcConfig* PackagedFaces() {
  for (const char* file : FaceFiles) {
    if (::access((std::string(DejaVuDirectory) + file).c_str(), R_OK) != 0) return nullptr;
  }
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  for (const char* file : FaceFiles) {
    const std::string path = std::string(DejaVuDirectory) + file;
    if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcFalse) {
      FcConfigDestroy(config);
      return nullptr;
    }
  }
  return config;
}

cairo_font_face_t* MatchFace(FcConfig* config, int weight) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr)
    return cairo_toy_font_face_create(
        "sans-serif", CAIRO_FONT_SLANT_NORMAL,
        weight >= FC_WEIGHT_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

PlotFaces LoadFaces() {
  FcConfig* config = PackagedFaces();
  if (config == nullptr) config = FcInitLoadConfigAndFonts();
  PlotFaces faces{MatchFace(config, FC_WEIGHT_REGULAR), MatchFace(config, FC_WEIGHT_BOLD)};
  // The faces keep what they need of the configuration; it lives on with the
  // process, as the faces do.
  return faces;
}

}  // namespace

const PlotFaces& PlotFontFaces() {
  static const PlotFaces faces = LoadFaces();
  return faces;
}

}  // namespace wellrun
