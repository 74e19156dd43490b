#include "game/menus/CityLayout.h"
#include "game/menus/LevelScreenScroll2.h"

// The city, one picture after another in the order of its table: at equal z-order a later
// picture draws on top, so the decorations and place buttons are interleaved exactly as the city
// is painted.
void LevelScreenScroll2::addCity() {
  for (const CityPicture& picture : cityLayout()) {
    if (picture.level == 0) {
      addDecoration(picture.picture.c_str(), picture.at);
    } else {
      addPlace(picture.level, picture.at);
    }
  }
}
