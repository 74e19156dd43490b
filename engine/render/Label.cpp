#include "engine/render/Label.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ReleasePool.h"
#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/cairo/FontLibrary.h"

namespace engine {

struct Label::Layout {
  std::vector<std::string> lines;
  std::vector<double> lineWidths;
  double blockWidth = 0, lineHeight = 0, ascent = 0;
  double left = 0, top = 0;  // top-left corner of the text block in the image (y down)
  int width = 0, height = 0;
};

namespace {

// cairo refuses text that is not UTF-8 (and its context then stays in error); bad bytes from
// outside become '?' so the rest of the text still shows.
std::string validUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = c < 0x80           ? 1
                         : (c >> 5) == 0x6  ? 2
                         : (c >> 4) == 0xE  ? 3
                         : (c >> 3) == 0x1E ? 4
                                            : 0;
    bool ok = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      ok = (static_cast<unsigned char>(text[i + k]) >> 6) == 0x2;
    }
    if (ok && length == 2) ok = c >= 0xC2;  // overlong forms
    if (ok && length == 3) {
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);  // overlong, surrogates
    }
    if (ok && length == 4) {
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      ok = c <= 0xF4 && !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
    }
    if (ok && c == 0) ok = false;
    if (ok) {
      out.append(text, i, length);
      i += length;
    } else {
      out.push_back('?');
      ++i;
    }
  }
  return out;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

struct CairoDrawing {
  cairo_surface_t* surface;
  cairo_t* cr;
  explicit CairoDrawing(Texture& target)
      : surface(cairo_image_surface_create_for_data(
            target.data(), CAIRO_FORMAT_ARGB32, target.width(), target.height(), target.stride())),
        cr(cairo_create(surface)) {}
  explicit CairoDrawing(cairo_surface_t* s) : surface(s), cr(cairo_create(s)) {}
  ~CairoDrawing() {
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
  }
  CairoDrawing(const CairoDrawing&) = delete;
  CairoDrawing& operator=(const CairoDrawing&) = delete;
};

void useFont(cairo_t* cr, cairo_font_face_t* face, double size) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  // No hinting: glyph shapes and advances then scale with the size and do not depend on the
  // machine's font settings, so text renders the same everywhere.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void setColour(cairo_t* cr, Color4B c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// A side of the text image in whole pixels, at most kMaxLabelSide. A damaged font can claim metrics
// that make a few letters millions of pixels wide (or not a number at all): the image is cut, and
// the font named once, rather than a gigabyte allocated for it.
int sideOfImage(double side, const std::string& fontFile) {
  if (side >= 1 && side <= Label::kMaxLabelSide) return static_cast<int>(side);
  if (!(side < 1)) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(fontFile).second)
      log("label: text in " + fontFile + " is larger than " + std::to_string(Label::kMaxLabelSide) +
          " pixels on a side; cut to that");
    return Label::kMaxLabelSide;
  }
  return 1;
}

// Separable box blur over premultiplied pixels, run twice so the falloff is soft, not a ramp. Each
// line is copied between `radius` transparent pixels on either side, so the sliding window needs
// no bounds checks and costs the same whatever the radius: even the largest cut-off text image of
// a damaged font blurs quickly.
void boxBlur(Texture& image, int radius) {
  if (radius <= 0) return;
  const int w = image.width();
  const int h = image.height();
  auto* px = reinterpret_cast<std::uint32_t*>(image.data());
  const auto pad = static_cast<std::size_t>(radius);
  std::vector<std::uint32_t> line(static_cast<std::size_t>(std::max(w, h)) + 2 * pad, 0);
  const auto window = static_cast<std::uint32_t>(2 * radius + 1);
  const auto pass = [&](int count, int length, auto at) {
    const auto n = static_cast<std::size_t>(length);
    std::fill(line.begin() + static_cast<std::ptrdiff_t>(pad + n), line.end(), 0u);
    for (int k = 0; k < count; ++k) {
      for (std::size_t i = 0; i < n; ++i) line[pad + i] = *at(k, static_cast<int>(i));
      std::uint32_t b = 0, g = 0, r = 0, a = 0;
      const auto add = [&](std::uint32_t p) {
        b += p & 0xFFu;
        g += (p >> 8) & 0xFFu;
        r += (p >> 16) & 0xFFu;
        a += p >> 24;
      };
      const auto remove = [&](std::uint32_t p) {
        b -= p & 0xFFu;
        g -= (p >> 8) & 0xFFu;
        r -= (p >> 16) & 0xFFu;
        a -= p >> 24;
      };
      for (std::size_t i = 0; i < 2 * pad; ++i) add(line[i]);
      const std::uint32_t half = window / 2;
      for (std::size_t i = 0; i < n; ++i) {
        add(line[i + 2 * pad]);
        *at(k, static_cast<int>(i)) = ((b + half) / window) | (((g + half) / window) << 8) |
                                      (((r + half) / window) << 16) | (((a + half) / window) << 24);
        remove(line[i]);
      }
    }
  };
  for (int round = 0; round < 2; ++round) {
    pass(h, w, [&](int row, int i) { return px + static_cast<std::ptrdiff_t>(row) * w + i; });
    pass(w, h, [&](int col, int i) { return px + static_cast<std::ptrdiff_t>(i) * w + col; });
  }
}

}  // namespace

Label::Label() {
  setAnchorPoint({0.5f, 0.5f});
}
Label::~Label() = default;

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
  Label* label = make<Label>();
  label->text_ = text;
  label->setFont(fontFile, size);
  label->restyle();
  return label;
}

void Label::forgetFonts() {
  FontLibrary::instance().forgetFiles();
}

bool Label::setFont(const std::string& fontFile, float size) {
  fontFile_ = fontFile;
  fontSize_ = size > 0 && std::isfinite(size) ? size : 12.0f;
  font_ = FontLibrary::instance().face(fontFile);
  return font_ != nullptr;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  restyle();
}

void Label::setTextColor(Color4B color) {
  if (color == textColor_) return;
  textColor_ = color;
  imageStale_ = true;
}

void Label::enableOutline(Color4B color, int width) {
  outline_ = width > 0;
  outlineColor_ = color;
  outlineWidth_ = std::max(width, 0);
  restyle();
}

void Label::enableShadow(Color4B color, Size offset, int blur) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
  shadowBlur_ = std::max(blur, 0);
  restyle();
}

void Label::setAlignment(TextHAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  imageStale_ = true;
}

// Measures the text; the image itself is rendered when it is first needed.
void Label::restyle() {
  if (!font_) font_ = FontLibrary::instance().face(fontFile_);
  auto layout = std::make_unique<Layout>();
  const std::string text = validUtf8(text_);
  if (!text.empty()) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    CairoDrawing measuring(scratch);
    useFont(measuring.cr, static_cast<cairo_font_face_t*>(font_.get()), fontSize_);
    cairo_font_extents_t font;
    cairo_font_extents(measuring.cr, &font);
    layout->lineHeight = font.height;
    layout->ascent = font.ascent;
    layout->lines = splitLines(text);
    for (const std::string& line : layout->lines) {
      cairo_text_extents_t extents;
      cairo_text_extents(measuring.cr, line.c_str(), &extents);
      // The larger of the advance and the ink, so a glyph overhanging its advance is not cut off.
      const double width = std::max(extents.x_advance, extents.x_bearing + extents.width);
      layout->lineWidths.push_back(width);
      layout->blockWidth = std::max(layout->blockWidth, width);
    }
    // Margins: the outline on every side; the shadow's offset on its side and its blur on all.
    const double pad = outline_ ? outlineWidth_ : 0;
    const double blur = shadow_ ? 2.0 * shadowBlur_ : 0;
    const double sx = shadow_ ? shadowOffset_.width : 0;
    const double sy = shadow_ ? shadowOffset_.height : 0;  // y up: positive lies above the text
    layout->left = pad + blur + std::max(0.0, -sx);
    layout->top = pad + blur + std::max(0.0, sy);
    const double blockHeight = layout->lineHeight * static_cast<double>(layout->lines.size());
    const double width = std::ceil(layout->blockWidth + 2 * (pad + blur) + std::abs(sx));
    const double height = std::ceil(blockHeight + 2 * (pad + blur) + std::abs(sy));
    layout->width = sideOfImage(width, fontFile_);
    layout->height = sideOfImage(height, fontFile_);
  }
  setContentSize({static_cast<float>(layout->width), static_cast<float>(layout->height)});
  layout_ = std::move(layout);
  imageStale_ = true;
}

const Texture& Label::textImage() {
  if (!imageStale_ && image_) return *image_;
  if (!layout_) restyle();
  const Layout& layout = *layout_;
  image_ = std::make_unique<Texture>("label:" + text_, layout.width, layout.height);
  imageStale_ = false;
  if (layout.lines.empty()) return *image_;
  auto* face = static_cast<cairo_font_face_t*>(font_.get());

  const auto textPath = [&](cairo_t* cr, double dx, double dy) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const double spare = layout.blockWidth - layout.lineWidths[i];
      const double align = alignment_ == TextHAlignment::Left     ? 0.0
                           : alignment_ == TextHAlignment::Center ? spare / 2.0
                                                                  : spare;
      cairo_move_to(cr, layout.left + align + dx,
                    layout.top + layout.ascent + layout.lineHeight * static_cast<double>(i) + dy);
      cairo_text_path(cr, layout.lines[i].c_str());
    }
  };
  const auto paintText = [&](cairo_t* cr, double dx, double dy, const Color4B* solid) {
    useFont(cr, face, fontSize_);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    textPath(cr, dx, dy);
    if (outline_) {
      setColour(cr, solid ? *solid : outlineColor_);
      cairo_set_line_width(cr, 2.0 * outlineWidth_);
      cairo_stroke_preserve(cr);
    }
    setColour(cr, solid ? *solid : textColor_);
    cairo_fill(cr);
  };

  if (shadow_) {
    Texture shadowLayer("label-shadow", layout.width, layout.height);
    {
      CairoDrawing drawing(shadowLayer);
      paintText(drawing.cr, shadowOffset_.width, -shadowOffset_.height, &shadowColor_);
    }
    boxBlur(shadowLayer, shadowBlur_);
    CairoDrawing drawing(*image_);
    cairo_surface_t* layer = cairo_image_surface_create_for_data(
        shadowLayer.data(), CAIRO_FORMAT_ARGB32, shadowLayer.width(), shadowLayer.height(),
        shadowLayer.stride());
    cairo_set_source_surface(drawing.cr, layer, 0, 0);
    cairo_paint(drawing.cr);
    cairo_surface_destroy(layer);
  }
  {
    CairoDrawing drawing(*image_);
    paintText(drawing.cr, 0, 0, nullptr);
  }
  return *image_;
}

void Label::draw(Canvas& canvas, const AffineTransform& world) {
  if (text_.empty()) return;
  const Texture& image = textImage();
  canvas.drawTexture(TextureDraw::ofNode(*this, image), world);
}

}  // namespace engine
