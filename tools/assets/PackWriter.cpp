#include "tools/assets/PackWriter.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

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

// A rough cost of making an entry, in pixels painted. It only orders the work: the long jobs
// (the music, the spoken praise, the full-screen pictures) start first, because one of them
// started last keeps a thread busy long after the others have run out of work.
double expectedCost(const Asset& asset) {
  switch (asset.kind) {
    case AssetKind::Mp3:
      if (asset.family == Family::Music) return 1e8;  // a long tune: the longest job of all
      if (asset.family == Family::Voice) return 2e6;  // the speech synthesiser in a child process
      return 1e6;
    case AssetKind::Png:
    case AssetKind::Jpeg:
      return static_cast<double>(asset.size.width) * static_cast<double>(asset.size.height);
    case AssetKind::Plist:
    case AssetKind::Ttf:
      return 0;
  }
  return 0;
}

// Indices into `all`, dearest entry first; entries of equal cost keep the catalogue's order.
std::vector<std::size_t> dearestFirst(const std::vector<Asset>& all) {
  std::vector<std::size_t> order(all.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return expectedCost(all[a]) > expectedCost(all[b]);
  });
  return order;
}

}  // namespace

void writePack(const std::filesystem::path& root, int threads, std::ostream& progress) {
  const auto start = std::chrono::steady_clock::now();
  for (Folder folder : kAllFolders) {
    std::filesystem::create_directories(root / std::string(folderName(folder)));
  }
  const std::vector<Asset>& all = catalogue();
  const std::vector<std::size_t> order = dearestFirst(all);
  parallelFor(order.size(), threads, [&](std::size_t i) {
    const Asset& asset = all[order[i]];
    writeFileAtomically(root / relativePath(asset), buildAsset(asset));
  });
  const int removed = removeStaleFiles(root);

  for (Folder folder : kAllFolders) {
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
  progress << " (" << static_cast<int>(seconds * 10) / 10.0 << " s)\n";
}

}  // namespace assets
