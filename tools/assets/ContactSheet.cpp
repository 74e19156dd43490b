/*
 * Builds the sheet in stages: select catalogue entries, sort them by family, render thumbnails on
 * several threads, compute positions, then draw on one canvas and write it. Only the thumbnail
 * stage is parallel. The pictures, thumbs and cells vectors share one index, so the order of
 * pictures must not change once the sort is done.
 */
#include "tools/assets/ContactSheet.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/assets/Catalogue.h"
#include "tools/assets/Draw.h"
#include "tools/assets/FileOutput.h"
#include "tools/assets/ImageEncoder.h"
#include "tools/assets/Painter.h"
#include "tools/assets/ParallelFor.h"

namespace assets {
namespace {

constexpr int kColumns = 12;
constexpr int kCellW = 160, kCellH = 150;
// A thumbnail leaves 38 of the cell's 150 pixels in height for the two lines of text under it.
constexpr int kThumbW = 150, kThumbH = 112;
constexpr int kHeadingH = 30;

// A thumbnail on a checkerboard, so transparent parts and white pictures both show.
SurfacePtr thumbnail(const Asset& asset) {
  Canvas picture = paintPicture(asset);
  Canvas thumb(kThumbW, kThumbH);
  cairo_t* cr = thumb.cr();
  for (int y = 0; y < kThumbH; y += 8)
    for (int x = 0; x < kThumbW; x += 8) {
      // The parity of the tile's diagonal picks the grey: tile (0, 0) gives 0 and the lighter one,
      // tile (8, 0) gives 1 and the darker one.
      const double v = ((x + y) / 8) % 2 ? 0.82 : 0.93;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x, y, 8, 8);
      cairo_fill(cr);
    }
  // The cap of 1.0 keeps small pictures at their own size. A 600 x 224 picture gets min(1, 0.25,
  // 0.5) = 0.25, becomes 150 x 56, and is moved down by 28 to sit in the middle.
  const double scale = std::min({1.0, static_cast<double>(kThumbW) / asset.size.width,
                                 static_cast<double>(kThumbH) / asset.size.height});
  cairo_translate(cr, (kThumbW - asset.size.width * scale) / 2,
                  (kThumbH - asset.size.height * scale) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_surface_flush(thumb.surface());
  // The extra reference keeps the pixels alive after the local canvas is gone.
  return SurfacePtr(cairo_surface_reference(thumb.surface()));
}

// Draws in the current source colour with y as the baseline, shortening text that is wider than
// width.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, double width) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  std::string shown = text;
  cairo_text_extents_t ext;
  cairo_text_extents(cr, shown.c_str(), &ext);
  // Each pass cuts four bytes and adds two dots, a net loss of two, so the loop ends:
  // "bathroom.png" becomes "bathroom.." and then "bathro..". Text of four bytes or fewer is drawn
  // even if too wide.
  while (ext.width > width && shown.size() > 4) {
    shown = shown.substr(0, shown.size() - 4) + "..";
    cairo_text_extents(cr, shown.c_str(), &ext);
  }
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, shown.c_str());
}

}  // namespace

int writeContactSheet(const std::filesystem::path& file, const std::string& filter, int threads) {
  std::vector<std::string> wanted;
  // Empty words are dropped, so "a,,b" gives two words. At the last word comma equals the filter's
  // size, and start then passes the end.
  for (std::size_t start = 0; start <= filter.size();) {
    const std::size_t comma = std::min(filter.find(',', start), filter.size());
    if (comma > start) wanted.push_back(filter.substr(start, comma - start));
    start = comma + 1;
  }
  auto matches = [&](const Asset& a) {
    if (wanted.empty()) return true;
    const std::string family(familyName(a.family));
    return std::any_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
      // The search is case-sensitive and accepts any part of the text, so "mop" finds the family
      // "mop mark".
      return a.name.find(w) != std::string::npos || family.find(w) != std::string::npos;
    });
  };
  std::vector<const Asset*> pictures;
  for (const Asset& a : catalogue()) {
    if ((a.kind == AssetKind::Png || a.kind == AssetKind::Jpeg) && matches(a))
      pictures.push_back(&a);
  }
  if (pictures.empty()) throw std::invalid_argument("no picture matches \"" + filter + "\"");
  // Layout starts a heading wherever the family changes, so a family's pictures must be adjacent.
  // The stable sort keeps catalogue order within each.
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const Asset* a, const Asset* b) { return a->family < b->family; });

  // Sized beforehand so that each task writes only its own slot and the vector never reallocates
  // under the threads.
  std::vector<SurfacePtr> thumbs(pictures.size());
  parallelFor(pictures.size(), threads,
              [&](std::size_t i) { thumbs[i] = thumbnail(*pictures[i]); });

  // Layout: a heading per family, then its thumbnails in rows.
  struct Cell {
    double x, y;
  };
  std::vector<Cell> cells(pictures.size());
  std::vector<std::pair<double, Family>> headings;
  double y = 0;
  int column = kColumns;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    if (i == 0 || pictures[i]->family != pictures[i - 1]->family) {
      if (column != kColumns) y += kCellH;
      headings.emplace_back(y, pictures[i]->family);
      y += kHeadingH;
      column = 0;
    } else if (column == kColumns) {
      y += kCellH;
      column = 0;
    }
    cells[i] = {static_cast<double>(column * kCellW), y};
    ++column;
  }
  // y is the top of the last row, so one cell height is added. A sheet with one family of five
  // pictures is 1920 x 180.
  Canvas sheet(kColumns * kCellW, static_cast<int>(y + kCellH));
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (const auto& [hy, family] : headings) {
    cairo_set_source_rgb(cr, 0.2, 0.3, 0.5);
    cairo_rectangle(cr, 0, hy + 2, kColumns * kCellW, kHeadingH - 4);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    label(cr, std::string(familyName(family)), 8, hy + 21, 16, kColumns * kCellW);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Asset& a = *pictures[i];
    cairo_set_source_surface(cr, thumbs[i].get(), cells[i].x + 5, cells[i].y + 4);
    cairo_paint(cr);
    // The thumbnail has replaced the source, so the text colour must be set again for each cell.
    cairo_set_source_rgb(cr, 0, 0, 0);
    label(cr, a.name, cells[i].x + 5, cells[i].y + kThumbH + 17, 11, kCellW - 8);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    label(cr, std::to_string(a.size.width) + " x " + std::to_string(a.size.height), cells[i].x + 5,
          cells[i].y + kThumbH + 31, 10, kCellW - 8);
  }
  writeFileAtomically(file, encodePng(sheet.surface()));
  return static_cast<int>(pictures.size());
}

}  // namespace assets
