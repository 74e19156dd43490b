// The font path as the game takes it: a TrueType file the search paths resolve, read by a label
// that lays out and renders its text with an outline and a shadow. Any bytes give the font or
// the logged fallback face, and a text image of a sane size.

#include <cstddef>
#include <cstdint>

#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct World {
  World() {
    fuzz::quiet();
    folder = fuzz::scratchFolder() / "fonts";
    std::filesystem::create_directories(folder);
    engine::Platform::instance().searchPaths().addPath(folder.string());
  }
  std::filesystem::path folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  fuzz::writeFile(world.folder / "Font.ttf", data, size);
  engine::Label::forgetFonts();  // the same name holds new bytes each time
  {
    engine::Label* label = engine::Label::createWithTTF("Loading.\n12 Tidyburg", "Font.ttf", 40);
    label->enableOutline({0, 0, 0, 255}, 3);
    label->enableShadow({0, 0, 0, 128}, {2, -2}, 2);
    const engine::Texture& image = label->textImage();
    if (image.width() > 4096 || image.height() > 4096) __builtin_trap();
  }
  fuzz::endOfInput();
  return 0;
}
