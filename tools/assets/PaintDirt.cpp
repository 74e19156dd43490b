// The dirt phase of a room: trash and the dustbin, cobwebs, wall dust and its water mark, floor
// dirt, mop marks and sponge dirt.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/Draw.h"
#include "tools/assets/Painters.h"

namespace assets::paint {
namespace {

// Draws one of three layers of the same bin, chosen by file name; a name that matches neither test
// gets the lid. The layers share one green in different shades, so a change to it recolours the
// whole bin.
void dustbin(cairo_t* cr, const std::string& name, double w, double h) {
  const Color green = {0.2, 0.62, 0.3, 1};
  if (name == "dustbeen.png") {  // back wall and open rim
    roundedRect(cr, 10, 20, w - 20, h - 24, 10);
    outlined(cr, green.shade(-0.35));
    cairo_save(cr);
    cairo_translate(cr, w / 2, 26);
    // A scaled unit circle makes the oval rim. The path survives cairo_restore, so outlining
    // afterwards uses the normal matrix and the line is not stretched.
    cairo_scale(cr, (w - 16) / 2, 16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    outlined(cr, green.shade(-0.55));
  } else if (name == "dustbeenUp.png") {  // front, drawn over the falling trash
    cairo_move_to(cr, 6, 8);
    cairo_line_to(cr, w - 6, 8);
    cairo_line_to(cr, w - 18, h - 6);
    cairo_line_to(cr, 18, h - 6);
    cairo_close_path(cr);
    outlined(cr, green);
    setColor(cr, green.shade(-0.25));
    cairo_set_line_width(cr, 5);
    for (double x = 35; x < w - 30; x += 24) {
      cairo_move_to(cr, x, 92);
      // The ribs lean 3 pixels towards the middle, to the right in the left half and to the left
      // in the right half, following the tapered sides.
      cairo_line_to(cr, x + (x < w / 2 ? 3 : -3), h - 18);
    }
    cairo_stroke(cr);
    // dark badge behind the white trash count (the game writes it at (70, 120) from the bottom)
    cairo_arc(cr, 70, h - 120, 30, 0, 2 * kPi);
    // Cairo counts y downwards, so a height of 120 from the bottom is h - 120.
    outlined(cr, green.shade(-0.45));
    roundedRect(cr, 2, 2, w - 4, 14, 7);
    outlined(cr, green.shade(0.2));
  } else {  // dustbeenCap.png: the lid that pops off
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.62);
    cairo_scale(cr, w / 2 - 4, h * 0.3);
    // With y pointing down, the arc from pi to 2 pi is the upper half. Closing the path below adds
    // the flat edge of the lid.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    outlined(cr, green.shade(0.1));
    roundedRect(cr, w / 2 - 22, 2, 44, 12, 6);
    outlined(cr, green.shade(-0.3));
  }
}

// Builds the web from one table of spoke angles and lengths, which the threads, the rings and the
// spider all read, so they stay attached to each other.
void cobweb(cairo_t* cr, Random& rng, double w, double h) {
  const double cx = w * rng.range(0.4, 0.6), cy = h * 0.12;
  const int spokes = 9;
  double angle[spokes], length[spokes];
  for (int i = 0; i < spokes; ++i) {
    // The spokes fan out downwards over almost a half circle: index 0 lies at 0.02 pi, index 4 at
    // 0.5 pi, straight down, and index 8 at 0.98 pi.
    angle[i] = kPi * (0.02 + 0.96 * i / (spokes - 1));
    // The height limits flat pictures: 200 by 100 takes min(200, 180) = 180, so spokes are 75.6 to
    // 93.6 long.
    length[i] = std::min(w, h * 1.8) * rng.range(0.42, 0.52);
  }
  // Grey threads with a light halo: they read on the pale walls and on dark corners alike.
  cairo_path_t* web = nullptr;
  for (int i = 0; i < spokes; ++i) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + length[i] * std::cos(angle[i]), cy + length[i] * std::sin(angle[i]));
  }
  // Gives five rings, at 0.2, 0.38, 0.56, 0.74 and 0.92 of each spoke's length.
  for (double ring = 0.2; ring < 1.0; ring += 0.18) {
    for (int i = 0; i + 1 < spokes; ++i) {
      const double x1 = cx + ring * length[i] * std::cos(angle[i]);
      const double y1 = cy + ring * length[i] * std::sin(angle[i]);
      const double x2 = cx + ring * length[i + 1] * std::cos(angle[i + 1]);
      const double y2 = cy + ring * length[i + 1] * std::sin(angle[i + 1]);
      cairo_move_to(cr, x1, y1);
      // Both control points are lifted by ring * 6, so the outer threads bow more: 1.2 on the
      // first ring, about 5.5 on the last.
      cairo_curve_to(cr, (x1 + x2) / 2 - (x2 - x1) * 0.1, (y1 + y2) / 2 - ring * 6,
                     (x1 + x2) / 2 + (x2 - x1) * 0.1, (y1 + y2) / 2 - ring * 6, x2, y2);
    }
  }
  // Stroking clears the path, so a copy is needed to draw the same threads twice. The grey line of
  // 2 over the white one of 4.5 leaves 1.25 of halo on each side. The copy belongs to this
  // function and must be destroyed.
  web = cairo_copy_path(cr);
  setColor(cr, {1, 1, 1, 0.7});
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_append_path(cr, web);
  cairo_path_destroy(web);
  setColor(cr, {0.35, 0.35, 0.4, 0.95});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  setColor(cr, {0.55, 0.55, 0.6, 0.6});
  for (int i = 0; i < 12; ++i) {
    cairo_arc(cr, rng.range(0.1, 0.9) * w, rng.range(0.15, 0.8) * h, rng.range(1, 2.5), 0, 2 * kPi);
    cairo_fill(cr);
  }
  // the spider that lives there
  const double sx = cx + length[4] * 0.55 * std::cos(angle[4]);
  // Spoke 4 is the middle one, so the spider sits straight below the centre, 55 percent of the way
  // along its thread.
  const double sy = cy + length[4] * 0.55 * std::sin(angle[4]);
  setColor(cr, {0.1, 0.1, 0.1, 1});
  cairo_set_line_width(cr, 1.5);
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, sx - 9, sy - 4 + k * 3);
    cairo_line_to(cr, sx + 9, sy - 4 + k * 3);
  }
  cairo_stroke(cr);
  cairo_arc(cr, sx, sy, 5, 0, 2 * kPi);
  cairo_fill(cr);
}

// Layers translucent blobs, then small specks. The spread is a fraction of the picture: 0.18 puts
// blob centres between 32 and 68 percent of each side. The alpha of the base colour is an upper
// limit for the blobs, so 0.85 varies from 0.51 to 0.85, but the specks use a fixed 0.8.
void stain(cairo_t* cr, Random& rng, double w, double h, const Color& base, int blobs,
           double spread) {
  for (int i = 0; i < blobs; ++i) {
    const double x = w / 2 + rng.range(-spread, spread) * w;
    const double y = h / 2 + rng.range(-spread, spread) * h;
    blobPath(cr, rng, x, y, w * rng.range(0.16, 0.3), h * rng.range(0.16, 0.3), 0.35);
    setColor(cr, base.shade(rng.range(-0.25, 0.15)).withAlpha(base.a * rng.range(0.6, 1.0)));
    cairo_fill(cr);
  }
  for (int i = 0; i < 18; ++i) {
    cairo_arc(cr, rng.range(0.1, 0.9) * w, rng.range(0.1, 0.9) * h, rng.range(1, 3), 0, 2 * kPi);
    setColor(cr, base.shade(-0.4).withAlpha(0.8));
    cairo_fill(cr);
  }
}

// Three translucent blobs lie close to the centre, so the mark is densest where they overlap.
void mopMark(cairo_t* cr, Random& rng, double w, double h) {
  for (int i = 0; i < 3; ++i) {
    blobPath(cr, rng, w / 2 + rng.range(-0.15, 0.15) * w, h / 2 + rng.range(-0.12, 0.12) * h,
             w * 0.38, h * 0.28, 0.3);
    setColor(cr, hsv(35, 0.35, 0.45, 0.55));
    cairo_fill(cr);
  }
  setColor(cr, hsv(30, 0.4, 0.3, 0.7));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 6; ++i) {
    const double y = h * rng.range(0.3, 0.7);
    cairo_move_to(cr, w * rng.range(0.1, 0.3), y);
    // Each streak begins and ends at the same height and bends 6 up, then 6 down, at its control
    // points. The six are gathered in one path and stroked together.
    cairo_curve_to(cr, w * 0.4, y - 6, w * 0.6, y + 6, w * rng.range(0.7, 0.9), y);
  }
  cairo_stroke(cr);
}

void waterMark(cairo_t* cr, Random& rng, double w, double h) {
  blobPath(cr, rng, w / 2, h / 2, w * 0.46, h * 0.44, 0.15);
  setColor(cr, {0.55, 0.8, 1, 0.55});
  // The path is kept so that the darker rim follows the very same random outline.
  cairo_fill_preserve(cr);
  setColor(cr, {0.3, 0.6, 0.95, 0.7});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double x = rng.range(0.25, 0.75) * w, y = rng.range(0.25, 0.7) * h;
    cairo_arc(cr, x, y, rng.range(3, 7), 0, 2 * kPi);
    setColor(cr, {1, 1, 1, 0.75});
    cairo_fill(cr);
  }
}

void spongeDirt(cairo_t* cr, Random& rng, double w, double h) {
  stain(cr, rng, w, h, hsv(70, 0.65, 0.55, 0.9), 4, 0.12);
  setColor(cr, hsv(65, 0.7, 0.45, 0.9));
  for (int i = 0; i < 3; ++i) {
    const double x = rng.range(0.3, 0.7) * w;
    // The drips begin at 55 percent of the height, within the stain's lower part, and end between
    // 75 and 90 percent.
    roundedRect(cr, x - 4, h * 0.55, 8, h * rng.range(0.2, 0.35), 4);
    cairo_fill(cr);
  }
}

}  // namespace

// The hash of the name picks one of seven shapes, and the name also seeds the variations within
// it, so the picture follows from name and size. Reordering the cases or changing the modulus
// would give existing names other shapes. The shapes scale with r: a picture of 100 by 80 has r =
// 32.
void trashPiece(cairo_t* cr, const std::string& name, double w, double h) {
  Random rng(name);
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.4;
  switch (static_cast<int>(hashName(name) % 7)) {
    case 0: {  // crumpled paper
      blobPath(cr, rng, cx, cy, r, r * 0.9, 0.3);
      outlined(cr, {0.95, 0.95, 0.9, 1}, 2.5);
      setColor(cr, {0.6, 0.6, 0.55, 0.8});
      cairo_set_line_width(cr, 1.5);
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, cx + rng.range(-r, r) * 0.7, cy + rng.range(-r, r) * 0.7);
        cairo_line_to(cr, cx + rng.range(-r, r) * 0.7, cy + rng.range(-r, r) * 0.7);
      }
      cairo_stroke(cr);
      break;
    }
    case 1: {  // drink can, lying
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, rng.range(-0.8, 0.8));
      roundedRect(cr, -r, -r * 0.55, 2 * r, 1.1 * r, r * 0.25);
      outlined(cr, hsv(rng.range(0, 360), 0.8, 0.85));
      cairo_rectangle(cr, -r * 0.3, -r * 0.55, r * 0.6, 1.1 * r);
      setColor(cr, {1, 1, 1, 0.8});
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case 2: {  // bottle
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, rng.range(-1.2, 1.2));
      roundedRect(cr, -r * 0.35, -r * 0.5, r * 0.7, r * 1.45, r * 0.2);
      // The neck ends at -0.43 r, a little below the top of the body at -0.5 r, so no gap opens
      // between them.
      roundedRect(cr, -r * 0.15, -r * 0.98, r * 0.3, r * 0.55, r * 0.08);
      outlined(cr, {0.45, 0.8, 0.55, 0.95});
      cairo_restore(cr);
      break;
    }
    case 3: {  // banana peel
      setColor(cr, {1, 0.85, 0.15, 1});
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.3);
        // Three strips turn about one shared point, by -0.7, 0 and 0.7 radians.
        cairo_rotate(cr, i * 0.7);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -r * 0.3, -r * 0.5, -r * 0.1, -r * 1.0, r * 0.15, -r * 1.1);
        cairo_curve_to(cr, r * 0.2, -r * 0.6, r * 0.25, -r * 0.3, 0, 0);
        cairo_restore(cr);
        outlined(cr, {1, 0.85, 0.15, 1}, 2);
      }
      // Drawn last, this disc covers the point where the strips meet.
      cairo_arc(cr, cx, cy + r * 0.35, r * 0.18, 0, 2 * kPi);
      outlined(cr, {0.55, 0.4, 0.15, 1}, 2);
      break;
    }
    case 4: {  // crisp packet
      cairo_move_to(cr, cx - r * 0.8, cy - r * 0.8);
      cairo_line_to(cr, cx + r * 0.8, cy - r * 0.7);
      cairo_line_to(cr, cx + r * 0.7, cy + r * 0.85);
      cairo_line_to(cr, cx - r * 0.75, cy + r * 0.8);
      cairo_close_path(cr);
      outlined(cr, hsv(rng.range(180, 300), 0.7, 0.9));
      starPath(cr, cx, cy, r * 0.4, r * 0.2, 5);
      setColor(cr, {1, 0.9, 0.3, 1});
      cairo_fill(cr);
      break;
    }
    case 5: {  // apple core
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, 0.55, 1);
      cairo_arc(cr, 0, 0, r * 0.85, 0, 2 * kPi);
      cairo_restore(cr);
      outlined(cr, {0.98, 0.92, 0.7, 1});
      cairo_arc(cr, cx, cy - r * 0.8, r * 0.35, kPi, 2 * kPi);
      cairo_arc(cr, cx, cy + r * 0.8, r * 0.35, 0, kPi);
      setColor(cr, {0.85, 0.15, 0.15, 1});
      cairo_fill(cr);
      break;
    }
    // Remainder 6 ends here.
    default: {  // cardboard box
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, rng.range(-0.5, 0.5));
      cairo_rectangle(cr, -r * 0.8, -r * 0.6, r * 1.6, r * 1.3);
      outlined(cr, {0.78, 0.58, 0.35, 1});
      // The flaps start at the upper corners and are drawn before the restore, so they tilt with
      // the box.
      cairo_move_to(cr, -r * 0.8, -r * 0.6);
      cairo_line_to(cr, -r * 0.3, -r * 1.0);
      cairo_move_to(cr, r * 0.8, -r * 0.6);
      cairo_line_to(cr, r * 0.3, -r * 1.0);
      setColor(cr, {0.5, 0.35, 0.2, 1});
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    }
  }
}

// Sends each asset to the painter of its family. The generator is seeded from the asset's name, so
// a picture's random details do not depend on which others were painted before. The dustbin uses
// no random values, and trash pieces make their own generator from the same name.
void dirt(cairo_t* cr, const Asset& asset) {
  const double w = asset.size.width, h = asset.size.height;
  Random rng(asset.name);
  switch (asset.family) {
    case Family::Trash:
      trashPiece(cr, asset.name, w, h);
      break;
    case Family::Dustbin:
      dustbin(cr, asset.name, w, h);
      break;
    case Family::Cobweb:
      cobweb(cr, rng, w, h);
      break;
    case Family::WallDust:
      // The hue is drawn before stain starts, as its argument, so it comes ahead of the blob
      // values in the sequence. Floor dirt below uses the same painter with a fixed hue and one
      // blob fewer.
      stain(cr, rng, w, h, hsv(rng.range(25, 45), 0.35, 0.5, 0.85), 6, 0.18);
      break;
    case Family::WaterMark:
      waterMark(cr, rng, w, h);
      break;
    case Family::FloorDirt:
      stain(cr, rng, w, h, hsv(28, 0.7, 0.32, 0.92), 5, 0.16);
      break;
    case Family::MopMark:
      mopMark(cr, rng, w, h);
      break;
    // Sponge dirt is the fallback, so a family without a case of its own would be painted as that.
    default:
      spongeDirt(cr, rng, w, h);
      break;
  }
}

}  // namespace assets::paint
