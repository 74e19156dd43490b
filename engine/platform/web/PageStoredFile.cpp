/*
 * Carries one file between the in-memory file system and the page's storage, as base64 because the
 * storage takes text only. `restore` must run before the file is opened, since it truncates and
 * rewrites it; `save` reads the whole file afresh each time. `failing_` links successive saves, so
 * a run of refusals logs one line and the recovery another.
 */
#include "engine/platform/web/PageStoredFile.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/web/Base64.h"
#include "engine/platform/web/PageStorage.h"

namespace engine {

PageStoredFile::PageStoredFile(std::filesystem::path file, std::string storageKey)
    : file_(std::move(file)), storageKey_(std::move(storageKey)) {}

void PageStoredFile::restore() const {
  const auto kept = page_storage::read(storageKey_);
  if (!kept) return;
  const Base64Decoded decoded = decodeBase64(*kept);
  if (!decoded.whole) {
    log("page storage " + storageKey_ + " is damaged: " + std::to_string(decoded.bytes.size()) +
        " bytes of " + file_.filename().string() + " could be read");
  }
  std::error_code error;
  // A failure here is not checked by itself: the stream below then fails to open and that is
  // logged.
  std::filesystem::create_directories(file_.parent_path(), error);
  std::ofstream out(file_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(decoded.bytes.data()),
            static_cast<std::streamsize>(decoded.bytes.size()));
  if (!out) log("cannot write " + file_.string() + " from page storage " + storageKey_);
}

bool PageStoredFile::save() {
  std::ifstream in(file_, std::ios::binary);
  std::string why;
  if (in) {
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    // The file is encoded and stored only after a clean read, so a read error leaves the earlier
    // copy in place.
    if (!in.bad() && page_storage::write(storageKey_, encodeBase64(bytes), why)) {
      if (failing_) log("page storage " + storageKey_ + " is written again");
      failing_ = false;
      return true;
    }
    // An empty `why` means the write gave no reason, as when the read failed first.
    if (why.empty()) why = "cannot read " + file_.string();
  } else {
    why = "cannot open " + file_.string();
  }
  if (!failing_) log("page storage " + storageKey_ + " refused the settings: " + why);
  failing_ = true;
  return false;
}

}  // namespace engine
