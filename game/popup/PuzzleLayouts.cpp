/*
 * Turns a puzzle code into the data its board is built from: pictures, finished places, tray
 * places and the order of creation. puzzleLayout() fills a fresh PuzzleLayout in one switch; a
 * picture puzzle's case lists its pieces and extras first and then calls the add helpers, which
 * append steps to layout.order. Later steps lie above earlier ones, so the sequence of those calls
 * decides what covers what. Nothing is kept between calls except the constant list of picture
 * puzzle codes.
 */
#include "game/popup/PuzzleLayouts.h"

#include <initializer_list>

#include "game/app/Parking.h"

namespace {

using Step = PuzzleStep;

// Building the creation order of a case: the base, pieces (placed then tray picture) and extras.
void add(PuzzleLayout& layout, Step::Kind kind, std::initializer_list<int> indices) {
  // Steps are appended as written, not sorted, so a list that begins 6, 5 creates piece 6 first.
  // Piece and extra numbers count from 1: number i is entry i - 1 of its vector.
  for (int i : indices) layout.order.push_back({kind, i});
}
// Both ends are included, so 4 to 5 adds two steps. With last below first nothing is added, which
// is what an empty vector leads to.
void addRange(PuzzleLayout& layout, Step::Kind kind, int first, int last) {
  for (int i = first; i <= last; ++i) layout.order.push_back({kind, i});
}
void addBase(PuzzleLayout& layout) {
  layout.order.push_back({Step::Base, 0});
}
// The number of pieces is read at the moment of the call, so L.pieces must be filled before it.
// One Piece step covers both pictures of a piece, so they alternate: placed 1, tray 1, placed 2,
// tray 2 and so on.
void addAllPieces(PuzzleLayout& layout) {
  addRange(layout, Step::Piece, 1, static_cast<int>(layout.pieces.size()));
}
// L.extras must likewise be filled first. Whether this is called before or after addBase() and the
// pieces decides if the extras lie under or over them.
void addAllExtras(PuzzleLayout& layout) {
  addRange(layout, Step::Extra, 1, static_cast<int>(layout.extras.size()));
}

// The bookshelf of codes 3, 4 and 5: one empty shelf, books on its top and bottom boards.
constexpr engine::Vec2 kShelf{526, 440};
// Code 3 uses both heights, code 4 the top one and code 5 the bottom one, so a change here moves
// books in two puzzles.
constexpr float kTopBoard = 505, kBottomBoard = 345;

}  // namespace

// A field that a case leaves unset keeps its PuzzleLayout default; code 1, for one, sets nothing
// for the frame or the panel. A row of L.pieces gives the placed picture, the tray picture, the
// finished place and the tray place, then optionally a turn and a flag for a piece that comes into
// play later.
PuzzleLayout puzzleLayout(int code) {
  PuzzleLayout L;
  L.code = code;
  switch (code) {
    case 1:  // a silhouette filled piece by piece; the finished picture shows in colour
      L.base = "1Puzzel0.png";
      L.baseAt = {537.2f, 427};
      L.silhouetteOpacity = 150;
      L.pieces = {{"1Puzzel1.png", "1PuzzelPanel1.png", {535.23f, 498.25f}, {300, 124}},
                  {"1Puzzel2.png", "1PuzzelPanel2.png", {504.41f, 305.78f}, {400, 124}},
                  {"1Puzzel3.png", "1PuzzelPanel3.png", {635.73f, 326.64f}, {516, 124}},
                  {"1Puzzel4.png", "1PuzzelPanel4.png", {445.63f, 334.22f}, {632, 124}},
                  {"1Puzzel5.png", "1PuzzelPanel5.png", {537.13f, 338.49f}, {750, 124}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 2:
      L.frameScale = {1.2f, 1.05f};
      L.panelScale = {1.2f, 1.2f};
      L.panelPosition = {526, 98};
      L.base = "2Puzzel0.png";
      L.baseAt = {515.32f, 443.26f};
      // The tray order differs from the piece order: from left to right it holds pieces 4, 5, 3,
      // 2, 1.
      L.pieces = {{"2Puzzel1.png", "2PuzzelPanel1.png", {482.61f, 588.8f}, {795.97f, 102}},
                  {"2Puzzel2.png", "2PuzzelPanel2.png", {526.22f, 584.53f}, {655.64f, 107.14f}},
                  {"2Puzzel3.png", "2PuzzelPanel3.png", {538.55f, 499.2f}, {509.16f, 102.4f}},
                  {"2Puzzel4.png", "2PuzzelPanel4.png", {458.9f, 522.43f}, {234.67f, 102.4f}},
                  {"2Puzzel5.png", "2PuzzelPanel5.png", {495.41f, 512}, {359.35f, 99.08f}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 3:  // eleven books, six on the top board and five on the bottom one
      L.frameScale = {1.2f, 1.05f};
      L.panelScale = {1.2f, 1.2f};
      L.panelPosition = {526, 98};
      L.base = "3PuzzelPanel0.png";
      L.baseAt = kShelf;
      // Books stand 70 apart. The top row runs from x 351 to 701 and the bottom one from 386 to
      // 666, so both are centred on the shelf's x of 526. In the tray they lie, from left to
      // right, as 5, 1, 8, 10, 3, 6, 11, 2, 9, 4, 7. Books 1 and 2 share a picture, but each has
      // its own place and tray slot.
      L.pieces = {{"3PuzzelPanel1.png", "3PuzzelPanel1.png", {351, kTopBoard}, {205, 105}},
                  {"3PuzzelPanel1.png", "3PuzzelPanel1.png", {421, kTopBoard}, {635, 105}},
                  {"3PuzzelPanel2.png", "3PuzzelPanel2.png", {491, kTopBoard}, {420, 105}},
                  {"3PuzzelPanel3.png", "3PuzzelPanel3.png", {561, kTopBoard}, {778, 105}},
                  {"3PuzzelPanel4.png", "3PuzzelPanel4.png", {631, kTopBoard}, {142, 105}},
                  {"3PuzzelPanel5.png", "3PuzzelPanel5.png", {701, kTopBoard}, {492, 105}},
                  {"3PuzzelPanel6.png", "3PuzzelPanel6.png", {386, kBottomBoard}, {850, 105}},
                  {"3PuzzelPanel7.png", "3PuzzelPanel7.png", {456, kBottomBoard}, {277, 105}},
                  {"3PuzzelPanel8.png", "3PuzzelPanel8.png", {526, kBottomBoard}, {707, 105}},
                  {"3PuzzelPanel9.png", "3PuzzelPanel9.png", {596, kBottomBoard}, {348, 105}},
                  {"3PuzzelPanel10.png", "3PuzzelPanel10.png", {666, kBottomBoard}, {563, 105}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 4:  // five books on the top board, in five of code 3's places there
      L.frameScale = {1.2f, 1.05f};
      L.panelScale = {1.2f, 1.2f};
      L.panelPosition = {526, 98};
      L.base = "3PuzzelPanel0.png";
      L.baseAt = kShelf;
      // The row starts at 421, so code 3's first place, x 351, stays empty. Pieces 2 and 3 share
      // one picture but have separate places.
      L.pieces = {{"4PuzzelPanel1.png", "4PuzzelPanel1.png", {421, kTopBoard}, {530, 101}},
                  {"4PuzzelPanel2.png", "4PuzzelPanel2.png", {491, kTopBoard}, {290, 101}},
                  {"4PuzzelPanel2.png", "4PuzzelPanel2.png", {561, kTopBoard}, {770, 101}},
                  {"4PuzzelPanel3.png", "4PuzzelPanel3.png", {631, kTopBoard}, {410, 101}},
                  {"4PuzzelPanel4.png", "4PuzzelPanel4.png", {701, kTopBoard}, {650, 101}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 5:  // five books on the bottom board, in code 3's places there
      L.frameScale = {1.2f, 1.05f};
      L.panelScale = {1.2f, 1.2f};
      L.panelPosition = {526, 98};
      L.base = "3PuzzelPanel0.png";
      L.baseAt = kShelf;
      // These are all five bottom places of code 3. Three of the pictures are code 4's files, so
      // replacing one of those changes both puzzles.
      L.pieces = {{"5PuzzelPanel1.png", "5PuzzelPanel1.png", {386, kBottomBoard}, {410, 100}},
                  {"5PuzzelPanel1.png", "5PuzzelPanel1.png", {456, kBottomBoard}, {770, 100}},
                  {"4PuzzelPanel1.png", "4PuzzelPanel1.png", {526, kBottomBoard}, {290, 100}},
                  {"4PuzzelPanel3.png", "4PuzzelPanel3.png", {596, kBottomBoard}, {650, 100}},
                  {"4PuzzelPanel4.png", "4PuzzelPanel4.png", {666, kBottomBoard}, {530, 100}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 6:  // two rows of tiles; four fixed tiles lie under the base
      L.framePicture = "PopUpPopup2.png";
      L.framePosition = {518, 485};
      L.panelPicture = "PopUpPanel2.png";
      L.panelPosition = {495, 102};
      L.base = "6Puzzel0.png";
      L.baseAt = {518, 480};
      // Tiles are 110 apart, the lower row shifted by half a tile (55). Together with the extras,
      // the upper row is fixed, piece 1, fixed, piece 3 and the lower one fixed, piece 2, fixed.
      L.pieces = {{"6Puzzel1.png", "6PuzzelPanel1.png", {463, 540}, {312, 102}},
                  {"6Puzzel2.png", "6PuzzelPanel2.png", {518, 420}, {512, 102}},
                  {"6Puzzel3.png", "6PuzzelPanel3.png", {683, 540}, {712, 102}}};
      L.extras = {{"6Puzzel4.png", {353, 540}},
                  {"6Puzzel5.png", {573, 540}},
                  {"6Puzzel6.png", {408, 420}},
                  {"6Puzzel7.png", {628, 420}}};
      addAllExtras(L);
      addBase(L);
      addAllPieces(L);
      break;
    case 7:  // ten tiles in two rows; five fixed tiles lie above the pieces
      L.framePicture = "PopUpPopup3.png";
      L.framePosition = {513, 471};
      L.panelPicture = "PopUpPanel3.png";
      L.panelPosition = {519, 110};
      L.base = "7Puzzel0.png";
      L.baseAt = {513, 470};
      // Placed files are numbered by tile, tray files by piece: piece 3 is tile 6 on the board and
      // panel 3 in the tray. Tiles count along the upper row (1 to 5), then the lower (6 to 10),
      // 95 apart from x 323; tile 7 is thus at 323 + 95 = 418.
      L.pieces = {{"7Puzzel2.png", "7PuzzelPanel1.png", {418, 522}, {250, 110}},
                  {"7Puzzel4.png", "7PuzzelPanel2.png", {608, 522}, {380, 110}},
                  {"7Puzzel6.png", "7PuzzelPanel3.png", {323, 418}, {510, 110}},
                  {"7Puzzel7.png", "7PuzzelPanel4.png", {418, 418}, {630, 110}},
                  {"7Puzzel9.png", "7PuzzelPanel5.png", {608, 418}, {760, 110}}};
      L.extras = {{"7Puzzel10.png", {703, 418}},
                  {"7Puzzel1.png", {323, 522}},
                  {"7Puzzel3.png", {513, 522}},
                  {"7Puzzel5.png", {703, 522}},
                  {"7Puzzel8.png", {513, 418}}};
      addBase(L);
      addAllPieces(L);
      addAllExtras(L);
      break;
    case 8:  // fifteen tiles in three rows of five; pieces 5, 6, 7 are tiles 6, 7, 5
      L.framePicture = "PopUpPopup4.png";
      L.framePosition = {514, 472};
      L.panelPicture = "PopUpPanel4.png";
      L.panelPosition = {520, 110};
      L.base = "8Puzzel0.png";
      L.baseAt = {514, 470};
      // Columns are 85 apart and rows 88. Unlike code 7, the tray files also carry the tile
      // number, so piece 5 uses 6 in both names.
      L.pieces = {{"8Puzzel1.png", "8PuzzelPanel1.png", {344, 558}, {204, 110}},
                  {"8Puzzel2.png", "8PuzzelPanel2.png", {429, 558}, {292, 110}},
                  {"8Puzzel3.png", "8PuzzelPanel3.png", {514, 558}, {378, 110}},
                  {"8Puzzel4.png", "8PuzzelPanel4.png", {599, 558}, {474, 110}},
                  {"8Puzzel6.png", "8PuzzelPanel6.png", {344, 470}, {585, 110}},
                  {"8Puzzel7.png", "8PuzzelPanel7.png", {429, 470}, {690, 110}},
                  {"8Puzzel5.png", "8PuzzelPanel5.png", {684, 558}, {795, 110}}};
      L.extras = {{"8Puzzel8.png", {514, 470}},  {"8Puzzel9.png", {599, 470}},
                  {"8Puzzel10.png", {684, 470}}, {"8Puzzel11.png", {344, 382}},
                  {"8Puzzel12.png", {429, 382}}, {"8Puzzel13.png", {514, 382}},
                  {"8Puzzel14.png", {599, 382}}, {"8Puzzel15.png", {684, 382}}};
      addBase(L);
      // These are piece numbers, not tile numbers: 7, 6, 5 at the end creates tiles 5, 7, 6.
      // Placed and Tray steps replace addAllPieces() here so that every tray picture is created
      // after, and so lies above, every placed one.
      add(L, Step::Placed, {1, 2, 3, 4, 7, 6, 5});
      addRange(L, Step::Tray, 1, 7);
      addAllExtras(L);
      break;
    case 9:  // pieces 1-3 lie under the base, 4 and 5 above it
      L.framePicture = "PopUpPopup2.png";
      L.framePosition = {512, 447};
      L.frameScale = {0.87f, 0.8f};
      L.panelPicture = "PopUpPanel2.png";
      L.panelPosition = {520, 110};
      L.base = "9Puzzel0.png";
      L.baseAt = {512, 447};
      // The tray has two rows: pieces 1 to 3 near y 146, and 4 and 5 at y 84, set between them in
      // x.
      L.pieces = {{"9Puzzel1.png", "9PuzzelPanel1.png", {372, 507}, {241, 147}},
                  {"9Puzzel2.png", "9PuzzelPanel2.png", {512, 507}, {425, 145}},
                  {"9Puzzel3.png", "9PuzzelPanel3.png", {652, 507}, {762, 146}},
                  {"9Puzzel4.png", "9PuzzelPanel4.png", {442, 377}, {677, 84}},
                  {"9Puzzel5.png", "9PuzzelPanel5.png", {582, 377}, {303, 84}}};
      addRange(L, Step::Piece, 1, 3);
      addBase(L);
      addRange(L, Step::Piece, 4, 5);
      break;
    case 10:  // piece 5 stands turned
      L.framePicture = "PopUpPopup2.png";
      L.framePosition = {512, 447};
      L.frameScale = {0.87f, 1};
      L.panelPicture = "PopUpPanel2.png";
      L.panelPosition = {516, 110};
      L.base = "10Puzzel0.png";
      L.baseAt = {512, 450};
      // The upper four are 100 apart, and piece 5 lies below them at x 512, midway between 462 and
      // 562. Only its row gives a turn; the others leave that value at its default.
      L.pieces = {{"10Puzzel1.png", "10PuzzelPanel1.png", {362, 510}, {225, 110}},
                  {"10Puzzel2.png", "10PuzzelPanel2.png", {462, 510}, {338, 110}},
                  {"10Puzzel3.png", "10PuzzelPanel3.png", {562, 510}, {465, 110}},
                  {"10Puzzel4.png", "10PuzzelPanel4.png", {662, 510}, {628, 110}},
                  {"10Puzzel5.png", "10PuzzelPanel5.png", {512, 380}, {789, 119}, -90}};
      addBase(L);
      addAllPieces(L);
      break;
    case 11:
      L.framePosition = {519, 457};
      L.frameScale = {1.2f, 1.05f};
      L.panelPosition = {526, 107};
      L.panelScale = {1.2f, 1.1f};
      L.base = "11Puzzel0.png";
      L.baseAt = {519, 460};
      // Four tiles above three, 110 apart, the lower row shifted by 55. The tray keeps the piece
      // order, in steps of 105 from 215 to 845.
      L.pieces = {{"11Puzzel1.png", "11PuzzelPanel1.png", {354, 525}, {215, 112}},
                  {"11Puzzel2.png", "11PuzzelPanel2.png", {464, 525}, {320, 112}},
                  {"11Puzzel3.png", "11PuzzelPanel3.png", {574, 525}, {425, 112}},
                  {"11Puzzel4.png", "11PuzzelPanel4.png", {684, 525}, {530, 112}},
                  {"11Puzzel5.png", "11PuzzelPanel5.png", {409, 395}, {635, 112}},
                  {"11Puzzel6.png", "11PuzzelPanel6.png", {519, 395}, {740, 112}},
                  {"11Puzzel7.png", "11PuzzelPanel7.png", {629, 395}, {845, 112}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 12:  // a faint silhouette; the placed pictures are made in the order 6, 5, 2, 3, 4, 1
      L.framePosition = {519, 457};
      L.panelPosition = {526, 107};
      L.panelScale = {1.1f, 1.1f};
      L.base = "12Puzzel0.png";
      L.baseAt = {519, 450};
      L.silhouetteOpacity = 100;
      L.pieces = {{"12Puzzel1.png", "12PuzzelPanel1.png", {409, 510}, {760, 112}},
                  {"12Puzzel2.png", "12PuzzelPanel2.png", {519, 510}, {250, 112}},
                  {"12Puzzel3.png", "12PuzzelPanel3.png", {629, 510}, {350, 112}},
                  {"12Puzzel4.png", "12PuzzelPanel4.png", {409, 390}, {470, 112}},
                  {"12Puzzel5.png", "12PuzzelPanel5.png", {519, 390}, {550, 112}},
                  {"12Puzzel6.png", "12PuzzelPanel6.png", {629, 390}, {625, 112}}};
      addBase(L);
      // Piece 1 is created last, so it lies over any placed neighbour it overlaps. The tray
      // pictures follow as a group, which addAllPieces() would mix in between.
      add(L, Step::Placed, {6, 5, 2, 3, 4, 1});
      addRange(L, Step::Tray, 1, 6);
      break;
    case 13:
      L.framePosition = {535, 493};
      L.frameScale = {1.2f, 1.035f};
      L.panelPosition = {525, 108};
      L.panelScale = {1.15f, 1.15f};
      L.base = "13Puzzel0.png";
      L.baseAt = {535, 490};
      // Piece 5 sits alone below the row, at the midpoint of its ends: (370 + 700) / 2 = 535.
      L.pieces = {{"13Puzzel1.png", "13PuzzelPanel1.png", {370, 545}, {245, 112}},
                  {"13Puzzel2.png", "13PuzzelPanel2.png", {480, 545}, {385, 112}},
                  {"13Puzzel3.png", "13PuzzelPanel3.png", {590, 545}, {525, 112}},
                  {"13Puzzel4.png", "13PuzzelPanel4.png", {700, 545}, {665, 112}},
                  {"13Puzzel5.png", "13PuzzelPanel5.png", {535, 415}, {805, 112}}};
      addBase(L);
      addAllPieces(L);
      break;
    case 15:  // the aeroplane's repaired part; no frame on screen, the tray shows the same files
      // The other cases that set a frame position use a y between 447 and 493; 49400 puts this one
      // far outside the view.
      L.framePosition = {536, 49400};
      L.panelPicture = "PopUpPanel2.png";
      L.panelPosition = {514, 120};
      L.panelScale = {1.05f, 1.2f};
      L.base = "15Puzzel0.png";
      L.baseAt = {519, 487};
      L.pieces = {{"15Puzzel1.png", "15Puzzel1.png", {399, 471}, {206, 130}},
                  {"15Puzzel2.png", "15Puzzel2.png", {405, 353}, {806, 125}},
                  {"15Puzzel3.png", "15Puzzel3.png", {510, 450}, {381, 117}},
                  {"15Puzzel4.png", "15Puzzel4.png", {433, 579}, {552, 125}},
                  {"15Puzzel5.png", "15Puzzel5.png", {345, 506}, {670, 120}}};
      addBase(L);
      addAllPieces(L);
      break;
    // The braces give `later` a scope of its own. Without them the jumps to the labels below would
    // skip its initialisation, which C++ does not allow.
    case 16: {  // twelve pieces through five tray slots; the last three tiles are fixed
      L.framePicture = "PopUpPopup2.png";
      L.framePosition = {511, 481};
      L.frameScale = {0.9f, 0.9f};
      L.panelPicture = "PopUpPanel2.png";
      L.panelPosition = {509, 117};
      L.base = "16Puzzel0.png";
      L.baseAt = {511, 480};
      const engine::Vec2 later = kParkedPosition;  // pieces 6-12 wait until a slot is emptied
      // Fifteen tiles in rows of five, 105 apart across and 108 down: tile 8 is at 301 + 2 * 105 =
      // 511 and 588 - 108 = 480. Only the first five have a tray slot from the start. The waiting
      // rows must spell out a turn of 0, because the flag after it is set by position.
      L.pieces = {{"16Puzzel1.png", "16Puzzel1.png", {301, 588}, {250, 120}},
                  {"16Puzzel2.png", "16Puzzel2.png", {406, 588}, {385, 120}},
                  {"16Puzzel3.png", "16Puzzel3.png", {511, 588}, {520, 120}},
                  {"16Puzzel4.png", "16Puzzel4.png", {616, 588}, {655, 120}},
                  {"16Puzzel5.png", "16Puzzel5.png", {721, 588}, {790, 120}},
                  {"16Puzzel6.png", "16Puzzel6.png", {301, 480}, later, 0, true},
                  {"16Puzzel7.png", "16Puzzel7.png", {406, 480}, later, 0, true},
                  {"16Puzzel8.png", "16Puzzel8.png", {511, 480}, later, 0, true},
                  {"16Puzzel9.png", "16Puzzel9.png", {616, 480}, later, 0, true},
                  {"16Puzzel10.png", "16Puzzel10.png", {721, 480}, later, 0, true},
                  {"16Puzzel11.png", "16Puzzel11.png", {301, 372}, later, 0, true},
                  {"16Puzzel12.png", "16Puzzel12.png", {406, 372}, later, 0, true}};
      L.extras = {{"16Puzzel13.png", {511, 372}},
                  {"16Puzzel14.png", {616, 372}},
                  {"16Puzzel15.png", {721, 372}}};
      addBase(L);
      addAllPieces(L);
      addAllExtras(L);
      break;
    }
    case 17:  // two sides on a silhouette; then the centre, whose finished look is extra 1
      L.framePosition = {523, 491};
      L.frameScale = {1.2f, 1};
      L.panelPosition = {509, 117};
      L.panelScale = {1.2f, 1.2f};
      L.base = "17Puzzel0.png";
      L.baseAt = {529, 494};
      L.silhouetteOpacity = 100;
      // Piece 3 carries the waiting flag like code 16's later pieces, but it has a real tray
      // place, x 512, midway between the slots of the two sides.
      L.pieces = {{"17Puzzel1.png", "17PuzzelPanel1.png", {388, 494}, {392, 125}},
                  {"17Puzzel2.png", "17PuzzelPanel2.png", {727, 494}, {632, 125}},
                  {"17Puzzel4.png", "17PuzzelPanel3.png", {510, 467}, {512, 125}, 0, true}};
      // File numbers cross here: piece 3 is picture 4 and this extra is picture 3. It has exactly
      // the place of piece 3 and, being added last, lies over it.
      L.extras = {{"17Puzzel3.png", {510, 467}, 0}};
      addBase(L);
      addAllPieces(L);
      addAllExtras(L);
      break;
    case 50:  // the wire puzzle's switchboard; no tray
      L.framePicture = "PopUpPopup5.png";
      L.framePosition = {514, 471};
      // The tray is kept out of view by its y of 10500. This case adds no base, pieces or steps.
      L.panelPosition = {529, 10500};
      break;
    // A code without a case, such as 14, is no error: the caller gets a layout with only its code
    // set.
    default:
      break;
  }
  return L;
}

const std::vector<int>& picturePuzzleCodes() {
  // Kept by hand beside the switch above, so a new picture puzzle needs both a case and an entry
  // here. Code 50 has a case but is left out, as it is a wire puzzle. The list is built on the
  // first call and lives until the program ends, so the returned reference stays valid.
  static const std::vector<int> codes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};
  return codes;
}
