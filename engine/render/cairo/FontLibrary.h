#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

// TrueType faces for labels, one per font file, shared by every label that uses it. A font name
// resolves through the search paths; a missing or unreadable font falls back to a bold sans that
// fontconfig finds on the system (logged once per font name). Only when not even that exists does
// a label get cairo's built-in face.
class FontLibrary {
 public:
  static FontLibrary& instance();

  // Never null.
  std::shared_ptr<cairo_font_face_t> face(const std::string& fontFile);
  // Forgets the faces read from files and which fallbacks were reported (the files may have
  // changed); faces in use stay alive with their users.
  void forgetFiles();
  // The system's bold sans, as fontconfig matches it.
  static std::optional<std::filesystem::path> fallbackFontPath();

 private:
  FontLibrary();
  std::shared_ptr<cairo_font_face_t> loadFile(const std::filesystem::path& file);
  std::shared_ptr<cairo_font_face_t> fallbackFace();

  void* freetype_ = nullptr;  // FT_Library, kept for the process: cairo may outlive us with faces
  std::map<std::string, std::shared_ptr<cairo_font_face_t>, std::less<>> byPath_;
  std::shared_ptr<cairo_font_face_t> fallback_;
  std::set<std::string, std::less<>> reportedFallback_;
};

}  // namespace engine
