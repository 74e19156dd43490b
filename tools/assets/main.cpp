// tidyburg-assets: generates the placeholder resource pack, or a contact sheet of its pictures.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/assets/CommandLine.h"
#include "tools/assets/ContactSheet.h"
#include "tools/assets/PackWriter.h"

namespace {

// Releases the font and drawing caches so leak checkers see a clean exit.
void releaseCaches() {
  // Cairo goes first, because its font caches hold fontconfig objects that must be released before
  // fontconfig shuts down.
  cairo_debug_reset_static_data();
  FcFini();
}

int run(const assets::Options& options) {
  switch (options.mode) {
    case assets::Options::Mode::Help:
      std::cout << assets::kUsage;
      return 0;
    case assets::Options::Mode::Generate:
      std::cout << "tidyburg-assets: generating the resource pack\n";
      assets::writePack(options.out, options.threads, std::cout);
      return 0;
    case assets::Options::Mode::Sheet: {
      const int count = assets::writeContactSheet(options.sheet, options.filter, options.threads);
      std::cout << "tidyburg-assets: " << count << " pictures on " << options.sheet.string()
                << "\n";
      return 0;
    }
  }
  // Reached only when the mode matches none of the cases.
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int status = 0;
  try {
    status = run(assets::parseCommandLine(args));
  } catch (const assets::UsageError& e) {
    // This handler has to stay ahead of the wider one below. A usage error also prints the usage
    // text and exits with 2 at once, while other standard exceptions print their message alone and
    // end with 1.
    std::cerr << "tidyburg-assets: " << e.what() << "\n\n" << assets::kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "tidyburg-assets: " << e.what() << "\n";
    status = 1;
  }
  // By now run() has returned or thrown, so its own objects are gone; cairo's reset needs that.
  releaseCaches();
  return status;
}
