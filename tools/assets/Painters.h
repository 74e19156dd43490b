#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "tools/assets/Catalogue.h"

// The painters of each group of families. Each one draws `asset` into a transparent context of
// the asset's size; Painter.cpp picks the painter by family.
namespace assets::paint {

void background(cairo_t* cr, const Asset& asset);
void roomItem(cairo_t* cr, const Asset& asset);
void dirt(cairo_t* cr, const Asset& asset);
void tool(cairo_t* cr, const Asset& asset);
void interface(cairo_t* cr, const Asset& asset);
void map(cairo_t* cr, const Asset& asset);
void puzzle(cairo_t* cr, const Asset& asset);
void scene(cairo_t* cr, const Asset& asset);

// The background of room `level` (stained: with the marks a task washes off; sparkling: its
// cleaned look) and level 14's stage curtains laid over it.
void roomBackground(cairo_t* cr, int level, bool stained, bool sparkling);
void roomCurtains(cairo_t* cr, int level);

// One piece of trash (paper, can, bottle, peel ...): the pieces of one numbered family (a
// level's trash set) are all different objects.
void trashPiece(cairo_t* cr, const std::string& name, double w, double h);
// How many different objects trash can show, and which of them (0 .. count - 1) a piece shows.
int trashObjectCount();
int trashObjectFor(const std::string& name);

// Leading number of a name ("12Bg.jpg" gives 12), 0 when there is none.
int leadingNumber(std::string_view name);

}  // namespace assets::paint
