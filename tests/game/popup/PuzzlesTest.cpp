/*
 * Checks the puzzle popups against a table of expected values and plays them by touches. A test
 * opens a puzzle code with openScene, keeps a reference to the state behind puzzle()->view(),
 * sends touches or drags, and reads the same state again to see what moved, showed or hid. In that
 * state placedSprites holds the pictures on the board with the base in slot 0, pieceSprites the
 * tray pictures from slot 1, and pieceTargets the places they belong. Time moves through
 * harness().advance, so delays are tested from both sides, and sounds and closing are read from
 * the recorded log. Code 50, the wire puzzle, reuses the same arrays for its wire ends and wires
 * and has its own fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Parking.h"
#include "game/popup/PopupView.h"
#include "game/popup/PuzzleLayouts.h"
#include "game/popup/Puzzles.h"
#include "tests/game/popup/PopupFixture.h"

namespace {

using engine::Vec2;
using popuptest::PopupTest;

// Turns the int piece numbers used in the loops into array indices. The sprite and target arrays
// are read from 1, with slot 0 of placedSprites holding the base, while the lists in PuzzleRow
// start at 0 and are read with at(k - 1). A negative k would wrap to a huge index.
constexpr std::size_t at(int k) {
  return static_cast<std::size_t>(k);
}

// --- Every puzzle code as its rows give it ------------------------------------------------------

struct Placement {
  // Compared with the sprite's getFileName(), so it must match the name letter by letter.
  const char* picture;
  Vec2 position;
  Vec2 scale;
};

// One line of the expectation table. The raw pointers in it are string literals or texts kept by
// formatted(), so a row can be copied freely and stays valid for the whole run.
struct PuzzleRow {
  int code;
  // Expected as both pieceCount and piecesLeft, since nothing is placed when the popup opens. For
  // the picture puzzles it must also equal files.size().
  int pieces;
  Placement frame;
  Placement panel;
  const char* base;  // nullptr: the wire puzzle
  // Placed / tray picture of each piece, in piece order.
  std::vector<std::pair<const char*, const char*>> files;
  // Where the rows fix them; empty where they are left to the layout.
  std::vector<Vec2> slots;
  // An empty list switches the check off for that row, so the target is then not compared with a
  // fixed number. PuzzleOnShape still tests that it lies on the screen.
  std::vector<Vec2> targets;
};

// gtest finds this by the argument's type, so it has to stay in the same namespace as PuzzleRow.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PuzzleRow& row, std::ostream* os) {
  *os << "code " << row.code;
}

// Builds the (placed, tray) names for the codes that number their files in piece order. For
// example formatted(6, 3) starts with "6Puzzel1.png" and "6PuzzelPanel1.png" and ends with
// "6Puzzel3.png" and "6PuzzelPanel3.png".
std::vector<std::pair<const char*, const char*>> formatted(int code, int n) {
  static std::vector<std::string> names;  // keeps the texts alive for the rows
  std::vector<std::pair<const char*, const char*>> files;
  // The pairs point into the strings themselves, so the vector must not grow past this room:
  // moving a short string to new storage moves its characters and leaves the pointers dangling.
  // One build of the table adds two names per piece for codes 1, 2, 6, 9, 10, 11, 12 and 13, which
  // is 2 * 41 = 82 of the 400. Raise the number if many more rows use this function.
  names.reserve(400);
  for (int k = 1; k <= n; ++k) {
    names.push_back(std::to_string(code) + "Puzzel" + std::to_string(k) + ".png");
    // Taken before the second push_back, so it stays valid only because the reserve above keeps
    // that push from reallocating.
    const char* placed = names.back().c_str();
    names.push_back(std::to_string(code) + "PuzzelPanel" + std::to_string(k) + ".png");
    files.emplace_back(placed, names.back().c_str());
  }
  return files;
}

// For codes whose piece looks the same in the tray and on the board. The pointers are passed on
// without a copy of the text, so callers must give string literals or other text that lives as
// long as the rows.
std::vector<std::pair<const char*, const char*>> same(std::vector<const char*> pictures) {
  std::vector<std::pair<const char*, const char*>> files;
  for (const char* p : pictures) files.emplace_back(p, p);
  return files;
}

// Codes 1 to 5 share these placements: code 1 the plain pair, codes 2 to 5 the wide pair. Changing
// one of them changes the expectation of each row that names it.
const Placement kFrame{"PopUpPopup.png", {526, 428}, {1, 1}};
const Placement kPanel{"PopUpPanel.png", {525, 135}, {1, 1}};
const Placement kWideFrame{"PopUpPopup.png", {526, 428}, {1.2f, 1.05f}};
const Placement kWidePanel{"PopUpPanel.png", {526, 98}, {1.2f, 1.2f}};

// Piece numbers follow the position in the files list, not the number in the file name. In code 8,
// piece 5 is "8Puzzel6.png" and piece 7 is "8Puzzel5.png"; in code 17, piece 3 is "17Puzzel4.png".
// Slots and targets use the same order, so a list must be reordered together with its neighbours.
// Code 16 lists twelve files but five slots, because pieces 6 to 12 come later into slots that
// were emptied.
std::vector<PuzzleRow> puzzleRows() {
  return {
      {1,
       5,
       kFrame,
       kPanel,
       "1Puzzel0.png",
       formatted(1, 5),
       {{300, 124}, {400, 124}, {516, 124}, {632, 124}, {750, 124}},
       {{535.23f, 498.25f},
        {504.41f, 305.78f},
        {635.73f, 326.64f},
        {445.63f, 334.22f},
        {537.13f, 338.49f}}},
      {2,
       5,
       kWideFrame,
       kWidePanel,
       "2Puzzel0.png",
       formatted(2, 5),
       {{795.97f, 102},
        {655.64f, 107.14f},
        {509.16f, 102.4f},
        {234.67f, 102.4f},
        {359.35f, 99.08f}},
       {{482.61f, 588.8f},
        {526.22f, 584.53f},
        {538.55f, 499.2f},
        {458.9f, 522.43f},
        {495.41f, 512}}},
      {3,
       11,
       kWideFrame,
       kWidePanel,
       "3PuzzelPanel0.png",
       same({"3PuzzelPanel1.png", "3PuzzelPanel1.png", "3PuzzelPanel2.png", "3PuzzelPanel3.png",
             "3PuzzelPanel4.png", "3PuzzelPanel5.png", "3PuzzelPanel6.png", "3PuzzelPanel7.png",
             "3PuzzelPanel8.png", "3PuzzelPanel9.png", "3PuzzelPanel10.png"}),
       {},
       {}},
      {4,
       5,
       kWideFrame,
       kWidePanel,
       "3PuzzelPanel0.png",
       same({"4PuzzelPanel1.png", "4PuzzelPanel2.png", "4PuzzelPanel2.png", "4PuzzelPanel3.png",
             "4PuzzelPanel4.png"}),
       {},
       {}},
      {5,
       5,
       kWideFrame,
       kWidePanel,
       "3PuzzelPanel0.png",
       same({"5PuzzelPanel1.png", "5PuzzelPanel1.png", "4PuzzelPanel1.png", "4PuzzelPanel3.png",
             "4PuzzelPanel4.png"}),
       {},
       {}},
      {6,
       3,
       {"PopUpPopup2.png", {518, 485}, {1, 1}},
       {"PopUpPanel2.png", {495, 102}, {1, 1}},
       "6Puzzel0.png",
       formatted(6, 3),
       {{312, 102}, {512, 102}, {712, 102}},
       {}},
      {7,
       5,
       {"PopUpPopup3.png", {513, 471}, {1, 1}},
       {"PopUpPanel3.png", {519, 110}, {1, 1}},
       "7Puzzel0.png",
       {{"7Puzzel2.png", "7PuzzelPanel1.png"},
        {"7Puzzel4.png", "7PuzzelPanel2.png"},
        {"7Puzzel6.png", "7PuzzelPanel3.png"},
        {"7Puzzel7.png", "7PuzzelPanel4.png"},
        {"7Puzzel9.png", "7PuzzelPanel5.png"}},
       {{250, 110}, {380, 110}, {510, 110}, {630, 110}, {760, 110}},
       {}},
      {8,
       7,
       {"PopUpPopup4.png", {514, 472}, {1, 1}},
       {"PopUpPanel4.png", {520, 110}, {1, 1}},
       "8Puzzel0.png",
       {{"8Puzzel1.png", "8PuzzelPanel1.png"},
        {"8Puzzel2.png", "8PuzzelPanel2.png"},
        {"8Puzzel3.png", "8PuzzelPanel3.png"},
        {"8Puzzel4.png", "8PuzzelPanel4.png"},
        {"8Puzzel6.png", "8PuzzelPanel6.png"},
        {"8Puzzel7.png", "8PuzzelPanel7.png"},
        {"8Puzzel5.png", "8PuzzelPanel5.png"}},
       {{204, 110}, {292, 110}, {378, 110}, {474, 110}, {585, 110}, {690, 110}, {795, 110}},
       {}},
      {9,
       5,
       {"PopUpPopup2.png", {512, 447}, {0.87f, 0.8f}},
       {"PopUpPanel2.png", {520, 110}, {1, 1}},
       "9Puzzel0.png",
       formatted(9, 5),
       {{241, 147}, {425, 145}, {762, 146}, {677, 84}, {303, 84}},
       {}},
      {10,
       5,
       {"PopUpPopup2.png", {512, 447}, {0.87f, 1}},
       {"PopUpPanel2.png", {516, 110}, {1, 1}},
       "10Puzzel0.png",
       formatted(10, 5),
       {{225, 110}, {338, 110}, {465, 110}, {628, 110}, {789, 119}},
       {}},
      {11,
       7,
       {"PopUpPopup.png", {519, 457}, {1.2f, 1.05f}},
       {"PopUpPanel.png", {526, 107}, {1.2f, 1.1f}},
       "11Puzzel0.png",
       formatted(11, 7),
       {{215, 112}, {320, 112}, {425, 112}, {530, 112}, {635, 112}, {740, 112}, {845, 112}},
       {}},
      {12,
       6,
       {"PopUpPopup.png", {519, 457}, {1, 1}},
       {"PopUpPanel.png", {526, 107}, {1.1f, 1.1f}},
       "12Puzzel0.png",
       formatted(12, 6),
       {{760, 112}, {250, 112}, {350, 112}, {470, 112}, {550, 112}, {625, 112}},
       {}},
      {13,
       5,
       {"PopUpPopup.png", {535, 493}, {1.2f, 1.035f}},
       {"PopUpPanel.png", {525, 108}, {1.15f, 1.15f}},
       "13Puzzel0.png",
       formatted(13, 5),
       {{245, 112}, {385, 112}, {525, 112}, {665, 112}, {805, 112}},
       {}},
      {15,
       5,
       {"PopUpPopup.png", {536, 49400}, {1, 1}},
       {"PopUpPanel2.png", {514, 120}, {1.05f, 1.2f}},
       "15Puzzel0.png",
       same({"15Puzzel1.png", "15Puzzel2.png", "15Puzzel3.png", "15Puzzel4.png", "15Puzzel5.png"}),
       {{206, 130}, {806, 125}, {381, 117}, {552, 125}, {670, 120}},
       {{399, 471}, {405, 353}, {510, 450}, {433, 579}, {345, 506}}},
      {16,
       12,
       {"PopUpPopup2.png", {511, 481}, {0.9f, 0.9f}},
       {"PopUpPanel2.png", {509, 117}, {1, 1}},
       "16Puzzel0.png",
       same({"16Puzzel1.png", "16Puzzel2.png", "16Puzzel3.png", "16Puzzel4.png", "16Puzzel5.png",
             "16Puzzel6.png", "16Puzzel7.png", "16Puzzel8.png", "16Puzzel9.png", "16Puzzel10.png",
             "16Puzzel11.png", "16Puzzel12.png"}),
       {{250, 120}, {385, 120}, {520, 120}, {655, 120}, {790, 120}},
       {}},
      {17,
       3,
       {"PopUpPopup.png", {523, 491}, {1.2f, 1}},
       {"PopUpPanel.png", {509, 117}, {1.2f, 1.2f}},
       "17Puzzel0.png",
       {{"17Puzzel1.png", "17PuzzelPanel1.png"},
        {"17Puzzel2.png", "17PuzzelPanel2.png"},
        {"17Puzzel4.png", "17PuzzelPanel3.png"}},
       {{392, 125}, {632, 125}, {512, 125}},
       {{388, 494}, {727, 494}, {510, 467}}},
      {50,
       5,
       {"PopUpPopup5.png", {514, 471}, {1, 1}},
       {"PopUpPanel.png", {529, 10500}, {1, 1}},
       nullptr,
       {},
       {},
       {}},
  };
}

// Runs on the surface PopupTest gives by default. The shape of the screen is varied separately, in
// PuzzleOnShape.
class PuzzleSetUp : public PopupTest, public ::testing::WithParamInterface<PuzzleRow> {};

// Checks first what the wire puzzle shares with the others (counts, backdrop, frame, panel, hint
// hand), then goes through the pieces of the picture puzzles.
TEST_P(PuzzleSetUp, BuildsItsRow) {
  const PuzzleRow& row = GetParam();
  PopupView* popup = openScene(row.code);
  ASSERT_NE(popup, nullptr);
  const PuzzleState& b = popup->puzzle()->view();

  EXPECT_EQ(b.pieceCount, row.pieces);
  EXPECT_EQ(b.piecesLeft, row.pieces);
  // Piece numbers start at 1, so 0 can stand for "no piece held". The later tests rely on this
  // after a release or a cancel.
  EXPECT_EQ(b.selectedPiece, 0);
  ASSERT_NE(b.puzzelLayer, nullptr);
  EXPECT_EQ(b.puzzelLayer->getParent(), popup);

  ASSERT_NE(b.puzzelBg, nullptr);
  EXPECT_EQ(b.puzzelBg->getFileName(), "BlackBg.png");
  EXPECT_EQ(b.puzzelBg->getPosition(), Vec2(512, 384));
  // Only the width follows bgS; the height factor is a fixed 2.
  EXPECT_FLOAT_EQ(b.puzzelBg->getScaleX(), 2 * bgS);
  EXPECT_FLOAT_EQ(b.puzzelBg->getScaleY(), 2);

  // Frame and panel go through the same checks, and the picture name in the message tells which of
  // the two failed.
  for (const auto& [sprite, want] :
       {std::pair{b.puzzelFrame, row.frame}, std::pair{b.puzzelPanel, row.panel}}) {
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFileName(), want.picture);
    EXPECT_EQ(sprite->getPosition(), want.position) << want.picture;
    EXPECT_FLOAT_EQ(sprite->getScaleX(), want.scale.x) << want.picture;
    EXPECT_FLOAT_EQ(sprite->getScaleY(), want.scale.y) << want.picture;
  }

  ASSERT_NE(popup->handIcon(), nullptr);
  EXPECT_TRUE(popup->handIcon()->isVisible()) << "the hint shows from the start";
  EXPECT_EQ(popup->handIcon()->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(popup->handIcon()->getGlobalZOrder(), 100.0f);

  // From here on the checks read files, slots and targets by piece, and those lists are empty in
  // the row of code 50.
  if (row.base == nullptr) return;  // the wire puzzle has its own test
  ASSERT_NE(b.placedSprites[0], nullptr);
  EXPECT_EQ(b.placedSprites[0]->getFileName(), row.base);

  // There are two ways of dragging. In codes 1 and 17 the placed picture itself travels with the
  // finger, so it waits parked at full opacity. In the other codes the tray picture travels, and
  // the placed one already stands on its target at opacity 0, ready to show as a ghost and then as
  // the finished piece.
  const bool dragsPlaced = row.code == 1 || row.code == 17;
  // Must stop the test on failure, because the loop below reads row.files once per piece and would
  // run past the end of a shorter list.
  ASSERT_EQ(row.files.size(), at(row.pieces));
  for (int k = 1; k <= row.pieces; ++k) {
    SCOPED_TRACE("piece " + std::to_string(k));
    const engine::Sprite* placed = b.placedSprites[at(k)];
    const engine::Sprite* tray = b.pieceSprites[at(k)];
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(placed->getFileName(), row.files[at(k - 1)].first);
    EXPECT_EQ(tray->getFileName(), row.files[at(k - 1)].second);
    EXPECT_NE(placed, tray) << "even a piece that shows the same file has its own tray picture";
    if (dragsPlaced) {
      EXPECT_TRUE(isParked(placed)) << "it comes under the finger when picked up";
      EXPECT_EQ(placed->getOpacity(), 255);
    } else {
      EXPECT_EQ(placed->getPosition(), b.pieceTargets[at(k)]);
      EXPECT_EQ(placed->getOpacity(), 0);
    }
    if (!row.targets.empty()) {
      EXPECT_EQ(b.pieceTargets[at(k)], row.targets[at(k - 1)]);
    }
    // Code 16 has fewer slots than pieces: five against twelve. The comparison therefore ends
    // after piece 5 there, and it is skipped altogether where the list is empty.
    if (k <= static_cast<int>(row.slots.size())) {
      EXPECT_EQ(tray->getPosition(), row.slots[at(k - 1)]);
    }
    // Code 16 fills its five slots with pieces 1 to 5 and holds back 6 to 12. Code 17 holds back
    // its centre, piece 3, until both sides are in. These start at opacity 0.
    const bool offeredLater = (row.code == 16 && k >= 6) || (row.code == 17 && k == 3);
    EXPECT_EQ(tray->getOpacity(), offeredLater ? 0 : 255);
  }
  // The entry after the last piece has to exist and be null, so the array needs room for index 13
  // with the twelve pieces of code 16.
  EXPECT_EQ(b.pieceSprites[at(row.pieces + 1)], nullptr);
}

// ValuesIn copies the rows, so the vector from puzzleRows() may go away afterwards. The text the
// rows point to lives on in the static list of formatted().
INSTANTIATE_TEST_SUITE_P(EveryCode, PuzzleSetUp, ::testing::ValuesIn(puzzleRows()),
                         [](const auto& tested) {
                           // gtest wants unique names made of letters, digits and underscores. The
                           // code alone is enough, since no code has two rows.
                           return "Code" + std::to_string(tested.param.code);
                         });

// What the rows say beyond frames, pieces and slots.
TEST_F(PopupTest, PuzzleRowsDetails) {
  {  // code 1: a black silhouette at opacity 150 at its fixed place
    // Each block opens its own scene and keeps its state reference inside its braces, so that no
    // block reads the state of a popup opened before it.
    const PuzzleState& b = openScene(1)->puzzle()->view();
    EXPECT_EQ(b.placedSprites[0]->getPosition(), Vec2(537.2f, 427));
    EXPECT_EQ(b.placedSprites[0]->getColor(), engine::Color3B::black());
    EXPECT_EQ(b.placedSprites[0]->getOpacity(), 150);
  }
  {  // code 2's base stands where its row puts it
    EXPECT_EQ(openScene(2)->puzzle()->view().placedSprites[0]->getPosition(),
              Vec2(515.32f, 443.26f));
  }
  {  // code 3: eleven slots in one row, piece 1 at x 205, piece 2 at x 635; codes 4 and 5 in one
     // row too
    for (auto [code, y] : {std::pair{3, 105.0f}, std::pair{4, 101.0f}, std::pair{5, 100.0f}}) {
      const PuzzleState& b = openScene(code)->puzzle()->view();
      std::vector<float> xs;
      for (int k = 1; k <= b.pieceCount; ++k) {
        EXPECT_FLOAT_EQ(b.pieceSprites[at(k)]->getPositionY(), y) << "code " << code;
        xs.push_back(b.pieceSprites[at(k)]->getPositionX());
      }
      // is_sorted accepts equal neighbours, so this fails only if the x values never step back
      // from one piece to the next. A tray laid out from left to right in piece order would give
      // away the order, and it is what this check rules out.
      EXPECT_FALSE(std::is_sorted(xs.begin(), xs.end()))
          << "code " << code << ": the slots are not in piece order";
      if (code == 3) {
        EXPECT_FLOAT_EQ(xs[0], 205);
        EXPECT_FLOAT_EQ(xs[1], 635);
      }
    }
  }
  {  // code 10: piece 5 stands turned by -90 degrees
    EXPECT_EQ(openScene(10)->puzzle()->view().placedSprites[5]->getRotation(), -90.0f);
  }
  {  // codes 12 and 17: a faint black silhouette; code 17's base at its fixed place
    for (int code : {12, 17}) {
      const PuzzleState& b = openScene(code)->puzzle()->view();
      EXPECT_EQ(b.placedSprites[0]->getColor(), engine::Color3B::black()) << code;
      EXPECT_EQ(b.placedSprites[0]->getOpacity(), 100) << code;
    }
    EXPECT_EQ(openScene(17)->puzzle()->view().placedSprites[0]->getPosition(), Vec2(529, 494));
  }
  {  // code 15's base
    EXPECT_EQ(openScene(15)->puzzle()->view().placedSprites[0]->getPosition(), Vec2(519, 487));
  }
  {  // code 17: placed slot 4 is the finished centre, hidden over the centre piece's place
    const PuzzleState& b = openScene(17)->puzzle()->view();
    ASSERT_NE(b.placedSprites[4], nullptr);
    EXPECT_EQ(b.placedSprites[4]->getFileName(), "17Puzzel3.png");
    EXPECT_EQ(b.placedSprites[4]->getPosition(), Vec2(510, 467));
    EXPECT_EQ(b.placedSprites[4]->getOpacity(), 0);
  }
}

// Later pictures draw above earlier ones: the order in which each code makes them.
TEST_F(PopupTest, PuzzlePicturesAreMadeInTheirRowsOrder) {
  // Gives a picture's place among the children of the puzzle layer, where a higher index is drawn
  // later and so on top. A node that is not in the layer gets the number of children, so it would
  // compare as topmost rather than fail by itself.
  auto drawIndex = [](const PuzzleState& b, const engine::Node* n) {
    const std::vector<engine::Node*> children = b.puzzelLayer->getChildren();
    return std::find(children.begin(), children.end(), n) - children.begin();
  };
  {  // code 6: the fixed tiles 4-7 first, below the base
    const PuzzleState& b = openScene(6)->puzzle()->view();
    // Fixed tiles use the placed slots after the last piece. Code 6 has 3 pieces, so its tiles
    // start at slot 4; by the same rule code 7 starts at 6, code 8 at 8 and code 16 at 13.
    for (int e = 4; e <= 7; ++e) {
      EXPECT_LT(drawIndex(b, b.placedSprites[at(e)]), drawIndex(b, b.placedSprites[0]));
      EXPECT_EQ(b.placedSprites[at(e)]->getFileName(), "6Puzzel" + std::to_string(e) + ".png");
    }
  }
  {  // code 7: the fixed tiles after the pieces, above them, in the row's order
    const PuzzleState& b = openScene(7)->puzzle()->view();
    const char* extras[] = {"7Puzzel10.png", "7Puzzel1.png", "7Puzzel3.png", "7Puzzel5.png",
                            "7Puzzel8.png"};
    for (int e = 0; e < 5; ++e) {
      // With five pieces the first free slot is 6. The file numbers do not follow the slots here:
      // slot 6 holds "7Puzzel10.png" and slot 7 holds "7Puzzel1.png".
      const engine::Sprite* extra = b.placedSprites[at(6 + e)];
      EXPECT_EQ(extra->getFileName(), extras[e]);
      for (int k = 1; k <= 5; ++k) {
        EXPECT_GT(drawIndex(b, extra), drawIndex(b, b.placedSprites[at(k)]));
        EXPECT_GT(drawIndex(b, extra), drawIndex(b, b.pieceSprites[at(k)]));
      }
    }
  }
  {  // code 8: placed pictures in the order of pieces 1, 2, 3, 4, 7, 6, 5; tiles 8-15 after all
    const PuzzleState& b = openScene(8)->puzzle()->view();
    const int order[] = {1, 2, 3, 4, 7, 6, 5};
    // Comparing neighbours is enough, because "drawn before" carries over along the chain: six
    // comparisons fix the order of the seven pictures.
    for (int i = 0; i + 1 < 7; ++i) {
      EXPECT_LT(drawIndex(b, b.placedSprites[at(order[i])]),
                drawIndex(b, b.placedSprites[at(order[i + 1])]));
    }
    for (int e = 8; e <= 15; ++e) {
      EXPECT_EQ(b.placedSprites[at(e)]->getFileName(), "8Puzzel" + std::to_string(e) + ".png");
      EXPECT_GT(drawIndex(b, b.placedSprites[at(e)]), drawIndex(b, b.pieceSprites[7]));
    }
  }
  {  // code 9: pieces 1-3 under the base, pieces 4 and 5 above it
    const PuzzleState& b = openScene(9)->puzzle()->view();
    for (int k = 1; k <= 5; ++k) {
      const bool under = k <= 3;
      // Comparing the result with a bool tests both directions in one line: for pieces 1 to 3 the
      // index must be lower than the base's, for 4 and 5 it must not be.
      EXPECT_EQ(drawIndex(b, b.placedSprites[at(k)]) < drawIndex(b, b.placedSprites[0]), under);
      // The tray pictures obey the same split, so pieces 1 to 3 also pass behind the base while
      // they are dragged.
      EXPECT_EQ(drawIndex(b, b.pieceSprites[at(k)]) < drawIndex(b, b.placedSprites[0]), under);
    }
  }
  {  // code 12: placed pictures in the order 6, 5, 2, 3, 4, 1
    const PuzzleState& b = openScene(12)->puzzle()->view();
    const int order[] = {6, 5, 2, 3, 4, 1};
    for (int i = 0; i + 1 < 6; ++i) {
      EXPECT_LT(drawIndex(b, b.placedSprites[at(order[i])]),
                drawIndex(b, b.placedSprites[at(order[i + 1])]));
    }
  }
  {  // code 16: tiles 13-15 after the pieces
    const PuzzleState& b = openScene(16)->puzzle()->view();
    for (int e = 13; e <= 15; ++e) {
      EXPECT_EQ(b.placedSprites[at(e)]->getFileName(), "16Puzzel" + std::to_string(e) + ".png");
      EXPECT_GT(drawIndex(b, b.placedSprites[at(e)]), drawIndex(b, b.pieceSprites[12]));
    }
  }
}

// --- Layout: every piece can be seen, grabbed and brought home, on 4:3 and on 16:9 ------------

struct ShapeCase {
  int code;
  engine::Size surface;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << "code " << c.code << " on " << c.surface.width << "x" << c.surface.height;
}

// Opens the same puzzles on a surface taken from the test parameter. The override works because
// gtest sets the parameter before the fixture is constructed.
class PuzzleOnShape : public PopupTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  engine::Size surface() const override { return GetParam().surface; }

  // The part of the popup's plane that the screen shows.
  static engine::Rect visibleArea() { return {-iDiffX, 0, 1024 + 2 * iDiffX, 768}; }

  // Two opposite corners are enough, since both rectangles are parallel to the axes and a
  // rectangle that holds both corners holds everything between them.
  static bool inside(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.containsPoint(inner.origin) &&
           outer.containsPoint({inner.getMaxX(), inner.getMaxY()});
  }

  // Points a child would put a finger on: the middle half of the picture.
  static std::vector<Vec2> grabPoints(const engine::Rect& box) {
    // Nine points on a 3 by 3 grid. A box at (100, 200) of 80 by 40 gives x 120, 140, 160 and y
    // 210, 220, 230, so a neighbour may overlap the outer quarter of a piece but not its middle.
    std::vector<Vec2> points;
    for (float fx : {0.25f, 0.5f, 0.75f})
      for (float fy : {0.25f, 0.5f, 0.75f})
        points.push_back({box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height});
    return points;
  }
};

std::vector<ShapeCase> everyCodeOnBothShapes() {
  std::vector<ShapeCase> cases;
  for (engine::Size shape : {engine::Size{1024, 768}, engine::Size{1920, 1080}}) {
    for (int code : picturePuzzleCodes()) cases.push_back({code, shape});
    // The wire puzzle is added by hand because picturePuzzleCodes() supplies the others. A code
    // present in both places would give two cases the same name, which gtest refuses.
    cases.push_back({50, shape});
  }
  return cases;
}

// The sizes are cast to int because to_string on a float writes a decimal point, and gtest does
// not accept one in a test name. Code 3 on the wide shape becomes "Code3_1920x1080".
std::string shapeCaseName(const ::testing::TestParamInfo<ShapeCase>& tested) {
  return "Code" + std::to_string(tested.param.code) + "_" +
         std::to_string(static_cast<int>(tested.param.surface.width)) + "x" +
         std::to_string(static_cast<int>(tested.param.surface.height));
}

// Works on the popup as it opens, without any touch: it compares rectangles and drawing order to
// show that a finger can reach the pieces and that the targets can be reached.
TEST_P(PuzzleOnShape, EveryPieceCanBeSeenGrabbedAndPlaced) {
  PopupView* popup = openScene(GetParam().code);
  ASSERT_NE(popup, nullptr);
  const PuzzleState& b = popup->puzzle()->view();
  const engine::Rect screen = visibleArea();
  const std::vector<engine::Node*> drawn = b.puzzelLayer->getChildren();
  auto drawIndex = [&](const engine::Node* n) {
    return std::find(drawn.begin(), drawn.end(), n) - drawn.begin();
  };

  if (b.code == 50) {
    for (int e = 1; e <= PuzzleState::kWireEnds; ++e) {
      // The rectangles are stored from index 0 while the end pictures are stored from 1, so end e
      // has wireRects[e - 1] and placedSprites[e].
      const engine::Rect area = b.wireRects[at(e - 1)];
      EXPECT_TRUE(inside(screen, area)) << "end " << e;
      EXPECT_TRUE(inside(screen, b.placedSprites[at(e)]->getBoundingBox())) << "end " << e;
      for (int other = 1; other <= PuzzleState::kWireEnds; ++other)
        if (other != e) {
          // The touch areas of two ends must not overlap, otherwise one touch could mean either of
          // them.
          EXPECT_FALSE(area.intersectsRect(b.wireRects[at(other - 1)]));
        }
    }
    return;
  }

  // Every tray piece where it is offered: its own slot, or (code 16) the slot it refills.
  struct Offer {
    int piece;
    engine::Rect box;
  };
  std::vector<Offer> offers;
  for (int k = 1; k <= b.pieceCount; ++k) {
    const engine::Sprite* tray = b.pieceSprites[at(k)];
    // The filter looks at parking and not at opacity, so a tray picture that is hidden only by
    // opacity 0 still counts as an offer and must keep its place clear.
    if (!isParked(tray)) offers.push_back({k, tray->getBoundingBox()});
  }
  // With no offers the loops below would have nothing to check and the test would pass without
  // testing anything.
  ASSERT_FALSE(offers.empty());

  for (const Offer& offer : offers) {
    SCOPED_TRACE("tray piece " + std::to_string(offer.piece));
    const engine::Sprite* tray = b.pieceSprites[at(offer.piece)];
    EXPECT_TRUE(inside(screen, offer.box)) << "the whole piece is on the screen";
    for (Vec2 p : grabPoints(offer.box)) {
      for (const Offer& other : offers) {
        if (other.piece != offer.piece) {
          // Because the tray pieces are touched by position, a point in the middle of one piece
          // must not lie in the box of another, whichever of the two is drawn on top.
          EXPECT_FALSE(other.box.containsPoint(p)) << "under tray piece " << other.piece;
        }
      }
      // Nothing drawn above the piece covers it, whatever may show later (placed pictures at
      // their targets, fixed tiles, the base).
      for (const engine::Node* above : drawn) {
        // Pictures drawn below the tray piece cannot cover it, and the piece does not count as
        // covering itself.
        if (drawIndex(above) <= drawIndex(tray) || above == tray) continue;
        engine::Rect box = above->getBoundingBox();
        for (int k = 1; k <= b.pieceCount; ++k) {
          // In codes 1 and 17 the placed pictures wait off the board, so their present box says
          // nothing about where they will cover the tray. The box is rebuilt around the target
          // instead: a picture of 100 by 60 with its target at (510, 467) gets x 460 to 560 and y
          // 437 to 497.
          if (above == b.placedSprites[at(k)] && isParked(above)) {
            const engine::Size size = above->getContentSize();
            const Vec2 t = b.pieceTargets[at(k)];
            box = {t.x - size.width / 2, t.y - size.height / 2, size.width, size.height};
          }
        }
        // Opacity is ignored on purpose of the rule above: a picture that is still invisible is
        // treated as if it were already showing.
        EXPECT_FALSE(box.containsPoint(p)) << "under " << above->pictureName();
      }
    }
  }

  for (int k = 1; k <= b.pieceCount; ++k) {
    SCOPED_TRACE("target " + std::to_string(k));
    const Vec2 target = b.pieceTargets[at(k)];
    // A held piece floats 100 above the finger, so the finger has to get 100 below the target to
    // bring the piece onto it. For the target (504.41, 305.78) in code 1 that is y 205.78.
    const Vec2 finger{target.x, target.y - 100};
    EXPECT_TRUE(screen.containsPoint(finger)) << "the finger can reach below the target";
    const engine::Size size = b.pieceSprites[at(k)]->getContentSize();
    EXPECT_TRUE(inside(
        screen, {target.x - size.width / 2, target.y - size.height / 2, size.width, size.height}))
        << "the piece over its target is on the screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PuzzleOnShape, ::testing::ValuesIn(everyCodeOnBothShapes()),
                         shapeCaseName);

// --- Solving by touches ---------------------------------------------------------------------

class PuzzleSolved : public PuzzleOnShape {};

// Solves the puzzle with real touches, then checks the end state and the moment the popup closes,
// just before the delay is over and just after it.
TEST_P(PuzzleSolved, ByTouchesClosesAfterItsDelay) {
  const int code = GetParam().code;
  PopupView* popup = openScene(code);
  ASSERT_NE(popup, nullptr);
  const PuzzleState& b = popup->puzzle()->view();

  if (code == 50) {
    EXPECT_EQ(hands().joinWiresByTouches(popup), 4);
    // The two steps lie on either side of the 1 s delay: nothing may be logged at 0.9 s, and it
    // must be there at 1.05 s.
    harness().advance(0.9);
    EXPECT_FALSE(logged("popup done 50")) << "closes 1 s after the fourth wire";
    harness().advance(0.15);
    EXPECT_TRUE(logged("popup done 50"));
    return;
  }

  const int placed = solveByTouches(popup);
  EXPECT_EQ(placed, b.pieceCount);
  EXPECT_EQ(b.piecesLeft, 0);
  // One burst sound for each piece. Code 1 adds one more for the finished picture, so its five
  // pieces give 6.
  EXPECT_EQ(count("Particle1.mp3"), code == 1 ? b.pieceCount + 1 : b.pieceCount);
  for (int k = 1; k <= b.pieceCount; ++k) {
    EXPECT_TRUE(isParked(b.pieceSprites[at(k)])) << "tray piece " << k << " has left the tray";
  }
  // Codes 1 and 17 end differently: once complete they hide the placed pieces and show a finished
  // picture instead, which their own tests below cover.
  if (code != 1 && code != 17) {
    for (int k = 1; k <= b.pieceCount; ++k) {
      EXPECT_EQ(b.placedSprites[at(k)]->getOpacity(), 255) << "piece " << k;
      EXPECT_EQ(b.placedSprites[at(k)]->getPosition(), b.pieceTargets[at(k)]);
    }
  }

  // 1.4 s is still inside the 1.5 s delay, and the next step brings the total to 1.55 s. Nothing
  // else may advance the clock between the last piece and this line beyond what solveByTouches
  // does itself.
  harness().advance(1.4);
  EXPECT_FALSE(logged("popup done " + std::to_string(code))) << "closes 1.5 s after the last";
  harness().advance(0.15);
  EXPECT_TRUE(logged("popup done " + std::to_string(code)));
  EXPECT_EQ(count("PopupExit.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, PuzzleSolved, ::testing::ValuesIn(everyCodeOnBothShapes()),
                         shapeCaseName);

// --- The rules, case by case -----------------------------------------------------------------

TEST_F(PopupTest, HintHandPointsFromTheFirstPieceToItsTargetUntilAPickUp) {
  PopupView* popup = openScene(13);
  const PuzzleState& b = popup->puzzle()->view();
  const Vec2 from = b.pieceSprites[1]->getPosition();
  const Vec2 to = b.pieceTargets[1];
  // 0.8 s at 60 frames a second is 48 frames. The tolerances below are given in this unit, so they
  // scale with the length of the path and allow for the hand being a frame or two off the exact
  // time.
  const float frame = from.distance(to) / 48;  // one frame of the 0.8 s move
  EXPECT_LT(popup->handIcon()->getPosition().distance(from), 2 * frame);
  harness().advance(0.4);
  EXPECT_LT(popup->handIcon()->getPosition().distance((from + to) * 0.5f), 2 * frame);
  harness().advance(0.4);
  // After 0.8 s the move starts over from the slot instead of running backwards, so the hand is
  // near its start again and not near the target.
  EXPECT_LT(popup->handIcon()->getPosition().distance(from), 3 * frame) << "and round again";

  harness().touchDown(popup, b.pieceSprites[3]->getPosition());
  EXPECT_FALSE(popup->handIcon()->isVisible());
  // Let go far from the target, so the piece is not placed, and the hint stays hidden all the
  // same.
  harness().touchUp(popup, {10, 10});
  EXPECT_FALSE(popup->handIcon()->isVisible()) << "not shown again";
}

// Follows the default way of dragging, where the tray picture moves and the placed picture acts as
// the ghost. The values go from 0 to 150 while held and to 255 once placed.
TEST_F(PopupTest, PickUpShowsTheGhostAndTheDraggedPieceFloatsAboveTheFinger) {
  PopupView* popup = openScene(6);
  const PuzzleState& b = popup->puzzle()->view();
  const Vec2 slot = b.pieceSprites[2]->getPosition();
  harness().touchDown(popup, slot);
  EXPECT_EQ(b.selectedPiece, 2);
  EXPECT_EQ(b.pickStart, slot);
  EXPECT_EQ(b.placedSprites[2]->getOpacity(), 150) << "the ghost shows where it goes";
  // Lifted from its resting order of 1, so that the held piece is drawn above the other pictures
  // in the layer.
  EXPECT_EQ(b.pieceSprites[2]->getLocalZOrder(), 10);
  EXPECT_EQ(count("pickup.mp3"), 1);

  harness().touchMove(popup, {200, 300});
  // The finger at (200, 300) puts the piece at (200, 400): same x, 100 higher, so the finger does
  // not cover it.
  EXPECT_EQ(b.pieceSprites[2]->getPosition(), Vec2(200, 400));
}

TEST_F(PopupTest, ATouchOutsideEveryPieceDoesNothing) {
  PopupView* popup = openScene(11);
  harness().touchDown(popup, {520, 700});
  EXPECT_EQ(popup->puzzle()->view().selectedPiece, 0);
  // Only a real pick-up ends the hint. A touch that hits nothing leaves it running and makes no
  // pickup sound.
  EXPECT_TRUE(popup->handIcon()->isVisible());
  harness().touchUp(popup, {520, 700});
  EXPECT_EQ(count("pickup.mp3"), 0);
}

TEST_F(PopupTest, APieceDroppedAwayFromItsTargetReturnsToItsSlot) {
  for (int code : {7, 1, 17}) {  // a tray piece, and the two codes that drag the placed picture
    SCOPED_TRACE("code " + std::to_string(code));
    PopupView* popup = openScene(code);
    const PuzzleState& b = popup->puzzle()->view();
    const Vec2 slot = b.pieceSprites[1]->getPosition();
    // The release point must lie away from the target of piece 1 in all three codes, since the
    // same drag is used for each of them.
    dragPiece(popup, slot, {900, 650});
    EXPECT_EQ(b.selectedPiece, 0);
    EXPECT_EQ(b.piecesLeft, b.pieceCount);
    EXPECT_EQ(b.pieceSprites[1]->getPosition(), slot);
    EXPECT_EQ(b.pieceSprites[1]->getOpacity(), 255);
    // Code 7 moved its tray picture, so that one has to get its order back and the ghost has to
    // go. Codes 1 and 17 moved the placed picture, so it has to be parked again instead, also back
    // at order 1.
    if (code == 7) {
      EXPECT_EQ(b.pieceSprites[1]->getLocalZOrder(), 1);
      EXPECT_EQ(b.placedSprites[1]->getOpacity(), 0) << "the ghost is gone";
    } else {
      EXPECT_TRUE(isParked(b.placedSprites[1]));
      EXPECT_EQ(b.placedSprites[1]->getLocalZOrder(), 1);
    }

    // And it can be taken again, and placed.
    dragPiece(popup, slot, b.pieceTargets[1]);
    // One piece fewer shows that the failed attempt left no state behind that would block a second
    // try.
    EXPECT_EQ(b.piecesLeft, b.pieceCount - 1);
  }
}

TEST_F(PopupTest, APieceFitsOnlyItsOwnTargetEvenWithTheSamePicture) {
  // (code, piece, piece with the same picture)
  for (auto [code, k, twin] : {std::tuple{3, 2, 1}, std::tuple{4, 3, 2}, std::tuple{5, 2, 1}}) {
    SCOPED_TRACE("code " + std::to_string(code));
    PopupView* popup = openScene(code);
    const PuzzleState& b = popup->puzzle()->view();
    // The case only means something if both pieces really show the same file, so a change of the
    // rows that breaks this stops the test here.
    ASSERT_EQ(b.pieceSprites[at(k)]->getFileName(), b.pieceSprites[at(twin)]->getFileName());
    const Vec2 slot = b.pieceSprites[at(k)]->getPosition();

    // Along the tray and up from below, so that it never passes over its own target.
    const Vec2 elsewhere = b.pieceTargets[at(twin)];
    // The points are finger or piece positions as dragPieceVia takes them: first sideways at 100
    // above the slot until x matches the twin's target, then straight up to it.
    dragPieceVia(popup, slot, {{elsewhere.x, slot.y + 100}, elsewhere});
    EXPECT_EQ(b.piecesLeft, b.pieceCount) << "not on its twin's target";
    EXPECT_EQ(b.placedSprites[at(twin)]->getOpacity(), 0);
    EXPECT_EQ(b.pieceSprites[at(k)]->getPosition(), slot);

    dragPiece(popup, slot, b.pieceTargets[at(k)]);
    EXPECT_EQ(b.piecesLeft, b.pieceCount - 1);
    EXPECT_EQ(b.placedSprites[at(k)]->getOpacity(), 255);
    // Placing the right piece must light up only its own picture. Its twin's target stays empty,
    // although the two would look the same there.
    EXPECT_EQ(b.placedSprites[at(twin)]->getOpacity(), 0);
    EXPECT_TRUE(isParked(b.pieceSprites[at(k)]));
  }
}

TEST_F(PopupTest, AWrongPieceOverAnotherTargetStaysLoose) {
  PopupView* popup = openScene(11);
  const PuzzleState& b = popup->puzzle()->view();
  const Vec2 slot = b.pieceSprites[5]->getPosition();
  // Pieces 5 and 6 have different pictures, unlike the twins above, and the outcome is the same:
  // nothing is counted, the piece goes home and no burst plays.
  dragPiece(popup, slot, b.pieceTargets[6]);
  EXPECT_EQ(b.piecesLeft, 7);
  EXPECT_EQ(b.placedSprites[6]->getOpacity(), 0);
  EXPECT_EQ(b.pieceSprites[5]->getPosition(), slot);
  EXPECT_EQ(count("Particle1.mp3"), 0);
}

TEST_F(PopupTest, APlacedPieceCannotBeTakenAgain) {
  PopupView* popup = openScene(2);
  const PuzzleState& b = popup->puzzle()->view();
  dragPiece(popup, b.pieceSprites[4]->getPosition(), b.pieceTargets[4]);
  ASSERT_EQ(b.piecesLeft, 4);
  harness().touchDown(popup, b.pieceTargets[4]);
  // Once placed, the piece no longer reacts even to a touch right on its picture, so it cannot be
  // picked up and counted a second time.
  EXPECT_EQ(b.selectedPiece, 0);
  harness().touchUp(popup, b.pieceTargets[4]);
  EXPECT_EQ(b.placedSprites[4]->getOpacity(), 255);
}

// Empties one slot again and again and checks that the next waiting piece, in number order, lands
// in exactly that slot.
TEST_F(PopupTest, Code16RefillsTheEmptiedSlotUntilAllTwelveWereOffered) {
  PopupView* popup = openScene(16);
  const PuzzleState& b = popup->puzzle()->view();
  const Vec2 slot3 = b.pieceSprites[3]->getPosition();
  dragPiece(popup, slot3, b.pieceTargets[3]);
  EXPECT_EQ(b.pieceSprites[6]->getPosition(), slot3);
  EXPECT_EQ(b.pieceSprites[6]->getOpacity(), 255);
  // One placed piece brings in one new piece. Piece 7 has to wait for the next gap.
  EXPECT_EQ(b.pieceSprites[7]->getOpacity(), 0);

  // Slot 3 keeps refilling: 6, then 7, ... until 12.
  for (int next = 7; next <= 12; ++next) {
    // The piece now in slot 3 is next - 1, so its own target is the one to use. The first round
    // places 6 and expects 7; the last places 11 and expects 12.
    dragPiece(popup, slot3, b.pieceTargets[at(next - 1)]);
    EXPECT_EQ(b.pieceSprites[at(next)]->getPosition(), slot3) << next;
  }
  dragPiece(popup, slot3, b.pieceTargets[12]);
  // Placed so far are piece 3 and pieces 6 to 12, eight in total, which leaves 12 - 8 = 4.
  EXPECT_EQ(b.piecesLeft, 4);
  EXPECT_EQ(piecesOnOffer(popup), (std::vector<int>{1, 2, 4, 5}));

  // Once every piece was offered, an emptied slot stays empty.
  const Vec2 slot1 = b.pieceSprites[1]->getPosition();
  dragPiece(popup, slot1, b.pieceTargets[1]);
  EXPECT_EQ(piecesOnOffer(popup), (std::vector<int>{2, 4, 5}));
  // Checks the tray pictures of placed pieces too, so none of them may have been left behind at
  // the emptied slot.
  for (int k = 1; k <= 12; ++k) EXPECT_NE(b.pieceSprites[at(k)]->getPosition(), slot1);
}

TEST_F(PopupTest, Code17OffersItsCentreOnceBothSidesAreIn) {
  PopupView* popup = openScene(17);
  const PuzzleState& b = popup->puzzle()->view();
  const Vec2 centreSlot = b.pieceSprites[3]->getPosition();
  harness().touchDown(popup, centreSlot);
  // The centre already has its slot position, but it is still at opacity 0 and must not be picked
  // up by a touch there.
  EXPECT_EQ(b.selectedPiece, 0) << "the centre is not in the tray yet";
  harness().touchUp(popup, centreSlot);

  // Codes 1 and 17 drag the placed picture itself.
  harness().touchDown(popup, b.pieceSprites[1]->getPosition());
  // The tray picture only hides and keeps its position, which is why the next drag can still start
  // from pieceSprites[1]->getPosition().
  EXPECT_EQ(b.pieceSprites[1]->getOpacity(), 0);
  EXPECT_EQ(b.placedSprites[1]->getLocalZOrder(), 10);
  harness().touchUp(popup, {900, 650});

  dragPiece(popup, b.pieceSprites[1]->getPosition(), b.pieceTargets[1]);
  // A seated side stands at 254, not at the 255 it has while parked, so code that looks for full
  // opacity would miss it.
  EXPECT_EQ(b.placedSprites[1]->getOpacity(), 254);
  EXPECT_EQ(b.placedSprites[1]->getPosition(), b.pieceTargets[1]);
  EXPECT_EQ(b.pieceSprites[3]->getOpacity(), 0);
  // One side is not enough: the centre stays hidden and the silhouette black until the second side
  // is in.
  EXPECT_EQ(b.placedSprites[0]->getColor(), engine::Color3B::black());

  dragPiece(popup, b.pieceSprites[2]->getPosition(), b.pieceTargets[2]);
  EXPECT_EQ(b.pieceSprites[3]->getOpacity(), 255) << "the centre joins the tray";
  EXPECT_EQ(b.placedSprites[0]->getColor(), engine::Color3B::white());
  EXPECT_EQ(b.placedSprites[0]->getOpacity(), 255) << "the silhouette shows its colours";
  // The coloured base now shows the sides, so their separate pictures are switched off to avoid
  // drawing them twice.
  EXPECT_EQ(b.placedSprites[1]->getOpacity(), 0);
  EXPECT_EQ(b.placedSprites[2]->getOpacity(), 0);

  harness().touchDown(popup, centreSlot);
  // The centre is dragged as placedSprites[3], so that picture cannot also mark the target. Slot
  // 4, standing at the centre's place, does it instead.
  EXPECT_EQ(b.placedSprites[4]->getOpacity(), 150) << "the finished centre shows as a ghost";
  harness().touchUp(popup, {900, 650});
  EXPECT_EQ(b.placedSprites[4]->getOpacity(), 0);

  dragPiece(popup, centreSlot, b.pieceTargets[3]);
  EXPECT_EQ(b.piecesLeft, 0);
  // On placing, the dragged picture gives way to the finished one: slot 3 goes to 0 and slot 4
  // from ghost to 255.
  EXPECT_EQ(b.placedSprites[3]->getOpacity(), 0);
  EXPECT_EQ(b.placedSprites[4]->getOpacity(), 255);
}

TEST_F(PopupTest, Code1ShowsTheFinishedPictureInColourWithASecondBurst) {
  PopupView* popup = openScene(1);
  const PuzzleState& b = popup->puzzle()->view();
  for (int k = 1; k <= 4; ++k)
    dragPiece(popup, b.pieceSprites[at(k)]->getPosition(), b.pieceTargets[at(k)]);
  // After four of five pieces the picture is still a silhouette, so the change below is caused by
  // the fifth piece alone.
  EXPECT_EQ(b.placedSprites[0]->getColor(), engine::Color3B::black());
  EXPECT_EQ(count("Particle1.mp3"), 4);
  // Counts the burst particles that hang on the popup at this moment, told apart from its other
  // children by their file name.
  auto bursts = [&] {
    int n = 0;
    for (engine::Node* child : popup->getChildren())
      if (child->pictureName() == "Tool_Completion.plist") ++n;
    return n;
  };
  // Earlier bursts may still be among the children, so the test compares with this count instead
  // of expecting a fixed number.
  const int before = bursts();

  dragPiece(popup, b.pieceSprites[5]->getPosition(), b.pieceTargets[5]);
  // Four sounds from the first four pieces plus two from the last one make 6.
  EXPECT_EQ(count("Particle1.mp3"), 6) << "one at the piece, one at the picture";
  EXPECT_EQ(bursts(), before + 2);
  EXPECT_EQ(b.placedSprites[0]->getColor(), engine::Color3B::white());
  EXPECT_EQ(b.placedSprites[0]->getOpacity(), 255);
  // The finished picture takes over, so the five separate pieces are hidden rather than left on
  // top of it.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(b.placedSprites[at(k)]->getOpacity(), 0) << k;
}

// A cancel has to clean up like a drop on an empty spot: no piece held, tray picture back in its
// slot, ghost gone.
TEST_F(PopupTest, ACancelledTouchPutsTheHeldPieceBack) {
  PopupView* popup = openScene(9);
  const PuzzleState& b = popup->puzzle()->view();
  const Vec2 slot = b.pieceSprites[4]->getPosition();
  harness().touchDown(popup, slot);
  harness().touchMove(popup, {600, 300});
  harness().touchCancel();
  EXPECT_EQ(b.selectedPiece, 0);
  EXPECT_EQ(b.pieceSprites[4]->getPosition(), slot);
  EXPECT_EQ(b.placedSprites[4]->getOpacity(), 0);
}

// --- The wire puzzle ------------------------------------------------------------------------

class WirePuzzle : public PopupTest {
 protected:
  // The base SetUp has to run first, because openScene uses what it prepares.
  void SetUp() override {
    PopupTest::SetUp();
    popup = openScene(50);
  }
  // Middle of the touch area of an end, not of its picture. End 1 has the rectangle (330, 575,
  // 150, 60), so it gives (405, 605); end 8 gives (625, 280).
  Vec2 end(int e) const {
    const engine::Rect r = popup->puzzle()->view().wireRects[at(e - 1)];
    return {r.getMidX(), r.getMidY()};
  }
  // Works out from the recorded events how many crackle loops are still on: starts of
  // "electricity.mp3" minus stops. Stop events are counted whatever they belong to, so the result
  // is held at 0: one play and three stops give 0, not -2.
  int loopsRunning() {
    int plays = 0, stops = 0;
    for (const auto& ev : recording().events()) {
      if (ev.kind == "effect" && ev.what == "play" && ev.file == "electricity.mp3") ++plays;
    }
    for (const auto& ev : recording().events())
      if (ev.kind == "effect" && ev.what == "stop") ++stops;
    return plays - std::min(plays, stops);
  }
  PopupView* popup = nullptr;
};

// In this puzzle placedSprites 1 to 8 are the loose ends and pieceSprites 1 to 4 the joined wires,
// which stay at opacity 0 until their pair is connected.
TEST_F(WirePuzzle, SetsUpEightEndsFourHiddenWiresAndAStoppedSpark) {
  const PuzzleState& b = popup->puzzle()->view();
  for (int e = 1; e <= 8; ++e) {
    EXPECT_EQ(b.placedSprites[at(e)]->getFileName(), "50Wire" + std::to_string(e) + ".png");
    EXPECT_EQ(b.placedSprites[at(e)]->getOpacity(), 255);
  }
  const Vec2 wires[] = {{514, 567}, {513, 594}, {514, 384}, {514, 435}};
  for (int w = 1; w <= 4; ++w) {
    // The wire files are numbered from 11, so wire 1 is "50Wire11.png" and wire 4 is
    // "50Wire14.png".
    EXPECT_EQ(b.pieceSprites[at(w)]->getFileName(), "50Wire" + std::to_string(10 + w) + ".png");
    EXPECT_EQ(b.pieceSprites[at(w)]->getPosition(), wires[w - 1]);
    EXPECT_EQ(b.pieceSprites[at(w)]->getOpacity(), 0);
  }
  EXPECT_EQ(b.placedSprites[1]->getPosition(), Vec2(310, 631));
  EXPECT_EQ(b.placedSprites[8]->getPosition(), Vec2(718, 311));
  EXPECT_EQ(b.wireRects[0], engine::Rect(330, 575, 150, 60));
  EXPECT_EQ(b.wireRects[7], engine::Rect(550, 250, 150, 60));
  ASSERT_NE(popup->puzzle()->view().effectParticle, nullptr);
  EXPECT_EQ(popup->puzzle()->view().effectParticle, b.effectParticle);
  EXPECT_EQ(popup->puzzle()->view().effectParticle->getParent(), popup);
  EXPECT_EQ(popup->puzzle()->view().effectParticle->pictureName(), "electricity_particle.plist");
  // The particle system exists from the start and is only switched on and off by touches, so it
  // must not be running yet.
  EXPECT_FALSE(popup->puzzle()->view().effectParticle->isActive());

  // The hint runs from end 1 to end 7 and back.
  const float frame = end(1).distance(end(7)) / 48;
  EXPECT_LT(popup->handIcon()->getPosition().distance(end(1)), 2 * frame);
  harness().advance(0.8);
  EXPECT_LT(popup->handIcon()->getPosition().distance(end(7)), 2 * frame);
  harness().advance(0.8);
  EXPECT_LT(popup->handIcon()->getPosition().distance(end(1)), 2 * frame);
}

TEST_F(WirePuzzle, AHeldEndSparksInItsPairsColourAndFollowsTheFinger) {
  const PuzzleState& b = popup->puzzle()->view();
  harness().touchDown(popup, end(2));
  EXPECT_EQ(b.selectedPiece, 2);
  // The pairs are 1 with 7, 2 with 5, 3 with 8 and 4 with 6. partnerWire holds the other end of
  // the pair while one end is held.
  EXPECT_EQ(b.partnerWire, 5);
  EXPECT_TRUE(popup->puzzle()->view().effectParticle->isActive());
  EXPECT_TRUE(popup->puzzle()->view().effectParticle->isVisible());
  // Start and end colour are the same, so the sparks keep the colour of their pair for their whole
  // life.
  EXPECT_EQ(popup->puzzle()->view().effectParticle->getStartColor(),
            (engine::Color4F{1, 0.38f, 0.211f, 1}));
  EXPECT_EQ(popup->puzzle()->view().effectParticle->getEndColor(),
            (engine::Color4F{1, 0.38f, 0.211f, 1}));
  EXPECT_FALSE(popup->handIcon()->isVisible());
  EXPECT_EQ(loopsRunning(), 1);
  harness().touchMove(popup, {500, 500});
  // The spark sits exactly at the finger, without the 100 offset of a dragged picture piece.
  EXPECT_EQ(popup->puzzle()->view().effectParticle->getPosition(), Vec2(500, 500));

  // The partner of the other side: 8 for 3.
  harness().touchUp(popup, {500, 500});
  harness().touchDown(popup, end(8));
  EXPECT_EQ(b.partnerWire, 3);
  EXPECT_EQ(popup->puzzle()->view().effectParticle->getStartColor(),
            (engine::Color4F{0, 0.6f, 0.94f, 1}));
}

TEST_F(WirePuzzle, ReleasingAwayFromThePartnerDropsTheSpark) {
  const PuzzleState& b = popup->puzzle()->view();
  harness().touchDown(popup, end(1));
  harness().touchMove(popup, end(6));  // an end, but not the partner
  // Checked before the release, so passing over a wrong end must already leave the wire hidden and
  // that end showing.
  EXPECT_EQ(b.pieceSprites[1]->getOpacity(), 0);
  EXPECT_EQ(b.placedSprites[6]->getOpacity(), 255);
  harness().touchUp(popup, end(6));
  EXPECT_EQ(b.selectedPiece, 0);
  // Both numbers go back to 0, so the next touch starts without a leftover partner.
  EXPECT_EQ(b.partnerWire, 0);
  EXPECT_FALSE(popup->puzzle()->view().effectParticle->isActive());
  EXPECT_FALSE(popup->puzzle()->view().effectParticle->isVisible());
  EXPECT_EQ(loopsRunning(), 0) << "the crackle stops with the touch";
  EXPECT_EQ(b.placedSprites[1]->getOpacity(), 255);
}

TEST_F(WirePuzzle, JoiningShowsTheWireAndATouchOnAJoinedEndDoesNothing) {
  const PuzzleState& b = popup->puzzle()->view();
  harness().drag(popup, end(4), end(6), 6);
  // A wire has the number of its end from 1 to 4, so joining 4 with 6 shows wire 4. The two loose
  // ends disappear at the same time, because the wire picture replaces them.
  EXPECT_EQ(b.pieceSprites[4]->getOpacity(), 255);
  EXPECT_EQ(b.placedSprites[4]->getOpacity(), 0);
  EXPECT_EQ(b.placedSprites[6]->getOpacity(), 0);
  EXPECT_EQ(count("Particle1.mp3"), 1);
  EXPECT_FALSE(popup->puzzle()->view().effectParticle->isVisible());
  EXPECT_EQ(loopsRunning(), 0);

  // Kept as a starting value, since the drag above has already made a pickup sound. The touch on a
  // joined end must not add another.
  const int pickups = count("pickup.mp3");
  harness().touchDown(popup, end(6));
  EXPECT_EQ(b.selectedPiece, 0);
  harness().touchMove(popup, end(4));
  harness().touchUp(popup, end(4));
  EXPECT_EQ(count("pickup.mp3"), pickups);
  // Going from 6 back to 4 must not join the pair a second time, which would count one wire twice.
  EXPECT_EQ(count("Particle1.mp3"), 1);

  // Three pairs are not enough to close.
  harness().drag(popup, end(1), end(7), 6);
  harness().drag(popup, end(2), end(5), 6);
  // Three times the 1 s closing delay, so a popup that closed after the third pair would certainly
  // show up in the log. Only 3 with 8 is still open.
  harness().advance(3);
  EXPECT_FALSE(logged("popup done 50"));
}

TEST_F(WirePuzzle, ACancelledTouchStopsTheSpark) {
  harness().touchDown(popup, end(3));
  harness().touchMove(popup, {520, 420});
  // The touch is cancelled between two ends, so the spark and its looping sound have to be stopped
  // without any release event.
  harness().touchCancel();
  EXPECT_EQ(popup->puzzle()->view().selectedPiece, 0);
  EXPECT_FALSE(popup->puzzle()->view().effectParticle->isActive());
  EXPECT_EQ(loopsRunning(), 0);
}

}  // namespace
