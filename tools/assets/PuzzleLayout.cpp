#include "tools/assets/PuzzleLayout.h"

namespace assets {
namespace {

using P = PieceLayout;
using E = ExtraLayout;
using S = PuzzleStyle;

// Bookshelf slots: six books on the top board, five on the bottom one.
constexpr double kTop = 65, kBottom = -95;

}  // namespace

const std::vector<PuzzleLayout>& puzzleLayouts() {
  static const std::vector<PuzzleLayout> table = {
      {1, "1Puzzel0.png", S::Silhouette,
       {{"1Puzzel1.png", "1PuzzelPanel1.png", -1.97, 71.25},
        {"1Puzzel2.png", "1PuzzelPanel2.png", -32.79, -121.22},
        {"1Puzzel3.png", "1PuzzelPanel3.png", 98.53, -100.36},
        {"1Puzzel4.png", "1PuzzelPanel4.png", -91.57, -92.78},
        {"1Puzzel5.png", "1PuzzelPanel5.png", -0.07, -88.51}},
       {}},
      {2, "2Puzzel0.png", S::Picture,
       {{"2Puzzel1.png", "2PuzzelPanel1.png", -32.71, 145.54},
        {"2Puzzel2.png", "2PuzzelPanel2.png", 10.9, 141.27},
        {"2Puzzel3.png", "2PuzzelPanel3.png", 23.23, 55.94},
        {"2Puzzel4.png", "2PuzzelPanel4.png", -56.42, 79.17},
        {"2Puzzel5.png", "2PuzzelPanel5.png", -19.91, 68.74}},
       {}},
      {3, "3PuzzelPanel0.png", S::Bookshelf,
       {{"3PuzzelPanel1.png", "3PuzzelPanel1.png", -175, kTop},
        {"3PuzzelPanel1.png", "3PuzzelPanel1.png", -105, kTop},
        {"3PuzzelPanel2.png", "3PuzzelPanel2.png", -35, kTop},
        {"3PuzzelPanel3.png", "3PuzzelPanel3.png", 35, kTop},
        {"3PuzzelPanel4.png", "3PuzzelPanel4.png", 105, kTop},
        {"3PuzzelPanel5.png", "3PuzzelPanel5.png", 175, kTop},
        {"3PuzzelPanel6.png", "3PuzzelPanel6.png", -140, kBottom},
        {"3PuzzelPanel7.png", "3PuzzelPanel7.png", -70, kBottom},
        {"3PuzzelPanel8.png", "3PuzzelPanel8.png", 0, kBottom},
        {"3PuzzelPanel9.png", "3PuzzelPanel9.png", 70, kBottom},
        {"3PuzzelPanel10.png", "3PuzzelPanel10.png", 140, kBottom}},
       {}},
      {4, "3PuzzelPanel0.png", S::Bookshelf,
       {{"4PuzzelPanel1.png", "4PuzzelPanel1.png", -140, kTop},
        {"4PuzzelPanel2.png", "4PuzzelPanel2.png", -70, kTop},
        {"4PuzzelPanel2.png", "4PuzzelPanel2.png", 0, kTop},
        {"4PuzzelPanel3.png", "4PuzzelPanel3.png", 70, kTop},
        {"4PuzzelPanel4.png", "4PuzzelPanel4.png", 140, kTop}},
       {}},
      {5, "3PuzzelPanel0.png", S::Bookshelf,
       {{"5PuzzelPanel1.png", "5PuzzelPanel1.png", -140, kBottom},
        {"5PuzzelPanel1.png", "5PuzzelPanel1.png", -70, kBottom},
        {"4PuzzelPanel1.png", "4PuzzelPanel1.png", 0, kBottom},
        {"4PuzzelPanel3.png", "4PuzzelPanel3.png", 70, kBottom},
        {"4PuzzelPanel4.png", "4PuzzelPanel4.png", 140, kBottom}},
       {}},
      {6, "6Puzzel0.png", S::Picture,
       {{"6Puzzel1.png", "6PuzzelPanel1.png", -55, 60},
        {"6Puzzel2.png", "6PuzzelPanel2.png", 0, -60},
        {"6Puzzel3.png", "6PuzzelPanel3.png", 165, 60}},
       {{"6Puzzel4.png", -165, 60}, {"6Puzzel5.png", 55, 60}, {"6Puzzel6.png", -110, -60},
        {"6Puzzel7.png", 110, -60}}},
      // code 7: ten tiles in two rows, numbered left to right; five are pieces, five fixed
      {7, "7Puzzel0.png", S::Picture,
       {{"7Puzzel2.png", "7PuzzelPanel1.png", -95, 52},
        {"7Puzzel4.png", "7PuzzelPanel2.png", 95, 52},
        {"7Puzzel6.png", "7PuzzelPanel3.png", -190, -52},
        {"7Puzzel7.png", "7PuzzelPanel4.png", -95, -52},
        {"7Puzzel9.png", "7PuzzelPanel5.png", 95, -52}},
       {{"7Puzzel1.png", -190, 52}, {"7Puzzel3.png", 0, 52}, {"7Puzzel5.png", 190, 52},
        {"7Puzzel8.png", 0, -52}, {"7Puzzel10.png", 190, -52}}},
      // code 8: fifteen tiles in three rows of five; pieces 5, 6, 7 are tiles 6, 7, 5
      {8, "8Puzzel0.png", S::Picture,
       {{"8Puzzel1.png", "8PuzzelPanel1.png", -170, 88},
        {"8Puzzel2.png", "8PuzzelPanel2.png", -85, 88},
        {"8Puzzel3.png", "8PuzzelPanel3.png", 0, 88},
        {"8Puzzel4.png", "8PuzzelPanel4.png", 85, 88},
        {"8Puzzel6.png", "8PuzzelPanel6.png", -170, 0},
        {"8Puzzel7.png", "8PuzzelPanel7.png", -85, 0},
        {"8Puzzel5.png", "8PuzzelPanel5.png", 170, 88}},
       {{"8Puzzel8.png", 0, 0}, {"8Puzzel9.png", 85, 0}, {"8Puzzel10.png", 170, 0},
        {"8Puzzel11.png", -170, -88}, {"8Puzzel12.png", -85, -88}, {"8Puzzel13.png", 0, -88},
        {"8Puzzel14.png", 85, -88}, {"8Puzzel15.png", 170, -88}}},
      {9, "9Puzzel0.png", S::Picture,
       {{"9Puzzel1.png", "9PuzzelPanel1.png", -140, 60},
        {"9Puzzel2.png", "9PuzzelPanel2.png", 0, 60},
        {"9Puzzel3.png", "9PuzzelPanel3.png", 140, 60},
        {"9Puzzel4.png", "9PuzzelPanel4.png", -70, -70},
        {"9Puzzel5.png", "9PuzzelPanel5.png", 70, -70}},
       {}},
      {10, "10Puzzel0.png", S::Picture,
       {{"10Puzzel1.png", "10PuzzelPanel1.png", -150, 60},
        {"10Puzzel2.png", "10PuzzelPanel2.png", -50, 60},
        {"10Puzzel3.png", "10PuzzelPanel3.png", 50, 60},
        {"10Puzzel4.png", "10PuzzelPanel4.png", 150, 60},
        {"10Puzzel5.png", "10PuzzelPanel5.png", 0, -70, -90}},
       {}},
      {11, "11Puzzel0.png", S::Picture,
       {{"11Puzzel1.png", "11PuzzelPanel1.png", -165, 65},
        {"11Puzzel2.png", "11PuzzelPanel2.png", -55, 65},
        {"11Puzzel3.png", "11PuzzelPanel3.png", 55, 65},
        {"11Puzzel4.png", "11PuzzelPanel4.png", 165, 65},
        {"11Puzzel5.png", "11PuzzelPanel5.png", -110, -65},
        {"11Puzzel6.png", "11PuzzelPanel6.png", 0, -65},
        {"11Puzzel7.png", "11PuzzelPanel7.png", 110, -65}},
       {}},
      {12, "12Puzzel0.png", S::Silhouette,
       {{"12Puzzel1.png", "12PuzzelPanel1.png", -110, 60},
        {"12Puzzel2.png", "12PuzzelPanel2.png", 0, 60},
        {"12Puzzel3.png", "12PuzzelPanel3.png", 110, 60},
        {"12Puzzel4.png", "12PuzzelPanel4.png", -110, -60},
        {"12Puzzel5.png", "12PuzzelPanel5.png", 0, -60},
        {"12Puzzel6.png", "12PuzzelPanel6.png", 110, -60}},
       {}},
      {13, "13Puzzel0.png", S::Picture,
       {{"13Puzzel1.png", "13PuzzelPanel1.png", -165, 55},
        {"13Puzzel2.png", "13PuzzelPanel2.png", -55, 55},
        {"13Puzzel3.png", "13PuzzelPanel3.png", 55, 55},
        {"13Puzzel4.png", "13PuzzelPanel4.png", 165, 55},
        {"13Puzzel5.png", "13PuzzelPanel5.png", 0, -75}},
       {}},
      // code 15: base at (519, 487), pieces at (399, 471), (405, 353), (510, 450), (433, 579),
      // (345, 506)
      {15, "15Puzzel0.png", S::Picture,
       {{"15Puzzel1.png", "15Puzzel1.png", -120, -16},
        {"15Puzzel2.png", "15Puzzel2.png", -114, -134},
        {"15Puzzel3.png", "15Puzzel3.png", -9, -37},
        {"15Puzzel4.png", "15Puzzel4.png", -86, 92},
        {"15Puzzel5.png", "15Puzzel5.png", -174, 19}},
       {}},
      // code 16: fifteen tiles in three rows of five; twelve pieces, the last three fixed
      {16, "16Puzzel0.png", S::Picture,
       {{"16Puzzel1.png", "16Puzzel1.png", -210, 108},
        {"16Puzzel2.png", "16Puzzel2.png", -105, 108},
        {"16Puzzel3.png", "16Puzzel3.png", 0, 108},
        {"16Puzzel4.png", "16Puzzel4.png", 105, 108},
        {"16Puzzel5.png", "16Puzzel5.png", 210, 108},
        {"16Puzzel6.png", "16Puzzel6.png", -210, 0},
        {"16Puzzel7.png", "16Puzzel7.png", -105, 0},
        {"16Puzzel8.png", "16Puzzel8.png", 0, 0},
        {"16Puzzel9.png", "16Puzzel9.png", 105, 0},
        {"16Puzzel10.png", "16Puzzel10.png", 210, 0},
        {"16Puzzel11.png", "16Puzzel11.png", -210, -108},
        {"16Puzzel12.png", "16Puzzel12.png", -105, -108}},
       {{"16Puzzel13.png", 0, -108}, {"16Puzzel14.png", 105, -108}, {"16Puzzel15.png", 210, -108}}},
      // code 17: base at (529, 494); pieces at (388, 494), (727, 494) and the centre (510, 467)
      {17, "17Puzzel0.png", S::Silhouette,
       {{"17Puzzel1.png", "17PuzzelPanel1.png", -141, 0},
        {"17Puzzel2.png", "17PuzzelPanel2.png", 198, 0},
        {"17Puzzel4.png", "17PuzzelPanel3.png", -19, -27}},
       {{"17Puzzel3.png", -19, -27}}},
  };
  return table;
}

PuzzlePart findPuzzlePart(std::string_view name) {
  PuzzlePart part;
  for (const PuzzleLayout& puzzle : puzzleLayouts()) {
    for (const PieceLayout& piece : puzzle.pieces) {
      if (piece.placed == name) return {&puzzle, &piece, nullptr, false};
      if (piece.tray == name && !part.piece) part = {&puzzle, &piece, nullptr, true};
    }
    for (const ExtraLayout& extra : puzzle.extras) {
      if (extra.name == name) return {&puzzle, nullptr, &extra, false};
    }
    if (puzzle.base == name && !part.puzzle) part.puzzle = &puzzle;
  }
  return part;
}

}  // namespace assets
