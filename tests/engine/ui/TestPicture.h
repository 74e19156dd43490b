#pragma once

#include <cairo.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

// A plain opaque PNG of the given size in the test's scratch folder, written once per size; the
// returned absolute path resolves through the search paths as it is.
inline std::string testPicture(int width, int height) {
  const char* tmp = std::getenv("TIDYBURG_TEST_TMP");
  const std::filesystem::path folder =
      std::filesystem::path(tmp != nullptr ? tmp
                                           : std::filesystem::temp_directory_path().string()) /
      ("ui-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file =
      folder / ("box" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  if (!std::filesystem::exists(file)) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.2, 0.6, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
  }
  return std::filesystem::absolute(file).string();
}
