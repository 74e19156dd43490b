#pragma once

#include <array>
#include <string_view>

namespace assets {

// The fifteen resource folders the game registers, in the order it registers them. The engine
// resolves a bare file name through them, first match wins, so a name lives in exactly one.
enum class Folder {
  Resources,
  AllItems,
  AllPopupItems,
  BackGrounds,
  CommonAll,
  DustbinDirtsAll,
  FloorDustsAll,
  HomeScreen,
  LevelScreenScroll,
  NetDustsAll,
  PopupItems,
  SoundsAll,
  SpongeDustsAll,
  ToolsAll,
  WallDustsAll,
};

inline constexpr std::array<Folder, 15> kAllFolders{
    Folder::Resources,         Folder::AllItems,        Folder::AllPopupItems, Folder::BackGrounds,
    Folder::CommonAll,         Folder::DustbinDirtsAll, Folder::FloorDustsAll, Folder::HomeScreen,
    Folder::LevelScreenScroll, Folder::NetDustsAll,     Folder::PopupItems,    Folder::SoundsAll,
    Folder::SpongeDustsAll,    Folder::ToolsAll,        Folder::WallDustsAll};

std::string_view folderName(Folder folder);

}  // namespace assets
