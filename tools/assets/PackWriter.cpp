/*
 * Writes the catalogue's assets below a root folder, clears out leftovers and prints a summary.
 * The folders are made first, then the assets are built and written in parallel. Cleanup follows
 * once that call has returned, and it takes the names to keep from the same catalogue.
 */
#include "tools/assets/PackWriter.h"

#include <chrono>
#include <map>
#include <set>
#include <string>

#include "tools/assets/AssetBuilder.h"
#include "tools/assets/Catalogue.h"
#include "tools/assets/FileOutput.h"
#include "tools/assets/ParallelFor.h"

namespace assets {
namespace {

// Limits deletion to these extensions, so other files in the folders stay. The comparison is
// case-sensitive: "a.PNG" is kept.
bool isPackFile(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".png" || ext == ".jpg" || ext == ".mp3" || ext == ".plist" || ext == ".ttf" ||
         ext == ".partial";
}

int removeStaleFiles(const std::filesystem::path& root) {
  std::set<std::string> wanted;
  for (const Asset& a : catalogue()) wanted.insert(relativePath(a));
  int removed = 0;
  for (Folder folder : kAllFolders) {
    const std::filesystem::path dir = root / std::string(folderName(folder));
    // Iterating throws when the folder does not exist, so the folders must have been created
    // before.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file() || !isPackFile(entry.path())) continue;
      const std::string rel =
          std::string(folderName(folder)) + "/" + entry.path().filename().string();
      // The comparison includes the folder, so relativePath must give the same "folder/file" form;
      // otherwise files just written would be removed.
      if (!wanted.count(rel)) {
        std::filesystem::remove(entry.path());
        ++removed;
      }
    }
  }
  return removed;
}

}  // namespace

void writePack(const std::filesystem::path& root, int threads, std::ostream& progress) {
  const auto start = std::chrono::steady_clock::now();
  for (Folder folder : kAllFolders) {
    std::filesystem::create_directories(root / std::string(folderName(folder)));
  }
  const std::vector<Asset>& all = catalogue();
  parallelFor(all.size(), threads, [&](std::size_t i) {
    writeFileAtomically(root / relativePath(all[i]), buildAsset(all[i]));
  });
  const int removed = removeStaleFiles(root);

  for (Folder folder : kAllFolders) {
    // The map is sorted, so families are printed in alphabetical order.
    std::map<std::string, int> perFamily;
    int total = 0;
    for (const Asset& a : all) {
      if (a.folder != folder) continue;
      ++perFamily[std::string(familyName(a.family))];
      ++total;
    }
    progress << "  " << folderName(folder) << ": " << total << " files (";
    bool first = true;
    for (const auto& [family, count] : perFamily) {
      progress << (first ? "" : ", ") << count << " " << family;
      first = false;
    }
    progress << ")\n";
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  progress << "  " << all.size() << " files in " << root.string();
  if (removed > 0) progress << ", " << removed << " stale files removed";
  // The cast cuts to one decimal: 12.37 becomes 123 and prints as 12.3.
  progress << " (" << static_cast<int>(seconds * 10) / 10.0 << " s)\n";
}

}  // namespace assets
