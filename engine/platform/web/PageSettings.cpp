#include "engine/platform/web/PageSettings.h"

#include <memory>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/platform/web/PageStoredFile.h"

namespace engine {

void keepSettingsInPage(const std::filesystem::path& folder,
                        SettingsStore::FlushListener alsoTell) {
  Platform& platform = Platform::instance();
  platform.setWritableFolder(folder);
  auto kept = std::make_shared<PageStoredFile>(folder / Platform::kSettingsFile, kPageSettingsKey);
  kept->restore();
  platform.setSettingsFlushListener(
      [kept, alsoTell = std::move(alsoTell)](const SettingsStore::Written& written) {
        kept->save();
        if (alsoTell) alsoTell(written);
      });
}

}  // namespace engine
