#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };

// A text node drawn with a TrueType font. The text is laid out in lines (split at '\n'), each
// aligned inside the block; the content size is the laid-out size including outline and shadow, at
// one pixel per design unit, and the anchor is the centre. The text image is rendered once and
// again only when the text or its style changes.
//
// The font file resolves through the search paths; when it is missing (or unreadable) a bold sans
// found with fontconfig takes its place and the fallback is logged once per font name.
class Label : public Node {
 public:
  // The text image is at most this many pixels on a side (cut beyond, logged once per font): far
  // more than any label needs, far less than a damaged font's metrics could ask for.
  static constexpr int kMaxLabelSide = 1024;

  Label();
  ~Label() override;

  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size);
  // Forgets every font read from a file (a new pack may be in place): labels made afterwards read
  // their font again. Labels that exist keep the face they hold.
  static void forgetFonts();

  const char* className() const override { return "Label"; }
  const std::string* labelText() const override { return &text_; }

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setTextColor(Color4B color);
  Color4B getTextColor() const { return textColor_; }
  // A stroke of `width` units around every glyph, drawn beneath the glyphs' fill.
  void enableOutline(Color4B color, int width);
  // A copy of the text (with its outline) offset by `offset` units (y up), softened by a box blur
  // of `blur` units, drawn beneath everything else.
  void enableShadow(Color4B color, Size offset, int blur);
  void setAlignment(TextHAlignment alignment);
  TextHAlignment getAlignment() const { return alignment_; }
  float getFontSize() const { return fontSize_; }
  const std::string& getFontFile() const { return fontFile_; }

  // The rendered text image (rendered now if the text or style changed).
  const Texture& textImage();

  void draw(Canvas& canvas, const AffineTransform& world) override;

 private:
  struct Layout;

  void restyle();
  bool setFont(const std::string& fontFile, float size);

  std::string text_;
  std::string fontFile_;
  float fontSize_ = 12.0f;
  Color4B textColor_{255, 255, 255, 255};
  bool outline_ = false;
  Color4B outlineColor_{0, 0, 0, 255};
  int outlineWidth_ = 0;
  bool shadow_ = false;
  Color4B shadowColor_{0, 0, 0, 255};
  Size shadowOffset_;
  int shadowBlur_ = 0;
  TextHAlignment alignment_ = TextHAlignment::Left;

  std::shared_ptr<void> font_;  // the font face, shared with every label that uses the same file
  std::unique_ptr<Layout> layout_;
  std::unique_ptr<Texture> image_;
  bool imageStale_ = true;
};

}  // namespace engine
