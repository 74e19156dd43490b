#pragma once

// Where the scene router goes next. The numbers are the codes stored in NextNo (and handed from
// screen to screen as plain ints); code reads and writes them through these names.
enum class Destination : int {
  Title = 0,
  CityMap = 1,
  Room = 2,
  PopupScene = 3,  // a mini-game run as a scene of its own (the aeroplane wash)
  SubLevels = 4,
};

constexpr int destinationCode(Destination d) {
  return static_cast<int>(d);
}
