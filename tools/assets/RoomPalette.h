#pragma once

#include <array>

#include "tools/assets/Draw.h"

// Each room's look: the palette its background is painted in, and the colours the pictures that
// stand in the room take from it, so a room's furniture and objects belong to their room instead
// of each taking a colour of its own.
namespace assets {

enum class Wallpaper { Stripes, Dots, Diamonds, Checks, Waves, Flowers, Bricks };
enum class Flooring { Planks, Tiles, Checkers, Carpet };

// One room's look: the wall's hue and saturation, its wallpaper, the floor and its hue, and the
// hue of the room's wood (furniture, door, skirting's shadow).
struct RoomStyle {
  int level;
  double wallHue, wallSaturation;
  Wallpaper paper;
  Flooring floor;
  double floorHue;
  double woodHue;
};

inline constexpr std::array<RoomStyle, 27> kRoomStyles = {{
    {1, 48, 0.22, Wallpaper::Stripes, Flooring::Planks, 32, 28},
    {2, 95, 0.28, Wallpaper::Flowers, Flooring::Carpet, 20, 24},
    {3, 165, 0.25, Wallpaper::Checks, Flooring::Tiles, 40, 30},
    {4, 195, 0.3, Wallpaper::Bricks, Flooring::Checkers, 210, 205},
    {6, 275, 0.22, Wallpaper::Diamonds, Flooring::Planks, 26, 22},
    {7, 340, 0.22, Wallpaper::Waves, Flooring::Carpet, 330, 18},
    {8, 15, 0.3, Wallpaper::Dots, Flooring::Planks, 30, 35},
    {9, 58, 0.3, Wallpaper::Diamonds, Flooring::Tiles, 200, 28},
    {10, 130, 0.25, Wallpaper::Stripes, Flooring::Checkers, 35, 26},
    {11, 180, 0.3, Wallpaper::Flowers, Flooring::Planks, 24, 20},
    {12, 215, 0.25, Wallpaper::Waves, Flooring::Tiles, 45, 32},
    {13, 250, 0.28, Wallpaper::Checks, Flooring::Carpet, 250, 30},
    {14, 300, 0.2, Wallpaper::Stripes, Flooring::Planks, 28, 10},
    {15, 350, 0.18, Wallpaper::Dots, Flooring::Checkers, 0, 24},
    {16, 25, 0.25, Wallpaper::Bricks, Flooring::Planks, 22, 30},
    {17, 70, 0.22, Wallpaper::Waves, Flooring::Carpet, 100, 34},
    {18, 110, 0.22, Wallpaper::Diamonds, Flooring::Planks, 34, 25},
    {19, 175, 0.22, Wallpaper::Dots, Flooring::Tiles, 30, 28},
    {20, 225, 0.22, Wallpaper::Flowers, Flooring::Checkers, 220, 22},
    {21, 265, 0.25, Wallpaper::Stripes, Flooring::Carpet, 280, 26},
    {22, 320, 0.2, Wallpaper::Checks, Flooring::Planks, 30, 18},
    {23, 5, 0.22, Wallpaper::Flowers, Flooring::Tiles, 25, 30},
    {24, 40, 0.3, Wallpaper::Waves, Flooring::Planks, 36, 24},
    {25, 85, 0.25, Wallpaper::Bricks, Flooring::Carpet, 150, 28},
    {26, 140, 0.22, Wallpaper::Dots, Flooring::Carpet, 200, 30},
    {27, 190, 0.22, Wallpaper::Checks, Flooring::Checkers, 40, 28},
    {28, 240, 0.22, Wallpaper::Bricks, Flooring::Tiles, 195, 205},
}};

// The look of room `level`; a number that is no room gets the first room's look.
inline const RoomStyle& roomStyle(int level) {
  for (const RoomStyle& s : kRoomStyles)
    if (s.level == level) return s;
  return kRoomStyles[0];
}

// The colours a room's pictures are drawn in, each the base tone of a part (an outline and a
// darker or lighter tone are made from it). The accents are the wall's hue turned round to its
// opposite and deepened, the floor's hue, and the wall's own hue deepened: strong enough to stand
// out against the pale wall, and all from the one room.
struct RoomPalette {
  Color wood;   // the room's wood, as its furniture and door are made of
  Color metal;  // frames, stands and handles: a warm brass in every room
  Color dark;   // screens and deep shadows, tinted with the wall's hue
  Color glass;  // a window's or a mirror's pane, tinted with the wall's hue
  Color paper;  // a pale part (a clock face, a lamp's shade lit from inside)
  Color leaf;   // plants
  std::array<Color, 3> accents;
};

inline RoomPalette roomPalette(int level) {
  const RoomStyle& s = roomStyle(level);
  RoomPalette p;
  p.wood = hsv(s.woodHue, 0.5, 0.7);
  p.metal = hsv(42, 0.62, 0.88);
  p.dark = hsv(s.wallHue, 0.25, 0.24);
  p.glass = hsv(s.wallHue + 15, 0.25, 0.95);
  p.paper = hsv(s.wallHue, 0.08, 0.99);
  p.leaf = hsv(118, 0.55, 0.64);
  p.accents = {hsv(s.wallHue + 180, 0.55, 0.86), hsv(s.floorHue + 20, 0.6, 0.82),
               hsv(s.wallHue, 0.58, 0.78)};
  return p;
}

}  // namespace assets
