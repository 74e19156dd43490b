#pragma once

namespace frametest {

// The kinds of screen the game shows, as a child tells them apart: each menu, a room in its
// dustbin stage, its tools stage or its tasks, the level-complete overlay over a room or the
// aeroplane wash, and every kind of close-up game in a popup (the second popup is the aeroplane's
// repair puzzle).
enum class Screen {
  Other,
  Loading,
  Title,
  Map,
  SubLevels,
  Room,
  Dustbin,
  Tools,
  Overlay,
  PicturePuzzle,
  WirePuzzle,
  Scrub,
  Toilet,
  Bath,
  Sink,
  Aeroplane,
  SecondPopup,
};

// The kind of screen the running scene shows now.
Screen screenShown();

// "title", "map", "second popup", ... for messages and figures.
const char* screenName(Screen screen);

}  // namespace frametest
