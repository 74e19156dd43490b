#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// The city of the map as plain data: every decoration and place button in the order the map
// adds them (at equal z-order a later picture draws on top), each at the centre of its picture
// in the scrolling content. Plain data, so that the pictures can be drawn for where the map puts
// them without building the map.
struct CityPicture {
  // The level of a place button; 0 for a decoration.
  int level = 0;
  // The decoration's picture; empty for a place (its picture follows from the level).
  std::string picture;
  engine::Vec2 at;
};

// Levels 5 and 18 have no line: they are reached through places 6 and 17.
const std::vector<CityPicture>& cityLayout();
