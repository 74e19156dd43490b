#pragma once

#include <array>
#include <string_view>

// The resource folders, in the order the engine searches them (first match wins).
inline constexpr std::array<std::string_view, 15> kResourceFolders = {
    "Resources",       "AllItems",      "AllPopupItems",  "BackGrounds",       "CommonAll",
    "DustbinDirtsAll", "FloorDustsAll", "HomeScreen",     "LevelScreenScroll", "NetDustsAll",
    "PopupItems",      "SoundsAll",     "SpongeDustsAll", "ToolsAll",          "WallDustsAll"};

// Appends the resource folders, in order, after the search paths already registered.
void registerResourceFolders();
