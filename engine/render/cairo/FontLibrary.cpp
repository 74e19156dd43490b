#include "engine/render/cairo/FontLibrary.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

const cairo_user_data_key_t kFaceKey{};

void doneFace(void* face) {
  FT_Done_Face(static_cast<FT_Face>(face));
}

std::shared_ptr<cairo_font_face_t> share(cairo_font_face_t* face) {
  return {face, cairo_font_face_destroy};
}

}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0)
    freetype_ = library;
  else
    log("fonts: FreeType does not start; labels use the built-in face");
}

void FontLibrary::forgetFiles() {
  byPath_.clear();
  reportedFallback_.clear();  // the system's fallback face stays: system fonts do not change
}

std::shared_ptr<cairo_font_face_t> FontLibrary::loadFile(const std::filesystem::path& file) {
  const std::string key = file.string();
  if (auto found = byPath_.find(key); found != byPath_.end()) return found->second;
  if (freetype_ == nullptr) return nullptr;
  FT_Face ftFace = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(freetype_), key.c_str(), 0, &ftFace) != 0) {
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  // The FreeType face must outlive cairo's use of it, which may last beyond our last reference
  // (cairo keeps recently used fonts): cairo frees it when it finally lets the face go.
  if (cairo_font_face_set_user_data(face, &kFaceKey, ftFace, doneFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    FT_Done_Face(ftFace);
    return nullptr;
  }
  auto shared = share(face);
  byPath_.emplace(key, shared);
  return shared;
}

namespace {

std::optional<std::filesystem::path> matchBoldSans() {
  // A private configuration, destroyed after the match: fontconfig's shared default one keeps
  // allocations it never frees, which leak checkers rightly report.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<std::filesystem::path> path;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold"))) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        path = std::filesystem::path(reinterpret_cast<const char*>(file));
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return path;
}

}  // namespace

std::optional<std::filesystem::path> FontLibrary::fallbackFontPath() {
  static const std::optional<std::filesystem::path> path = matchBoldSans();  // fonts stay put
  return path;
}

std::shared_ptr<cairo_font_face_t> FontLibrary::fallbackFace() {
  if (fallback_) return fallback_;
  if (const auto path = fallbackFontPath()) fallback_ = loadFile(*path);
  if (!fallback_) {
    log("fonts: no system sans found; labels use the built-in face");
    fallback_ = share(
        cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD));
  }
  return fallback_;
}

std::shared_ptr<cairo_font_face_t> FontLibrary::face(const std::string& fontFile) {
  // Resolved on every call (labels are made rarely): the same name may mean another file once the
  // search paths change. Faces are shared by resolved path.
  const auto resolved = Platform::instance().searchPaths().resolveOrLog(fontFile);
  std::shared_ptr<cairo_font_face_t> face = resolved ? loadFile(*resolved) : nullptr;
  if (face) return face;
  if (reportedFallback_.insert(fontFile).second) {
    const auto path = fallbackFontPath();
    log(std::string(resolved ? "broken font " : "font ") + fontFile + " not usable, using " +
        (path ? path->filename().string() : std::string("the built-in face")));
  }
  return fallbackFace();
}

}  // namespace engine
