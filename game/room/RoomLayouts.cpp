#include "game/room/RoomLayouts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds one level's layout in placing order. Points are design units of the 1024 x 768 area;
// left(c) keeps a picture c from the left edge of a wide screen, right(c) c from the right edge.
class Layout {
 public:
  Layout(float diffX, float winWidth) : d(diffX), W(winWidth) {}

  // Chained looks of the picture just placed.
  class Placed {
   public:
    explicit Placed(ItemPlacement& p) : p_(p) {}
    Placed& anchor(float x, float y) {
      p_.anchor = {x, y};
      return *this;
    }
    Placed& rotation(float degrees) {
      p_.rotation = degrees;
      return *this;
    }
    Placed& scale(float s) {
      p_.scale = s;
      return *this;
    }
    Placed& z(int order) {
      p_.z = order;
      return *this;
    }
    Placed& opacity(std::uint8_t o) {
      p_.opacity = o;
      return *this;
    }
    Placed& invisible() {
      p_.visible = false;
      return *this;
    }
    Placed& widened() {
      p_.widened = true;
      return *this;
    }
    Placed& ring() {
      p_.ring = true;
      return *this;
    }

   private:
    // Refers straight into the placements vector. The next put may reallocate that vector, so a
    // Placed is good only for the chain of calls right after its own put and must not be stored.
    ItemPlacement& p_;
  };

  // Appends a placement with the default looks (centred anchor, scale 1, z 0, opaque, visible, tag
  // -1) and returns a handle to it, so a level states only what differs. Item numbers are not
  // checked for duplicates here.
  Placed put(int item, std::string picture, float x, float y) {
    ItemPlacement p;
    p.item = item;
    p.picture = std::move(picture);
    p.at = {x, y};
    layout_.placements.push_back(std::move(p));
    return Placed(layout_.placements.back());
  }
  // A picture that decorates the room but is not kept as an item.
  Placed decorate(std::string picture, float x, float y) {
    // The number -1 matches no real item, so a task cannot name this picture.
    return put(ItemPlacement::kNotKept, std::move(picture), x, y);
  }

  // A tap-to-fix task: tapping item puts it upright at the target.
  void tap(int item, float x, float y) { task(item, -1, {x, y}); }
  // A mini-game task: its item carries the code; the hand blinks at the target after the popup.
  void game(int item, int code, float x, float y) { task(item, code, {x, y}); }
  // A mini-game task whose hand blinks on the item itself.
  void game(int item, int code) { task(item, code, placed(item).at); }

  // With a margin of 100, left(222) gives 122 and right(914) gives 1014; with no margin both
  // return the design coordinate unchanged.
  float left(float c) const { return c - d; }
  float right(float c) const { return d + c; }
  // The spread of level 6: c moved outwards by a fraction of the margin, truncated toward zero.
  float spreadLeft(float c, double f) const {
    // The shift is truncated before it is applied, so mirrored pictures move by the same whole
    // number. With a margin of 85 and f = 0.1 the shift is 8.5, cut to 8: spreadLeft(400) gives
    // 392 and spreadRight(624) gives 632.
    return c - static_cast<float>(std::trunc(f * static_cast<double>(d)));
  }
  float spreadRight(float c, double f) const {
    return c + static_cast<float>(std::trunc(f * static_cast<double>(d)));
  }
  // c plus (or minus) a multiple of the margin, computed as the double it reads as.
  float plusMargin(float c, double f) const {
    // Unlike the spread functions this keeps fractions: with a margin of 85, plusMargin(171, -0.5)
    // gives 128.5.
    return static_cast<float>(static_cast<double>(c) + f * static_cast<double>(d));
  }

  // Moves the collected data out, so it has to be the last call on a Layout.
  RoomLayout done() { return std::move(layout_); }

  // Both screen measures are public because the level functions also do their own arithmetic with
  // them, such as 219 - W.
  const float d;  // iDiffX
  const float W;  // window width

 private:
  ItemPlacement& placed(int item) {
    // A linear search where the first match wins, so item numbers have to be unique within a
    // level.
    for (ItemPlacement& p : layout_.placements)
      if (p.item == item) return p;
    // Needs at least one placement, since back() on an empty vector is undefined.
    return layout_.placements.back();  // every task names a placed item; see the level tables
  }
  void task(int item, int code, engine::Vec2 target) {
    // For a tap this writes -1, the value the placement already has; for a mini-game it writes the
    // code.
    placed(item).tag = code;
    // Both lists grow together, so one index describes one task in both of them. The room relies
    // on this when it uses its count of finished tasks as the index.
    layout_.taskItems.push_back(item);
    layout_.taskTargets.push_back(target);
  }

  RoomLayout layout_;
};

void level1(Layout& l) {
  l.put(1, "1BgItem1.png", 703, 280);
  l.put(2, "1BgItem2.png", l.left(222), 503);
  // The tap pictures start out rotated, and the tap target further down may differ from the
  // starting point: this one begins at (984, 308), turned by -90 degrees, and ends upright at
  // (972, 284).
  l.put(3, "1BgItem3.png", 984, 308).anchor(0.5f, 0.0f).rotation(-90);
  l.put(4, "1BgItem4.png", 622, 301).rotation(-45);
  l.put(5, "1BgItem3.png", 435, 302).anchor(0.5f, 0.0f).rotation(-130);
  l.put(6, "1BgItem6.png", 861, 597).rotation(-30);
  l.put(7, "1BgItem7.png", 451, 583).rotation(30);
  l.put(8, "1BgItem5.png", l.left(188), 158);
  l.tap(3, 972, 284);
  l.tap(4, 693, 317);
  l.tap(5, 448, 278);
  l.tap(6, 837, 591);
  l.tap(7, 476, 583);
  // This is task index 5, after five taps. The room moves item 8 to taskTargets[5] when mini-game
  // 1 is finished, so adding or removing a tap above means changing that index too.
  l.game(8, 1, 136, 265);
}

void level2(Layout& l) {
  l.put(1, "2BgItem1.png", 300, 290);
  l.put(2, "2BgItem6.png", 620, 120);
  l.put(3, "2BgItem3.png", 760, 480);
  l.put(4, "2BgItem4.png", 880, 290);
  l.put(5, "2BgItem5.png", 170, 530);
  // Without explicit coordinates the target is the item's own point, here (620, 120). The room
  // later sets the item to target 0, which therefore leaves it in place.
  l.game(2, 51);
}

void level3(Layout& l) {
  l.put(1, "3BgItem1.png", 600, 300);
  l.put(2, "3BgItem2.png", 600, 350).scale(0.6f);
  l.game(2, 83);
}

void level4(Layout& l) {
  l.put(1, "4BgItem1.png", 700, 300);
  // Placed right after item 1 so that it draws above it, 30 units higher. The mini-game belongs to
  // item 1, but finishing it hides this picture.
  l.put(5, "4BgItem5.png", 700, 330);
  l.put(2, "4BgItem2.png", 300, 480);
  l.put(3, "4BgItem3.png", 460, 290);
  l.put(4, "4BgItem4.png", 880, 520);
  l.game(1, 81);
}

void level6(Layout& l) {
  // The room is mirrored about x = 512: the two design coordinates of a pair add up to 1024, as in
  // 400 + 624 or 235 + 789. The fractions grow towards the sides (0.1, 0.25, 0.4), so on a wide
  // screen the outer pictures move further than the inner ones.
  l.put(1, "6BgItem2.png", l.spreadLeft(400, 0.1), 290);
  l.put(2, "6BgItem2.png", l.spreadRight(624, 0.1), 290);
  l.put(3, "6BgItem3.png", l.spreadLeft(400, 0.1), 520);
  l.put(4, "6BgItem3.png", l.spreadRight(624, 0.1), 520);
  l.put(5, "6BgItem1.png", l.spreadLeft(235, 0.25), 520);
  l.put(6, "6BgItem1.png", l.spreadRight(789, 0.25), 520);
  l.put(7, "6BgItem4.png", l.spreadLeft(235, 0.25), 290);
  l.put(8, "6BgItem4.png", l.spreadRight(789, 0.25), 290);
  l.put(9, "6BgItem5.png", l.spreadLeft(71, 0.4), 305);
  l.put(10, "6BgItem5.png", l.spreadRight(953, 0.4), 305);
  l.put(11, "6BgItem6.png", l.spreadLeft(75, 0.4), 560);
  l.put(12, "6BgItem6.png", l.spreadRight(949, 0.4), 560);
  // Items 13 and 14 lie exactly on items 9 and 12 and must use the same coordinates and fractions.
  // Finishing mini-game 78 hides both of them at once.
  l.put(13, "78Pcrack1.png", l.spreadLeft(71, 0.4), 305).scale(0.5f);
  l.put(14, "78Pcrack1.png", l.spreadRight(949, 0.4), 560).scale(0.5f);
  // With its anchor at the right edge, the picture ends at 260 minus the margin. It is the item
  // that carries the tag of mini-game 52.
  l.put(15, "6Bg.jpg", l.left(260), 384).anchor(1.0f, 0.5f).invisible();
  l.game(9, 78, l.spreadLeft(79, 0.4), 427);
  l.game(15, 52, l.left(129), 633);
}

void level7(Layout& l) {
  l.put(1, "7BgItem1.png", 501, 368);
  l.put(2, "7BgItem2.png", 150, 588);
  // Parked one window width to the left of its place. With no margin and a window 1024 wide it
  // starts at -823, and the room's move by +1024 brings it to 201, the target given to its task
  // below.
  l.put(3, "7BgItem31.png", l.left(201) - l.W, 415);
  l.put(4, "7BgItem41.png", 526, 442);
  l.game(2, 50, 150, 588);
  l.game(3, 53, l.left(201), 415);
  l.game(4, 80, 526, 442);
}

void level8(Layout& l) {
  l.put(1, "8BgItem1.png", 190, 470);
  l.put(2, "8BgItem1.png", 834, 470);
  l.put(3, "8BgItem21.png", 512, 300);
  l.put(4, "8BgItem3.png", 512, 570);
  l.put(5, "8BgItem4.png", 300, 290);
  l.put(6, "8BgItem5.png", 724, 290);
  // The room counts on this order: it hides items 5 and 6 after tasks 0 and 1, runs the dirt
  // phase, and then arms task 2, which has to be item 3.
  l.game(5, 16);
  l.game(6, 77);
  l.game(3, 79);
}

void level9(Layout& l) {
  l.put(1, "9BgItem1.png", 150, 300);
  l.put(2, "9BgItem21.png", 400, 500);
  l.put(3, "9BgItem3.png", 640, 300);
  l.put(4, "9BgItem4.png", 880, 300);
  l.put(5, "9BgItem5.png", 880, 520);
  // Fully transparent until mini-game 17 is finished; the room then raises its opacity to 255.
  l.put(6, "9BgItem6.png", 400, 300).opacity(0);
  l.put(7, "9BgItem7.png", 640, 540);
  l.put(8, "9BgItem8.png", 270, 100).rotation(-90);
  l.put(9, "9BgItem8.png", 520, 100).rotation(90);
  l.put(10, "9BgItem9.png", 760, 100).rotation(-90);
  l.game(2, 17);
  // The taps come after the mini-game, which leaves the task index at 1. Each of these pictures
  // starts rotated at y = 100 and ends upright at y = 150 with the same x.
  l.tap(8, 270, 150);
  l.tap(9, 520, 150);
  l.tap(10, 760, 150);
}

void level10(Layout& l) {
  l.put(1, "10BgItem1.png", 620, 300);
  l.put(2, "10BgItem21.png", 300, 480);
  l.game(2, 2);
}

void level11(Layout& l) {
  l.put(1, "11BgItem1.png", 250, 480);
  l.put(2, "11BgItem1.png", 512, 480);
  l.put(3, "11BgItem1.png", 774, 480);
  l.put(11, "11BgItem9.png", 250, 480).opacity(0);
  l.put(12, "11BgItem10.png", 512, 480).opacity(0);
  l.put(13, "11BgItem11.png", 774, 480).opacity(0);
  l.put(4, "11BgItem2.png", 110, 290);
  l.put(5, "11BgItem3.png", 310, 290);
  l.put(6, "11BgItem4.png", 512, 290);
  l.put(7, "11BgItem5.png", 714, 290);
  l.put(8, "11BgItem6.png", 914, 290);
  l.put(9, "11BgItem7.png", 380, 640);
  l.put(10, "11BgItem8.png", 644, 640);
  l.game(1, 3);
  l.game(2, 4);
  l.game(3, 5);
}

void level12(Layout& l) {
  l.put(1, "12BgItem1.png", 240, 300);
  l.put(2, "12BgItem21.png", 512, 480);
  l.put(3, "12BgItem3.png", 790, 300);
  l.game(2, 73);
}

void level13(Layout& l) {
  l.put(1, "13BgItem1.png", 180, 310);
  l.put(2, "13BgItem2.png", 180, 560);
  l.put(3, "13BgItem3.png", 620, 290);
  l.put(4, "13BgItem4.png", 460, 560);
  l.put(5, "13BgItem4.png", 780, 560);
  l.put(6, "13BgItem5.png", 920, 300);
  l.game(1, 81);
  l.game(3, 82);
}

void level14(Layout& l) {
  l.put(2, "14BgItem2.png", 512, 576);
  l.put(1, "14BgItem1.png", 511, 319);
  l.put(3, "14BgItem3.png", 556, 354).opacity(0);
  l.put(8, "14BgItem41.png", 515, 304).opacity(0);
  // The projector of the film sequence waits one window width to the left of x = 219, rolls in by
  // that width and later rolls out again.
  l.put(4, "14BgItem4.png", 219 - l.W, 371);
  l.put(5, "14BgItem5.png", 175, 439).opacity(0);
  // The film moves this picture by -60 to x = 978 and the next one by +650 to x = 336. The room's
  // cleaned look sets these end points as plain numbers, so a changed start here needs a change
  // there as well.
  l.put(6, "14BgItem6.png", 1038, 432);
  l.put(7, "14BgItem7.png", -314, 433);
  // Placed after items 1 to 8 so that it draws above them, and stretched so that it also covers
  // the side margins.
  l.put(0, "14Bg1.png", 512, 384).widened();
  // Carries the tag of mini-game 6. The picture that appears once the game is finished is item 5,
  // placed close by at the same height.
  l.put(9, "14BgItem8.png", 146, 439).invisible();
  l.game(9, 6, 146, 439);
}

void level15(Layout& l) {
  l.put(1, "15BgItem1.png", 200, 300);
  l.put(2, "15BgItem2.png", 300, 540);
  l.put(3, "15BgItem3.png", 830, 300);
  // Carries the tag of mini-game 54, whose result shows in the background picture instead of in an
  // item.
  l.put(4, "15BgItem5.png", 600, 420).invisible();
  l.game(2, 7);
  l.game(3, 50);
  l.game(4, 54);
}

void level16(Layout& l) {
  l.put(1, "16BgItem1.png", 140, 300);
  l.put(2, "16BgItem21.png", 430, 500);
  l.put(3, "16BgItem3.png", 890, 300);
  l.put(4, "16BgItem4.png", 680, 570).rotation(30);
  l.put(6, "16BgItem6.png", 910, 540);
  l.put(5, "16BgItem5.png", 630, 105).rotation(-90);
  l.put(7, "16BgItem7.png", 385, 300);
  l.put(8, "16BgItem8.png", 180, 540);
  // Three mini-games come first and two taps follow, so none of the mini-games ends the level.
  // Item 5 is tapped at y = 105 and ends at y = 290.
  l.game(8, 74);
  l.game(2, 75);
  l.game(7, 8);
  l.tap(4, 680, 570);
  l.tap(5, 630, 290);
}

void level17(Layout& l) {
  l.put(1, "17BgItem1.png", 180, 300);
  l.put(2, "17BgItem2.png", 512, 520);
  l.put(3, "17BgItem3.png", 850, 300);
  l.put(4, "17BgItem4.png", 300, 26100);
  l.put(5, "17BgItem4.png", 700, 25600);
  l.put(6, "17BgItem5.png", 400, 290);
  l.put(7, "17BgItem5.png", 620, 270).scale(0.7f);
  l.put(8, "17BgItem5.png", 860, 540);
  l.put(9, "17BgItem5.png", 170, 540).scale(0.7f);
}

void level18(Layout& l) {
  l.put(1, "18BgItem3.png", 170, 300);
  l.put(2, "18BgItem4.png", 860, 540);
  l.put(3, "18BgItem5.png", 870, 300);
  l.put(4, "18BgItem1.png", 512, 225).anchor(0.5f, 0.0f).opacity(0);
  l.put(5, "18BgItem2.png", 512, 570);
  l.put(6, "18BgItem61.png", 400, 300);
  l.put(7, "18BgItem41.png", 640, 300).invisible();
  l.game(6, 9);
  l.game(7, 10);
}

void level19(Layout& l) {
  l.put(1, "19BgItem1.png", 200, 300);
  l.put(2, "19BgItem2.png", 420, 540);
  l.put(3, "19BgItem3.png", 660, 300);
  l.put(4, "19BgItem4.png", 880, 540);
}

void level20(Layout& l) {
  // Items 4 to 7 are put before items 1 to 3 and so draw below them wherever they overlap; the
  // numbers themselves have no influence on that.
  l.put(4, "20BgItem4.png", 170, 540);
  l.put(5, "20BgItem4.png", 420, 570);
  l.put(6, "20BgItem4.png", 660, 570);
  l.put(7, "20BgItem5.png", 890, 540);
  l.put(1, "20BgItem1.png", 180, 300);
  l.put(2, "20BgItem2.png", 470, 300);
  l.put(3, "20BgItem3.png", 770, 100).rotation(-90);
  l.put(8, "20BgItem6.png", 540, 570).invisible();
  l.game(8, 11);
  l.tap(3, 770, 150);
}

void level21(Layout& l) {
  l.put(1, "21BgItem1.png", 140, 300);
  l.put(2, "21BgItem2.png", 180, 560);
  l.put(3, "21BgItem3.png", 630, 300);
  l.put(4, "21BgItem4.png", 880, 300);
  l.put(5, "21BgItem5.png", 700, 560);
  l.put(6, "21BgItem61.png", 385, 300);
  l.put(7, "21BgItem61.png", 440, 560);
  l.put(8, "21BgItem7.png", 920, 560).opacity(0);
  l.put(9, "21BgItem8.png", 800, 690).opacity(0);
  l.game(6, 12);
  l.game(7, 12);
}

void level22(Layout& l) {
  l.put(1, "22BgItem5.png", 130, 300);
  l.put(2, "22BgItem3.png", 930, 300);
  l.put(3, "22BgItem11.png", 350, 300);
  l.put(4, "22BgItem4.png", 560, 300);
  l.put(5, "22BgItem6.png", 160, 560);
  l.put(6, "22BgItem7.png", 400, 570).rotation(-45);
  l.put(7, "22BgItem8.png", 880, 570).rotation(45);
  l.put(8, "22BgItem9.png", 770, 110).rotation(-60);
  l.put(9, "22BgItem21.png", 640, 520);
  // Mini-games first, then the taps in the order 7, 8, 6, which is the order of the task list and
  // not that of the item numbers.
  l.game(3, 72);
  l.game(9, 71);
  l.tap(7, 880, 570);
  l.tap(8, 770, 290);
  l.tap(6, 400, 570);
}

void level23(Layout& l) {
  l.put(1, "23BgItem1.png", 140, 300);
  l.put(2, "23BgItem2.png", 380, 300);
  l.put(3, "23BgItem3.png", 630, 300);
  l.put(4, "23BgItem4.png", 880, 300);
  l.put(5, "23BgItem5.png", 200, 550);
  l.put(6, "23BgItem6.png", 500, 560);
  l.put(7, "23BgItem7.png", 820, 540);
  // Stands at the same point as item 6 and carries the tag of mini-game 13, which follows item 7's
  // game.
  l.put(8, "23BgItem8.png", 500, 560).invisible();
  l.game(7, 50);
  l.game(8, 13);
}

void level24(Layout& l) {
  l.put(1, "24BgItem1.png", 140, 300);
  l.put(2, "24BgItem2.png", 380, 300);
  l.put(6, "24BgItem6.png", 630, 300);
  l.put(7, "24BgItem7.png", 880, 300);
  l.put(4, "24BgItem4.png", 200, 550);
  l.put(3, "24BgItem3.png", 820, 550);
  l.put(5, "24BgItem51.png", 500, 530);
  // Reuses a picture of level 23 at 0.4 of its size, along with that picture's mini-game 50; in
  // both levels finishing the game hides the picture.
  l.put(8, "23BgItem7.png", 680, 440).scale(0.4f);
  l.game(8, 50);
  l.game(5, 76);
}

void level25(Layout& l) {
  // A gallery: items 3, 5, 6 and 11 hang one above the other by the right-hand wall, as on a 4:3
  // screen they share its columns. Item 5 is the highest, as the only one that stays left of the
  // next button on both shapes; items 6 and 11, which reach under it, hang lower.
  l.put(1, "25BgItem1.png", l.plusMargin(171, -0.5), 300);
  l.put(2, "25BgItem2.png", 400, 300);
  l.put(3, "25BgItem3.png", l.plusMargin(833, 0.5), 570);
  l.put(4, "25BgItem4.png", 620, 300);
  l.put(5, "25BgItem5.png", l.plusMargin(833, 1.0), 700);
  l.put(6, "25BgItem6.png", l.plusMargin(833, 1.5), 440);
  l.put(7, "25BgItem7.png", 600, 600);
  l.put(8, "25BgItem8.png", 380, 560);
  l.put(9, "25BgItem10.png", 600, 450);
  l.put(10, "23BgItem7.png", 380, 430).scale(0.5f);
  l.put(11, "25BgItem7.png", l.right(1024), 310).anchor(1.0f, 0.5f);
  l.put(12, "25BgItem9.png", l.left(0), 540).anchor(0.0f, 0.5f);
  l.game(10, 50);
  l.game(9, 55);
}

// The drag levels share one arrangement of their scenery: fifteen pictures hang on the wall in
// three rows, thirteen stand on the floor at its sides, and the middle of the floor stays clear for
// the dustbin and the tray that come in there. The wall rows leave room for the places the toys
// end on (level 26's trash points), the room's name at the top middle and the corner buttons.
constexpr engine::Vec2 kWallSpots[15] = {
    {160, 690}, {260, 690}, {360, 690}, {835, 690}, {206, 580}, {450, 580}, {545, 580}, {640, 580},
    {735, 580}, {830, 580}, {160, 460}, {260, 460}, {460, 460}, {745, 460}, {840, 460}};
// A place for a piece of floor scenery; one that stands on a counter which keeps its distance from
// an edge of a wide screen keeps that distance too.
struct FloorSpot {
  float x, y;
  enum Edge { None, Left, Right } edge = None;
};
using FloorSpots = FloorSpot[13];
constexpr FloorSpots kFloorSpots = {{60, 280},  {170, 280}, {280, 290}, {380, 300}, {750, 290},
                                    {850, 280}, {960, 280}, {110, 195}, {915, 195}, {60, 110},
                                    {150, 110}, {885, 110}, {975, 110}};
// The kitchen's counters stand along the back of the floor (x 110, 312, 512 and 914; its fourth
// is one of the floor's scenery, the fourth spot), so nothing stands in front of them: three
// pieces stand on them, two in the gap at the right, and the rest along the front.
constexpr FloorSpots kKitchenFloorSpots = {{650, 290}, {760, 290}, {110, 328, FloorSpot::Left},
                                           {312, 238}, {312, 328}, {914, 328, FloorSpot::Right},
                                           {60, 120},  {150, 120}, {240, 120},
                                           {700, 120}, {795, 120}, {885, 120},
                                           {975, 120}};

// Places scenery items, in item-number order, the first list on the wall spots and the second on
// the floor spots, each with its picture number.
void placeScenery(Layout& l, int level, const std::vector<std::pair<int, int>>& onWall,
                  const std::vector<std::pair<int, int>>& onFloor, const FloorSpots& floorSpots) {
  struct Scenery {
    int item;
    int picture;
    engine::Vec2 at;
  };
  std::vector<Scenery> scenery;
  for (std::size_t i = 0; i < onWall.size(); ++i)
    scenery.push_back({onWall[i].first, onWall[i].second, kWallSpots[i]});
  for (std::size_t i = 0; i < onFloor.size(); ++i) {
    const FloorSpot& spot = floorSpots[i];
    const float x = spot.edge == FloorSpot::Left    ? l.left(spot.x)
                    : spot.edge == FloorSpot::Right ? l.right(spot.x)
                                                    : spot.x;
    scenery.push_back({onFloor[i].first, onFloor[i].second, {x, spot.y}});
  }
  std::sort(scenery.begin(), scenery.end(),
            [](const Scenery& a, const Scenery& b) { return a.item < b.item; });
  const std::string prefix = std::to_string(level) + "BgItem";
  for (const Scenery& s : scenery)
    l.put(s.item, prefix + std::to_string(s.picture) + ".png", s.at.x, s.at.y);
}

void level26(Layout& l) {
  // A play room: items 1..19 show pictures 1..19, item 20 picture 26, items 21..28 repeat some.
  placeScenery(l, 26,
               {{1, 1},
                {2, 2},
                {3, 3},
                {4, 4},
                {5, 5},
                {6, 6},
                {7, 7},
                {8, 8},
                {9, 9},
                {10, 10},
                {20, 26},
                {21, 1},
                {22, 2},
                {23, 5},
                {24, 7}},
               {{11, 11},
                {12, 12},
                {13, 13},
                {14, 14},
                {15, 15},
                {16, 16},
                {17, 17},
                {18, 18},
                {19, 19},
                {25, 11},
                {26, 13},
                {27, 16},
                {28, 19}},
               kFloorSpots);

  l.put(31, "26BgItemC20.png", 522, 291).ring();
  l.put(32, "26BgItemC21.png", 311, 575).ring();
  l.put(33, "26BgItemC22.png", 607, 438).ring();
  l.put(34, "26BgItemC23.png", 101, 554).ring();
  l.put(35, "26BgItemC24.png", 928, 557).ring();
  l.put(36, "26BgItemC25.png", 706, 698).ring();

  l.put(40, "26BgItem30.png", l.W + 512 + l.d, 127);
  l.put(41, "26BgItem20.png", l.W + 277 + l.d, 252);
  l.put(42, "26BgItem21.png", l.W + 336 + l.d, 254);
  l.put(43, "26BgItem22.png", l.W + 450 + l.d, 268);
  l.put(44, "26BgItem23.png", l.W + 535 + l.d, 238);
  l.put(45, "26BgItem24.png", l.W + 650 + l.d, 264);
  l.put(46, "26BgItem25.png", l.W + 762 + l.d, 244);
  l.put(101, "dustbeen.png", l.W + 512 + l.d, 185);
  l.put(102, "dustbeenUp.png", l.W + 512 + l.d, 87).z(10);
}

void level27(Layout& l) {
  // A kitchen: items 1..8 show pictures 1..8, items 10..24 pictures 9..23 (there is no item 9),
  // items 25..29 repeat some; four counters stand along the back of the floor.
  placeScenery(l, 27,
               {{1, 1},
                {2, 2},
                {3, 3},
                {4, 4},
                {5, 5},
                {6, 6},
                {7, 7},
                {8, 8},
                {10, 9},
                {11, 10},
                {12, 11},
                {13, 12},
                {25, 1},
                {26, 4},
                {27, 10}},
               {{14, 13},
                {15, 14},
                {16, 15},
                {23, 22},
                {18, 17},
                {19, 18},
                {20, 19},
                {21, 20},
                {22, 21},
                {17, 16},
                {24, 23},
                {28, 15},
                {29, 20}},
               kKitchenFloorSpots);
  l.decorate("27BgItem22.png", l.right(914), 238);
  l.put(52, "27BgItem22.png", l.left(110), 238);
  l.put(53, "27BgItem22.png", 512, 238);

  // The trash lies where its tray item ends: on the wall between the scenery's rows.
  const engine::Vec2 trashAt[9] = {{60, 460},  {360, 460}, {522, 360}, {607, 438}, {935, 460},
                                   {101, 554}, {311, 575}, {706, 698}, {928, 557}};
  for (int k = 31; k <= 39; ++k) {
    l.put(k, "27BgItemC" + std::to_string(k - 7) + ".png", trashAt[k - 31].x, trashAt[k - 31].y)
        .ring();
  }

  l.put(50, "27BgItem40.png", 512, 150 - l.W).scale(0.8f);
  l.put(51, "27BgItem41.png", 512, 70 - l.W).scale(0.8f).z(20);
  const engine::Vec2 trayAt[9] = {{405, 110}, {460, 110}, {560, 110}, {600, 110}, {405, 190},
                                  {480, 190}, {560, 190}, {622, 190}, {500, 110}};
  for (int k = 41; k <= 49; ++k) {
    l.put(k, "27BgItem" + std::to_string(k - 17) + ".png", trayAt[k - 41].x, trayAt[k - 41].y - l.W)
        .scale(1.5f);
  }
  l.put(101, "dustbeen.png", 512, 185 - l.W);
  l.put(102, "dustbeenUp.png", 512, 87 - l.W).z(10);
}

void level28(Layout& l) {
  // A bathroom: a mirror and cabinets on the wall, the basin, bath and baskets on the floor.
  const engine::Vec2 sceneryAt[13] = {{512, 620}, {150, 600}, {272, 670}, {770, 670}, {940, 600},
                                      {150, 480}, {880, 480}, {80, 290},  {220, 280}, {810, 280},
                                      {950, 290}, {90, 120},  {940, 120}};
  for (int k = 0; k <= 12; ++k)
    l.put(k, "28BgItem" + std::to_string(k) + ".png", sceneryAt[k].x, sceneryAt[k].y);

  // Two rows on the wall between the cabinets and under the mirror, where the tray items end.
  const engine::Vec2 trashAt[9] = {{230, 390}, {380, 390}, {530, 390}, {680, 390}, {830, 390},
                                   {300, 500}, {440, 500}, {580, 500}, {720, 500}};
  for (int k = 31; k <= 39; ++k) {
    l.put(k, "28BgItemC" + std::to_string(k + 20) + ".png", trashAt[k - 31].x, trashAt[k - 31].y)
        .ring();
  }

  l.put(29, "28BgItem49.png", 512, 170 - l.W);
  l.put(30, "28BgItem50.png", 512, 100 - l.W).z(10);
  const float trayX[3] = {462, 562, 512};
  for (int k = 41; k <= 49; ++k) {
    l.put(k, "28BgItem" + std::to_string(k + 10) + ".png", trayX[(k - 41) % 3], 180 - l.W)
        .scale(1.7f);
  }
  l.put(101, "dustbeen.png", 512, 185 - l.W);
  l.put(102, "dustbeenUp.png", 512, 87 - l.W).z(10);
}

}  // namespace

RoomLayout roomLayout(int level, float diffX, float winWidth) {
  Layout l(diffX, winWidth);
  // A new level needs its own case here as well as its function; a number without a case yields a
  // layout with no pictures and no tasks.
  switch (level) {
    case 1:
      level1(l);
      break;
    case 2:
      level2(l);
      break;
    case 3:
      level3(l);
      break;
    case 4:
      level4(l);
      break;
    case 6:
      level6(l);
      break;
    case 7:
      level7(l);
      break;
    case 8:
      level8(l);
      break;
    case 9:
      level9(l);
      break;
    case 10:
      level10(l);
      break;
    case 11:
      level11(l);
      break;
    case 12:
      level12(l);
      break;
    case 13:
      level13(l);
      break;
    case 14:
      level14(l);
      break;
    case 15:
      level15(l);
      break;
    case 16:
      level16(l);
      break;
    case 17:
      level17(l);
      break;
    case 18:
      level18(l);
      break;
    case 19:
      level19(l);
      break;
    case 20:
      level20(l);
      break;
    case 21:
      level21(l);
      break;
    case 22:
      level22(l);
      break;
    case 23:
      level23(l);
      break;
    case 24:
      level24(l);
      break;
    case 25:
      level25(l);
      break;
    case 26:
      level26(l);
      break;
    case 27:
      level27(l);
      break;
    case 28:
      level28(l);
      break;
    default:
      break;  // level 5 is a mini-game scene, not a room
  }
  return l.done();
}
