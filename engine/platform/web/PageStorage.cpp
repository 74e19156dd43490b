/*
 * Bridges C++ to the browser's localStorage through two JavaScript functions that catch whatever
 * the browser throws, so no exception crosses into C++. Each returns a null pointer or a malloc'd
 * string, which the C++ wrappers own at once and copy before it is freed. Null means opposite
 * things: nothing to read for a read, success for a write.
 */
#include "engine/platform/web/PageStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Text crosses as UTF-8 with its length; the result is malloc'd for the caller to free.
EM_JS(char*, tidyburg_storage_read, (const char* key, int keyLength), {
  let text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(key, keyLength));
  } catch (error) {
    // A storage that throws looks the same to the caller as a key that was never set.
    text = null;
  }
  if (typeof text != "string") return 0;
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

EM_JS(char*, tidyburg_storage_write,
      (const char* key, int keyLength, const char* value, int valueLength), {
        try {
          window.localStorage.setItem(UTF8ToString(key, keyLength),
                                      UTF8ToString(value, valueLength));
          return 0;
        } catch (error) {
          // JavaScript can throw any value, so one without a name is turned into text as it is.
          const why = String(error && error.name ? error.name + ": " + error.message : error);
          const size = lengthBytesUTF8(why) + 1;
          const memory = _malloc(size);
          stringToUTF8(why, memory, size);
          return memory;
        }
      });

// The text comes from `_malloc`, so it must go back through `free`, not the `delete` a plain
// unique_ptr would use.
struct FreeText {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

namespace engine::page_storage {

std::optional<std::string> read(std::string_view key) {
  std::unique_ptr<char, FreeText> text(
      tidyburg_storage_read(key.data(), static_cast<int>(key.size())));
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool write(std::string_view key, std::string_view value, std::string& why) {
  std::unique_ptr<char, FreeText> refusal(tidyburg_storage_write(
      key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size())));
  if (!refusal) return true;
  why = refusal.get();
  return false;
}

}  // namespace engine::page_storage
