#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/Family.h"
#include "tools/assets/Folder.h"

namespace assets {

// What a resource file is, told by its extension.
enum class AssetKind { Png, Jpeg, Mp3, Plist, Ttf };

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// One file of the pack. Pictures carry their pixel size (which the game uses as content size and
// hit box); other kinds have a zero size.
struct Asset {
  std::string name;
  Folder folder;
  Family family;
  Size size;
  AssetKind kind;
};

// Every resource the game names, each printf format expanded over exactly the values the game
// uses. Built once; the order is the table's order.
const std::vector<Asset>& catalogue();

// The entry with this bare file name, or nullptr.
const Asset* findAsset(std::string_view name);

// Kind from the file extension; throws std::invalid_argument for an unknown extension.
AssetKind kindFromName(std::string_view name);

// "folder/name", the place of an asset inside the pack root.
std::string relativePath(const Asset& asset);

}  // namespace assets
