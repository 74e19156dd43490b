#pragma once

#include <string_view>

namespace assets {

// A family is a group of resources that share one look (or one kind of sound or particle);
// each family has its own painter, so a screenshot tells the families apart at a glance.
enum class Family {
  // full-screen pictures
  RoomBackground,
  CleanedRoomBackground,
  MenuBackground,
  SceneBackground,
  MapStrip,
  Backdrop,
  // room pictures
  RoomItem,
  DirtyRoomItem,
  CleanedRoomItem,
  RoomOverlay,
  RoomTrash,
  TrayItem,
  Tray,
  // dirt layer
  Trash,
  Dustbin,
  Cobweb,
  WallDust,
  WaterMark,
  FloorDirt,
  MopMark,
  SpongeDirt,
  // tools, buttons, hints
  Tool,
  Button,
  Hint,
  Brush,
  Title,
  Character,
  // city map and sub-level screen
  Place,
  CleanedPlace,
  MapDecoration,
  Sky,
  SubLevelChoice,
  CleanedSubLevelChoice,
  // popups
  PopupFrame,
  PopupPanel,
  PuzzleBase,
  PuzzlePiece,
  PuzzleTrayPiece,
  PuzzleExtra,
  WireEnd,
  JoinedWire,
  ScrubObject,
  ScrubDirt,
  ScrubGum,
  SceneLayer,
  SceneDirt,
  BrokenPart,
  RepairedPart,
  Germ,
  SprayedGerm,
  PaintSpot,
  Flush,
  WaterDrop,
  Spark,
  Plate,
  ParticleTexture,
  // not pictures
  SoundEffect,
  SoundLoop,
  Music,
  Voice,
  Particle,
  Font,
};

std::string_view familyName(Family family);

}  // namespace assets
