#include "game/popup/CheckPoints.h"

#include <array>

namespace {

using engine::Vec2;

// One small spot over "71Pcrack1.png" at (528, 523); codes 73 and 75 repeat it over their side
// cracks.
constexpr std::array<Vec2, 12> kSpot = {{{509, 479},
                                         {515, 489},
                                         {518, 498},
                                         {524, 506},
                                         {535, 517},
                                         {540, 523},
                                         {534, 535},
                                         {547, 539},
                                         {503, 498},
                                         {502, 510},
                                         {503, 523},
                                         {505, 532}}};

// The centre spot, then the spot `d` to the right, then the spot `d` to the left.
constexpr std::array<Vec2, 36> threeSpots(float d) {
  std::array<Vec2, 36> points{};
  for (std::size_t i = 0; i < kSpot.size(); ++i) {
    points[i] = kSpot[i];
    points[i + 12] = {kSpot[i].x + d, kSpot[i].y};
    points[i + 24] = {kSpot[i].x - d, kSpot[i].y};
  }
  return points;
}

// Code 51: a row along each crack, the long one first.
constexpr Vec2 k51[] = {{438, 453}, {471, 430}, {511, 403}, {553, 385}, {596, 367}, {643, 349},
                        {692, 331}, {558, 450}, {593, 434}, {628, 417}, {662, 401}, {697, 384}};

// Codes 52 and 53: one crack at (500, 432), traced outwards from its middle.
constexpr Vec2 k52[] = {
    {476, 448}, {492, 471}, {514, 462}, {536, 447}, {558, 430}, {580, 412}, {601, 396}, {590, 372},
    {566, 357}, {540, 365}, {515, 380}, {490, 392}, {465, 404}, {440, 412}, {417, 420}, {396, 432},
    {402, 456}, {420, 474}, {444, 490}, {470, 506}, {496, 500}, {522, 492}, {548, 484}, {574, 470},
    {596, 452}, {584, 430}, {556, 410}, {528, 415}, {500, 425}, {472, 432}, {446, 452}, {461, 486}};

// Code 54: one wavy line through its three cracks at x 328, 508 and 688.
constexpr Vec2 k54[] = {{283, 345}, {311, 332}, {340, 313}, {372, 300}, {405, 290},
                        {440, 296}, {475, 310}, {508, 325}, {540, 318}, {573, 305},
                        {606, 292}, {640, 283}, {690, 290}, {737, 284}};

// Code 55: a start on the left crack, then four rows across both cracks (x 355 and 657).
constexpr Vec2 k55[] = {
    {305, 396}, {332, 421}, {357, 406}, {215, 302}, {264, 302}, {312, 302}, {360, 302}, {409, 302},
    {458, 302}, {498, 302}, {554, 302}, {603, 302}, {652, 302}, {700, 302}, {748, 302}, {797, 302},
    {797, 360}, {748, 360}, {700, 360}, {652, 360}, {603, 360}, {554, 360}, {498, 360}, {458, 360},
    {409, 360}, {360, 360}, {312, 360}, {264, 360}, {215, 360}, {215, 418}, {264, 418}, {312, 418},
    {360, 418}, {409, 418}, {458, 418}, {498, 418}, {554, 418}, {603, 418}, {652, 418}, {700, 418},
    {748, 418}, {797, 418}, {797, 476}, {748, 476}, {700, 476}, {652, 476}, {603, 476}, {554, 476},
    {498, 476}, {458, 476}, {409, 476}, {360, 476}, {312, 476}, {264, 476}, {215, 476}, {671, 423}};

constexpr auto k73 = threeSpots(180);
constexpr auto k75 = threeSpots(160);

// Code 76: the dust on the television screen at (537, 426), row by row from the top.
constexpr Vec2 k76[] = {{387, 520}, {381, 475}, {451, 517}, {520, 505}, {590, 500}, {660, 505},
                        {719, 480}, {660, 455}, {590, 450}, {520, 455}, {450, 455}, {356, 430},
                        {420, 410}, {490, 405}, {560, 400}, {630, 405}, {700, 410}, {690, 365},
                        {620, 360}, {550, 355}, {480, 360}, {410, 365}, {370, 340}, {440, 332},
                        {520, 335}, {600, 340}, {718, 338}};

// Code 77: the stain at (490, 514), a loop from its left end.
constexpr Vec2 k77[] = {{347, 472}, {362, 471}, {376, 472}, {405, 460}, {440, 445},
                        {475, 436}, {510, 445}, {545, 460}, {580, 475}, {615, 490},
                        {634, 520}, {600, 530}, {560, 540}, {520, 550}, {480, 560},
                        {440, 570}, {480, 585}, {560, 590}, {629, 592}};

// Code 78: down the diagonal of its two stains at (360, 540) and (620, 430).
constexpr Vec2 k78[] = {{274, 593}, {287, 594}, {301, 595}, {320, 585}, {345, 570}, {370, 556},
                        {395, 542}, {420, 528}, {445, 514}, {468, 500}, {512, 480}, {535, 466},
                        {558, 452}, {580, 438}, {602, 424}, {624, 410}, {646, 396}, {668, 385},
                        {690, 377}, {705, 372}, {713, 370}};

// Code 79: the stain at (496, 440), a winding line from its foot.
constexpr Vec2 k79[] = {{461, 354}, {472, 367}, {477, 381}, {450, 395}, {430, 410}, {424, 430},
                        {440, 450}, {460, 470}, {480, 490}, {500, 510}, {520, 525}, {545, 515},
                        {560, 495}, {550, 470}, {530, 450}, {510, 430}, {495, 410}, {515, 390},
                        {540, 400}, {560, 420}, {568, 441}};

// Code 80: the rust at (651, 495), up its diagonal and back along the top.
constexpr Vec2 k80[] = {{552, 378}, {566, 388}, {587, 398}, {610, 410}, {635, 425}, {660, 440},
                        {685, 455}, {710, 470}, {735, 490}, {700, 520}, {660, 545}, {620, 570},
                        {600, 612}, {650, 605}, {700, 600}, {751, 599}};

}  // namespace

std::span<const Vec2> checkPointsOf(int code, int /*stage*/) {
  switch (code) {
    case 51:
      return k51;
    case 52:
    case 53:
      return k52;
    case 54:
      return k54;
    case 55:
      return k55;
    case 71:
    case 72:
    case 74:
      return kSpot;
    case 73:
      return k73;
    case 75:
      return k75;
    case 76:
      return k76;
    case 77:
      return k77;
    case 78:
      return k78;
    case 79:
      return k79;
    case 80:
      return k80;
    default:
      return {};
  }
}

void DirtpushBack(std::vector<Vec2>& dirtPoints, int code, int dirtLayers) {
  const std::span<const Vec2> points = checkPointsOf(code, dirtLayers);
  dirtPoints.insert(dirtPoints.end(), points.begin(), points.end());
}
