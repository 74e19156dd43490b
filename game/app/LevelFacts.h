#pragma once

#include "game/app/Destination.h"

// Facts about the levels that several screens rely on, in one place.
namespace levels {

constexpr int kCount = 28;
// Level 5 is the aeroplane wash: a mini-game played as a scene of its own, never a room.
constexpr int kAeroplaneLevel = 5;
constexpr int kAeroplaneWashCode = 84;

constexpr bool isLevel(int level) {
  return level >= 1 && level <= kCount;
}
constexpr bool hasRoom(int level) {
  return isLevel(level) && level != kAeroplaneLevel;
}

// The two places of the city map that hold two levels each (5 + 6, 17 + 18); 0 for the others.
constexpr int firstOfDoublePlace(int level) {
  switch (level) {
    case 5:
    case 6:
      return 5;
    case 17:
    case 18:
      return 17;
    default:
      return 0;
  }
}
constexpr int secondOfDoublePlace(int level) {
  return firstOfDoublePlace(level) == 0 ? 0 : firstOfDoublePlace(level) + 1;
}
constexpr bool isOnDoublePlace(int level) {
  return firstOfDoublePlace(level) != 0;
}
// The tag of the city map's place for a double place: 6 for 5 + 6, 17 for 17 + 18.
constexpr int mapPlaceOfDoublePlace(int level) {
  switch (firstOfDoublePlace(level)) {
    case 5:
      return 6;
    case 17:
      return 17;
    default:
      return 0;
  }
}

// Where a level is played.
constexpr Destination playDestination(int level) {
  return level == kAeroplaneLevel ? Destination::PopupScene : Destination::Room;
}
// Where a level is left for: the sub-level screen for the levels of a double place, else the map.
constexpr Destination leaveDestination(int level) {
  return isOnDoublePlace(level) ? Destination::SubLevels : Destination::CityMap;
}
// Where a place of the city map tagged `tag` leads (the double places are tagged 6 and 17).
constexpr Destination mapPlaceDestination(int tag) {
  return isOnDoublePlace(tag) ? Destination::SubLevels : Destination::Room;
}

}  // namespace levels
