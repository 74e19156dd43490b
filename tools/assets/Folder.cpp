/*
 * Maps each resource folder to its directory name, spelled exactly like the enumerator, capitals
 * included. The views refer to string literals and never expire.
 */
#include "tools/assets/Folder.h"

namespace assets {

std::string_view folderName(Folder folder) {
  // Leaving out a default lets compiler warnings reveal an enumerator without a name.
  switch (folder) {
    case Folder::Resources:
      return "Resources";
    case Folder::AllItems:
      return "AllItems";
    case Folder::AllPopupItems:
      return "AllPopupItems";
    case Folder::BackGrounds:
      return "BackGrounds";
    case Folder::CommonAll:
      return "CommonAll";
    case Folder::DustbinDirtsAll:
      return "DustbinDirtsAll";
    case Folder::FloorDustsAll:
      return "FloorDustsAll";
    case Folder::HomeScreen:
      return "HomeScreen";
    case Folder::LevelScreenScroll:
      return "LevelScreenScroll";
    case Folder::NetDustsAll:
      return "NetDustsAll";
    case Folder::PopupItems:
      return "PopupItems";
    case Folder::SoundsAll:
      return "SoundsAll";
    case Folder::SpongeDustsAll:
      return "SpongeDustsAll";
    case Folder::ToolsAll:
      return "ToolsAll";
    case Folder::WallDustsAll:
      return "WallDustsAll";
  }
  // Only a value outside the enumeration gets here.
  return "?";
}

}  // namespace assets
