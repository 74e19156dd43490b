#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/assets/Catalogue.h"

// Where the map's buildings and houses meet the street. Every house stands on lower storeys of
// its own that reach down to the street, or to the house or sign below it; a big building stands
// on the street itself. The pictures that carry them are the map's building decorations: each
// one draws its own body and the lower storeys of the houses nearest to it.
namespace assets::city {

// A rectangle in the scrolling content: x to the right, y up (as the map places pictures).
struct Box {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// The line (content y) houses and buildings stand on: the back of the pavement's kerb, low
// enough that the sign below the bottom house of a stack hangs on that house.
inline constexpr double kStreetLine = 114;

// A house's lower storeys: where they stand, the level they belong to, and whether they reach
// the street (else they stand on the house or sign below).
struct LowerStoreys {
  int level = 0;
  Box box;
  bool onStreet = false;
  // The house's name plate hangs on these storeys.
  bool holdsNamePlate = false;
};

// True for the decorations that are buildings (they carry houses); false for trees, signs,
// slabs and name plates.
bool isBuilding(const std::string& decoration);

// The building's own body: its old outline, stretched down to the street.
Box buildingBody(const std::string& building);

// Lower storeys of the houses this building carries (the houses nearest to it).
std::vector<LowerStoreys> lowerStoreysCarriedBy(const std::string& building);

// Where the map puts the centre of a decoration (its first use in the city).
engine::Vec2 centreOf(const std::string& decoration);

// The least picture size that holds the building's body and every lower storey it carries,
// centred where the map puts it.
Size canvasNeeded(const std::string& building);

}  // namespace assets::city
