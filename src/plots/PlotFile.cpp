/*
 * Turns a Plot into PNG, SVG or PDF bytes with cairo and writes them to a file. WritePlotFile
 * takes the format from the path's extension, calls RenderPlot, and hands the bytes to
 * ReplaceFileAtHostPath. Any Failure or bad_alloc thrown along the way comes back as a returned
 * Failure, with the path put before its detail. RenderPlot draws a PNG into an RGB24 image held in
 * PixelMemory and then encodes it. It draws SVG and PDF on stream surfaces whose output
 * AppendBytes collects in a string, and Paint and Check turn each cairo status into a thrown
 * Failure.
 */
#include "plots/PlotFile.h"

#include <cairo.h>
#include <sys/mman.h>

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <memory>
#include <new>
#include <vector>

#include "base/Ascii.h"
#include "files/HostFiles.h"
#include "graphics/PngEncoder.h"
#include "plots/PlotDrawing.h"

namespace wellrun {

namespace {

// These deleters let unique_ptr release the surface and the context on every path out, including
// when Check throws halfway through drawing.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePointer = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPointer = std::unique_ptr<cairo_t, ContextDeleter>;

// The pixels of a picture, mapped with all their pages at once: one call
// instead of a page fault for every 4 KiB of a picture drawn over whole.
struct PixelMemory {
  // RGB24 takes four bytes a pixel, so the default 960 by 600 gives a stride of 3840 bytes and a
  // length of 3840 * 600 = 2,304,000 bytes.
  explicit PixelMemory(PlotSize size)
      : stride(cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, size.width)),
        length(static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.height)) {
    void* mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    // A mapping that fails is reported as OutOfMemory, which WritePlotFile returns with the path
    // in front.
    if (mapped == MAP_FAILED) throw Failure{FailureCode::OutOfMemory, "out of memory"};
    data = static_cast<unsigned char*>(mapped);
  }
  // Copies are deleted because each copy would unmap the same pages again in its destructor.
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;
  ~PixelMemory() { ::munmap(data, length); }

  int stride;
  std::size_t length;
  unsigned char* data = nullptr;
};

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  try {
    // The bad_alloc is caught here so that no exception crosses cairo's C callback. Returning
    // NO_MEMORY puts the surface in error, and the last Check in Paint turns that into
    // OutOfMemory.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
}

// Cairo's NO_MEMORY becomes OutOfMemory; every other error becomes IllegalFunctionCall with
// cairo's own text for the status.
void Check(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return;
  if (status == CAIRO_STATUS_NO_MEMORY) throw Failure{FailureCode::OutOfMemory, "out of memory"};
  throw Failure{FailureCode::IllegalFunctionCall,
                std::string("the plot could not be drawn: ") + cairo_status_to_string(status)};
}

// Draws on the surface and checks every step. A surface that writes a
// stream is finished, so that all of it is written; an image keeps its
// pixels to be encoded.
void Paint(cairo_surface_t* surface, const Plot& plot, PlotSize size, bool finish) {
  // A surface that failed at creation is reported with its own status before a context is made on
  // it.
  Check(cairo_surface_status(surface));
  const ContextPointer cr(cairo_create(surface));
  DrawPlot(cr.get(), plot, size.width, size.height);
  // Errors raised while drawing stay on the context rather than the surface, so the context is
  // checked separately.
  Check(cairo_status(cr.get()));
  cairo_surface_flush(surface);
  if (finish) cairo_surface_finish(surface);
  // This is checked after finish, so write errors from the last output, such as AppendBytes
  // running out of memory, are caught too.
  Check(cairo_surface_status(surface));
}

}  // namespace

std::optional<PlotFormat> PlotFormatOf(std::string_view path) {
  // Only a dot after the last slash counts: "runs.v2/out" has no extension, while "out.PNG" and
  // ".png" both name PNG.
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::nullopt;
  }
  // The extension is compared in upper case, so "Plot.Svg" gives Svg; "a." gives an empty
  // extension, which matches nothing.
  const std::string extension = UpperCase(path.substr(dot + 1));
  if (extension == "PNG") return PlotFormat::Png;
  if (extension == "SVG") return PlotFormat::Svg;
  if (extension == "PDF") return PlotFormat::Pdf;
  return std::nullopt;
}

const char* PlotFormatName(PlotFormat format) {
  switch (format) {
    case PlotFormat::Png: return "png";
    case PlotFormat::Svg: return "svg";
    case PlotFormat::Pdf: return "pdf";
  }
  // This line is reached only for a value outside the three enumerators.
  return "png";
}

std::string RenderPlot(const Plot& plot, PlotFormat format, PlotSize size) {
  std::string bytes;
  if (format == PlotFormat::Png) {
    // The memory is declared before the surface, so the surface is destroyed first and the pixels
    // are unmapped only after cairo has let go of them.
    const PixelMemory memory(size);
    const SurfacePointer surface(cairo_image_surface_create_for_data(
        memory.data, CAIRO_FORMAT_RGB24, size.width, size.height, memory.stride));
    Paint(surface.get(), plot, size, false);
    const std::vector<std::uint8_t> png = EncodeTruecolourPng(
        cairo_image_surface_get_data(surface.get()), size.width, size.height,
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())));
    // An empty vector from the encoder is taken as failure, since a valid PNG is never empty.
    if (png.empty()) throw Failure{FailureCode::OutOfMemory, "the picture could not be encoded"};
    bytes.assign(reinterpret_cast<const char*>(png.data()), png.size());
    return bytes;
  }
  SurfacePointer surface(
      format == PlotFormat::Svg
          ? cairo_svg_surface_create_for_stream(AppendBytes, &bytes, size.width, size.height)
          : cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, size.width, size.height));
  // The SVG document unit is set to px so its width and height read as pixels; a PDF surface takes
  // the same numbers as points.
  if (format == PlotFormat::Svg) {
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  } else {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "WELLRUN");
  }
  Paint(surface.get(), plot, size, true);
  // The surface holds a pointer to bytes, so it is destroyed before bytes is returned.
  surface.reset();
  return bytes;
}

Failure WritePlotFile(const std::string& hostPath, const Plot& plot, PlotSize size,
                      Durability durability) {
  // The format is checked before rendering, so a bad file name costs no drawing.
  const std::optional<PlotFormat> format = PlotFormatOf(hostPath);
  if (!format) {
    return {FailureCode::BadFileName, hostPath + ": not a .png, .svg or .pdf file"};
  }
  try {
    const std::string bytes = RenderPlot(plot, *format, size);
    // A failure from the replacement is returned as it comes, without the path added here.
    return ReplaceFileAtHostPath(hostPath, bytes, durability);
  } catch (const std::bad_alloc&) {
    return {FailureCode::OutOfMemory, hostPath + ": out of memory"};
  } catch (const Failure& failure) {
    // Failures thrown while rendering carry no path, so it is put in front of their detail.
    return {failure.code, hostPath + ": " + failure.detail};
  }
}

}  // namespace wellrun
