// tidyburg-shot-sheet: lays screenshots out as one labelled contact sheet, so that a set of
// screens (every room at its start, say) can be looked at side by side.
//
//   tidyburg-shot-sheet OUT.png COLUMNS WIDTH LABEL=FILE.png ...
//
// Every shot is scaled to WIDTH pixels (keeping its shape) and captioned with its LABEL.
#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tools/assets/Canvas.h"
#include "tools/assets/FileOutput.h"
#include "tools/assets/ImageEncoder.h"

namespace {

// Pixels between neighbouring cells and around the sheet's edge.
constexpr int kGap = 8;
// Height of the strip above each picture that holds its label.
constexpr int kCaption = 24;

struct Shot {
  std::string label;
  assets::SurfacePtr picture;
};

// The whole text must be digits: "12px" stops from_chars before the end and is refused, as are an
// empty text and a number too large for int. The invalid_argument thrown here makes main exit with
// 2.
int positiveNumber(const std::string& text, const char* what) {
  int n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || n < 1 || n > 10000)
    throw std::invalid_argument(std::string(what) +
                                " wants a whole number from 1 to 10000, not \"" + text + "\"");
  return n;
}

Shot load(const std::string& argument) {
  // The first equals sign splits the argument, so a file path may contain further ones but a label
  // can't. An empty label is refused.
  const std::size_t eq = argument.find('=');
  if (eq == std::string::npos || eq == 0)
    throw std::invalid_argument("a shot is LABEL=FILE.png, not \"" + argument + "\"");
  const std::string file = argument.substr(eq + 1);
  assets::SurfacePtr picture(cairo_image_surface_create_from_png(file.c_str()));
  // On failure cairo returns a surface in an error state rather than null, so the status has to be
  // asked for.
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot read the PNG file " + file);
  return {argument.substr(0, eq), std::move(picture)};
}

void writeSheet(const std::filesystem::path& out, int columns, int width,
                const std::vector<Shot>& shots) {
  // All rows share the height of the tallest scaled shot, so shots of different shapes still line
  // up in a grid.
  int cellH = 0;
  for (const Shot& s : shots) {
    const double scale =
        static_cast<double>(width) / cairo_image_surface_get_width(s.picture.get());
    cellH =
        std::max(cellH, static_cast<int>(cairo_image_surface_get_height(s.picture.get()) * scale));
  }
  const int count = static_cast<int>(shots.size());
  // Rounds up so that a partly filled last row gets its space: 7 shots in 3 columns give (7 + 2) /
  // 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const int cellW = width + kGap;
  const int rowH = cellH + kCaption + kGap;
  // Each cell includes the gap on its right and below; the extra kGap is the left and top margin.
  // With 3 columns of 320 pixels the sheet is 3 * 328 + 8 = 992 wide.
  assets::Canvas sheet(columns * cellW + kGap, rows * rowH + kGap);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 15);
  for (int i = 0; i < count; ++i) {
    const double x = kGap + (i % columns) * cellW;
    const double y = kGap + (i / columns) * rowH;
    cairo_surface_t* picture = shots[static_cast<std::size_t>(i)].picture.get();
    const double scale = static_cast<double>(width) / cairo_image_surface_get_width(picture);
    cairo_save(cr);
    // Moving before scaling keeps the offset in sheet pixels; the other way round it would be
    // scaled along with the picture.
    cairo_translate(cr, x, y + kCaption);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the current source pattern, so it can only be set once the picture has
    // become the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Drops the offset and scale again, so the label below is placed and sized in sheet pixels.
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // This point is the left end of the text's baseline, 7 pixels above the picture, which leaves
    // room for descending letters.
    cairo_move_to(cr, x, y + kCaption - 7);
    cairo_show_text(cr, shots[static_cast<std::size_t>(i)].label.c_str());
  }
  // Finishes pending drawing before the encoder is given the surface.
  cairo_surface_flush(sheet.surface());
  assets::writeFileAtomically(out, assets::encodePng(sheet.surface()));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4) {
    std::cerr << "usage: tidyburg-shot-sheet OUT.png COLUMNS WIDTH LABEL=FILE.png ...\n";
    return 2;
  }
  std::vector<Shot> shots;
  int columns = 0, width = 0;
  // All shots are loaded before anything is written, so a bad argument or unreadable picture
  // leaves the output untouched. invalid_argument is caught ahead of its base class to tell wrong
  // usage (2) from a failed read (1).
  try {
    columns = positiveNumber(args[1], "COLUMNS");
    width = positiveNumber(args[2], "WIDTH");
    for (std::size_t i = 3; i < args.size(); ++i) shots.push_back(load(args[i]));
  } catch (const std::invalid_argument& e) {
    std::cerr << "tidyburg-shot-sheet: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tidyburg-shot-sheet: " << e.what() << "\n";
    return 1;
  }
  try {
    writeSheet(args[0], columns, width, shots);
  } catch (const std::exception& e) {
    std::cerr << "tidyburg-shot-sheet: " << e.what() << "\n";
    return 1;
  }
  std::cout << "tidyburg-shot-sheet: " << shots.size() << " shots on " << args[0] << "\n";
  cairo_debug_reset_static_data();
  return 0;
}
