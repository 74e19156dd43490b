/*
 * Passes each host call first to the desktop logger, then echoes it to the browser console. A
 * share goes further, handing a picture from the writable folder to JavaScript, which reads it
 * from Emscripten's file system and offers it to the browser.
 */
#include "web/WebHostServices.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "engine/platform/Platform.h"

namespace {

EM_JS(void, tidyburg_share_picture, (const char* path, const char* name), {
  const file = UTF8ToString(path);
  const title = UTF8ToString(name);
  if (!navigator.share) {
    console.log("share: this browser has no share sheet; the picture is " + file);
    return;
  }
  let shared;
  try {
    // A failed read throws here and lands in the catch; a refusal after the sheet opens arrives
    // later, through the promise.
    const bytes = FS.readFile(file);
    const picture = new File([bytes], title, {
      type:
        "image/png"
    });
    const data = {files : [picture], title : title};
    // Only a canShare that exists and rejects the file drops the picture and shares the title
    // alone.
    shared = navigator.canShare && !navigator.canShare(data) ? navigator.share({title : title})
                                                             : navigator.share(data);
  } catch (error) {
    console.log("share: not possible: " + error);
    return;
  }
  shared.then(
      function() { console.log("share: done " + title); },
      function(error) { console.log("share: not done: " + error); });
});

}  // namespace

namespace web {

void WebHostServices::requestReview() {
  logged_.requestReview();
  std::cout << "web: host requestReview" << std::endl;
}

void WebHostServices::logEvent(std::string_view name) {
  logged_.logEvent(name);
  std::cout << "web: host logEvent " << name << std::endl;
}

void WebHostServices::shareTo(std::string_view name) {
  logged_.shareTo(name);
  std::cout << "web: host ShareTo " << name << std::endl;
  if (!DesktopHostServices::isBareFileName(name)) return;
  const std::filesystem::path picture = engine::Platform::instance().writableFolder() / name;
  std::error_code error;
  // With the error_code overload a failed lookup gives false instead of throwing.
  if (!std::filesystem::is_regular_file(picture, error)) return;
  // Both temporaries outlive the call, which copies them into JavaScript strings before returning.
  tidyburg_share_picture(picture.c_str(), std::string(name).c_str());
}

}  // namespace web
