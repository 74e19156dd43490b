/*
 * Turns one catalogue entry into a finished canvas. The entry's kind is checked before anything is
 * allocated, then its family selects one of the painters, which draws through the canvas's cairo
 * context. Painters return nothing, so drawing errors are read from the context afterwards and
 * thrown. The caller gets either a completed picture or an exception.
 */
#include "tools/assets/Painter.h"

#include <stdexcept>

#include "tools/assets/Painters.h"

namespace assets {

namespace paint {
// Builds the number digit by digit and stops at the first other character: "12Bg.jpg" goes 1, 12,
// then ends at B. An empty name gives 0, and so does a real leading zero, so callers can't tell
// these apart. The digits must fit in an int.
int leadingNumber(std::string_view name) {
  int n = 0;
  for (char c : name) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}
}  // namespace paint

Canvas paintPicture(const Asset& asset) {
  if (asset.kind != AssetKind::Png && asset.kind != AssetKind::Jpeg) {
    throw std::invalid_argument(asset.name + " is not a picture");
  }
  Canvas canvas(asset.size.width, asset.size.height);
  cairo_t* cr = canvas.cr();
  // There is no default case, so a compiler that checks enum switches can point out a family
  // missing here; unlisted, it would come back as a blank canvas.
  switch (asset.family) {
    case Family::RoomBackground:
    case Family::CleanedRoomBackground:
    case Family::MenuBackground:
    case Family::SceneBackground:
    case Family::MapStrip:
    case Family::RoomOverlay:
      paint::background(cr, asset);
      break;
    case Family::RoomItem:
    case Family::DirtyRoomItem:
    case Family::CleanedRoomItem:
    case Family::RoomTrash:
    case Family::TrayItem:
    case Family::Tray:
      paint::roomItem(cr, asset);
      break;
    case Family::Trash:
    case Family::Dustbin:
    case Family::Cobweb:
    case Family::WallDust:
    case Family::WaterMark:
    case Family::FloorDirt:
    case Family::MopMark:
    case Family::SpongeDirt:
      paint::dirt(cr, asset);
      break;
    case Family::Tool:
    case Family::Spark:
      paint::tool(cr, asset);
      break;
    case Family::Button:
    case Family::Hint:
    case Family::Brush:
    case Family::Title:
    case Family::Backdrop:
    case Family::Character:
    case Family::ParticleTexture:
      paint::interface(cr, asset);
      break;
    case Family::Place:
    case Family::CleanedPlace:
    case Family::MapDecoration:
    case Family::Sky:
    case Family::SubLevelChoice:
    case Family::CleanedSubLevelChoice:
      paint::map(cr, asset);
      break;
    case Family::PopupFrame:
    case Family::PopupPanel:
    case Family::PuzzleBase:
    case Family::PuzzlePiece:
    case Family::PuzzleTrayPiece:
    case Family::PuzzleExtra:
    case Family::WireEnd:
    case Family::JoinedWire:
      paint::puzzle(cr, asset);
      break;
    case Family::ScrubObject:
    case Family::ScrubDirt:
    case Family::ScrubGum:
    case Family::SceneLayer:
    case Family::SceneDirt:
    case Family::BrokenPart:
    case Family::RepairedPart:
    case Family::Germ:
    case Family::SprayedGerm:
    case Family::PaintSpot:
    case Family::Flush:
    case Family::WaterDrop:
    case Family::Plate:
      paint::scene(cr, asset);
      break;
    case Family::SoundEffect:
    case Family::SoundLoop:
    case Family::Music:
    case Family::Voice:
    case Family::Particle:
    case Family::Font:
      // Reached when an entry's kind says picture but its family does not, which the check at the
      // top can't catch.
      throw std::invalid_argument(asset.name + " is not a picture");
  }
  // A cairo context keeps its first error and ignores later drawing, so one check after the
  // painter covers its calls on the context.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("drawing " + asset.name +
                             " failed: " + cairo_status_to_string(cairo_status(cr)));
  }
  // Completes any pending drawing, so that the surface's pixels can be read directly.
  cairo_surface_flush(canvas.surface());
  return canvas;
}

}  // namespace assets
