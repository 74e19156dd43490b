/*
 * Maps each family to a lower-case phrase. The contact sheet uses the phrase twice, as the heading
 * above a group and as text that the filter words are searched in. Rewording one therefore changes
 * what a filter selects as well as what is printed. The views point at string literals, so callers
 * may keep them for the whole run.
 */
#include "tools/assets/Family.h"

namespace assets {

std::string_view familyName(Family family) {
  // There is no default branch, so a compiler that warns about unhandled enumerators can point out
  // a family added without a phrase.
  switch (family) {
    case Family::RoomBackground:
      return "room background";
    // Contains "room background" whole, so that filter word selects both families, while "cleaned"
    // narrows it to this one and the other cleaned families.
    case Family::CleanedRoomBackground:
      return "cleaned room background";
    case Family::MenuBackground:
      return "menu background";
    case Family::SceneBackground:
      return "scene background";
    case Family::MapStrip:
      return "map strip";
    case Family::Backdrop:
      return "backdrop";
    case Family::RoomItem:
      return "room item";
    case Family::DirtyRoomItem:
      return "dirty room item";
    case Family::CleanedRoomItem:
      return "cleaned room item";
    case Family::RoomOverlay:
      return "room overlay";
    case Family::RoomTrash:
      return "room trash";
    case Family::TrayItem:
      return "tray item";
    case Family::Tray:
      // As a filter word, "tray" also selects "tray item" and "puzzle tray piece", because the
      // search accepts any part of a phrase.
      return "tray";
    case Family::Trash:
      return "trash";
    case Family::Dustbin:
      return "dustbin";
    case Family::Cobweb:
      return "cobweb";
    case Family::WallDust:
      return "wall dust";
    case Family::WaterMark:
      return "water mark";
    case Family::FloorDirt:
      // The word "dirt" reaches this family, the sponge, scrub and scene dirt, and also "dirty
      // room item".
      return "floor dirt";
    case Family::MopMark:
      return "mop mark";
    case Family::SpongeDirt:
      return "sponge dirt";
    case Family::Tool:
      return "tool";
    case Family::Button:
      return "button";
    case Family::Hint:
      return "hint";
    case Family::Brush:
      return "brush";
    case Family::Title:
      return "title";
    case Family::Character:
      return "character";
    case Family::Place:
      return "place";
    case Family::CleanedPlace:
      return "cleaned place";
    case Family::MapDecoration:
      return "map decoration";
    case Family::Sky:
      return "sky";
    case Family::SubLevelChoice:
      return "sub level choice";
    case Family::CleanedSubLevelChoice:
      return "cleaned sub level choice";
    case Family::PopupFrame:
      return "popup frame";
    case Family::PopupPanel:
      return "popup panel";
    case Family::PuzzleBase:
      return "puzzle base";
    case Family::PuzzlePiece:
      return "puzzle piece";
    case Family::PuzzleTrayPiece:
      return "puzzle tray piece";
    case Family::PuzzleExtra:
      return "puzzle extra";
    case Family::WireEnd:
      return "wire end";
    case Family::JoinedWire:
      return "joined wire";
    case Family::ScrubObject:
      return "scrub object";
    case Family::ScrubDirt:
      return "scrub dirt";
    case Family::ScrubGum:
      return "scrub gum";
    case Family::SceneLayer:
      return "scene layer";
    case Family::SceneDirt:
      return "scene dirt";
    case Family::BrokenPart:
      return "broken part";
    case Family::RepairedPart:
      return "repaired part";
    case Family::Germ:
      return "germ";
    case Family::SprayedGerm:
      // No filter word can select "germ" by family without this one, since its phrase ends in the
      // same word.
      return "sprayed germ";
    case Family::PaintSpot:
      return "paint spot";
    case Family::Flush:
      return "flush";
    case Family::WaterDrop:
      return "water drop";
    case Family::Spark:
      return "spark";
    case Family::Plate:
      return "plate";
    case Family::ParticleTexture:
      return "particle texture";
    case Family::SoundEffect:
      // The sheet keeps entries by file kind before it looks at phrases, so a filter word that
      // fits this phrase does not bring in an Mp3 entry.
      return "sound effect";
    case Family::SoundLoop:
      return "sound loop";
    case Family::Music:
      return "music";
    case Family::Voice:
      return "voice";
    case Family::Particle:
      return "particle";
    case Family::Font:
      return "font";
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer.
  return "?";
}

}  // namespace assets
