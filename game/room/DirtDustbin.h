#pragma once

// Where the dirt layer's dustbin waits and where it stands while the trash goes in. It waits a
// screen width off the right edge and rolls in leftwards, except in level 8, where it comes from
// the left; in level 27 it stands a little further in, clear of that room's own bin.
namespace dustbin {

// The x of the body, lid and cap before the dustbin stage.
float startX();
// How far the bin moves to roll in (negative: leftwards); it leaves by the opposite amount.
float slideIn();
// The x of the bin once it has rolled in.
float restingX();

}  // namespace dustbin
