#include "game/popup/ScrubTools.h"

#include <iterator>

namespace {

// Codes 51-55: the scraper.
constexpr ScrubTool kScraper{{-85, -70}, 1.0f, "gumSound.mp3", 0.79f, ToolExtra::None};
// Codes 71-75: the small scraper, then the spray.
constexpr ScrubTool kSmallScraper{{-75, -82}, 0.5f, "suiSfx.mp3", 0.1f, ToolExtra::Wiggle};
constexpr ScrubTool kSmallSpray{{-15, 110}, 0.5f, "spray.mp3", 0.25f, ToolExtra::None};
// Code 76: the spray bottle, then the sponge.
constexpr ScrubTool kSprayBottle{{-50, 170}, 2.0f, "spray.mp3", 0.25f, ToolExtra::SprayAnimation};
constexpr ScrubTool kFoamSponge{{5, 60}, 2.0f, "soaprub.mp3", 1.35f, ToolExtra::Foam};
// Codes 77 and 79.
constexpr ScrubTool kWideScraper{{-60, -76}, 1.4f, "suiSfx.mp3", 0.1f, ToolExtra::Wiggle};
constexpr ScrubTool kWideSpray{{-46, 110}, 1.4f, "spray.mp3", 0.25f, ToolExtra::None};
// Code 78.
constexpr ScrubTool kBigScraper{{-55, -76}, 2.0f, "suiSfx.mp3", 0.1f, ToolExtra::Wiggle};
constexpr ScrubTool kBigSpray{{-5, 110}, 2.0f, "spray.mp3", 0.25f, ToolExtra::None};
// Code 80: the welding torch, silent but for the machine's own loop.
constexpr ScrubTool kTorch{{-186, 188}, 1.0f, nullptr, 0.0f, ToolExtra::TorchLimit};
// Codes 81 and 82: the brush, the soapy brush; then the toilet's scrubber, the bath's sponge.
constexpr ScrubTool kSceneBrush{{0, -120}, 2.0f, "rub.mp3", 0.62f, ToolExtra::None};
constexpr ScrubTool kSoapBrush{{0, 100}, 2.0f, "soaprub.mp3", 1.35f, ToolExtra::None};
constexpr ScrubTool kToiletScrubber{{-165, -175}, 2.0f, "towel.mp3", 0.79f, ToolExtra::None};
constexpr ScrubTool kBathSponge{{0, 60}, 2.0f, "towel.mp3", 0.79f, ToolExtra::Foam};
// Code 83: the sponge, silent, foaming.
constexpr ScrubTool kDishSponge{{0, 60}, 1.0f, nullptr, 0.0f, ToolExtra::Foam};
// Code 84: the purple sponge, the shower, the sponge and the welder (the towel wipes drops).
constexpr ScrubTool kPlaneSponge{{0, 70}, 1.5f, "soaprub.mp3", 1.35f, ToolExtra::None};
constexpr ScrubTool kShower{{-280, 60}, 1.5f, nullptr, 0.0f, ToolExtra::None};
constexpr ScrubTool kGrimeSponge{{0, 75}, 1.5f, "soaprub.mp3", 1.35f, ToolExtra::None};
constexpr ScrubTool kWelder{{-186, 188}, 1.0f, nullptr, 0.0f, ToolExtra::None};

// Crack and gum: the scraper alone, then the finger; each code's hand shows its own rub.
constexpr ScrubRow crackAndGum(int code, engine::Vec2 hintFrom, engine::Vec2 hintTo) {
  ScrubRow row;
  row.code = code;
  row.tools = {nullptr, &kScraper};
  row.gumHintFrom = hintFrom;
  row.gumHintTo = hintTo;
  return row;
}

// Two-tool scrubs: a scraper (or bottle) and then a spray (or sponge).
constexpr ScrubRow twoTools(int code, float brush, std::size_t threshold, const ScrubTool& first,
                            const ScrubTool& second, FirstBake bake) {
  ScrubRow row;
  row.code = code;
  row.brushScale = brush;
  row.threshold = threshold;
  row.tools = {nullptr, &first, &second};
  row.firstBake = bake;
  return row;
}

// Welding and the kitchen sink: one tool, which clears its layer.
constexpr ScrubRow oneTool(int code, std::size_t threshold, const ScrubTool& tool) {
  ScrubRow row;
  row.code = code;
  row.threshold = threshold;
  row.tools = {nullptr, &tool};
  return row;
}

// Tool 3 of the toilet paints spots, of the bath sprays germs: they work on pictures.
constexpr ScrubRow washroom(int code, const ScrubTool& last) {
  ScrubRow row;
  row.code = code;
  row.brushScale = 2.0f;
  row.toolsOffered = 4;
  row.tools = {nullptr, &kSceneBrush, &kSoapBrush, nullptr, &last};
  return row;
}

// Tool 3, the towel, wipes water drops; the welder leaves off with fewer points left.
constexpr ScrubRow aeroplaneWash() {
  ScrubRow row;
  row.code = 84;
  row.brushScale = 1.5f;
  row.threshold = 8;
  row.finerTool = 5;
  row.finerThreshold = 4;
  row.toolsOffered = 5;
  row.tools = {nullptr, &kPlaneSponge, &kShower, nullptr, &kGrimeSponge, &kWelder};
  return row;
}

constexpr FirstBake kOne = FirstBake::OneSpot;
constexpr ScrubRow kRows[] = {
    crackAndGum(51, {441, 449}, {692, 331}),
    crackAndGum(52, {416, 431}, {576, 431}),
    crackAndGum(53, {416, 431}, {576, 431}),
    crackAndGum(54, {289, 340}, {398, 290}),
    crackAndGum(55, {230, 377}, {438, 390}),
    twoTools(71, 0.5f, 5, kSmallScraper, kSmallSpray, kOne),
    twoTools(72, 0.5f, 5, kSmallScraper, kSmallSpray, kOne),
    twoTools(73, 0.5f, 8, kSmallScraper, kSmallSpray, FirstBake::ThreeSpots),
    twoTools(74, 0.5f, 5, kSmallScraper, kSmallSpray, kOne),
    twoTools(75, 0.5f, 10, kSmallScraper, kSmallSpray, FirstBake::ThreeSpots),
    twoTools(76, 2.0f, 5, kSprayBottle, kFoamSponge, kOne),
    twoTools(77, 1.4f, 5, kWideScraper, kWideSpray, kOne),
    twoTools(78, 2.0f, 5, kBigScraper, kBigSpray, FirstBake::TwoGumsOnly),
    twoTools(79, 1.4f, 5, kWideScraper, kWideSpray, kOne),
    oneTool(80, 3, kTorch),
    washroom(81, kToiletScrubber),
    washroom(82, kBathSponge),
    oneTool(83, 8, kDishSponge),
    aeroplaneWash(),
};

}  // namespace

const ScrubRow* scrubRow(int code) {
  for (const ScrubRow& row : kRows)
    if (row.code == code) return &row;
  return nullptr;
}

const ScrubTool* scrubTool(int code, int tool) {
  const ScrubRow* row = scrubRow(code);
  if (row == nullptr || tool < 0 || tool >= static_cast<int>(std::size(row->tools))) return nullptr;
  return row->tools[static_cast<std::size_t>(tool)];
}

float brushScale(int code) {
  const ScrubRow* row = scrubRow(code);
  return row != nullptr ? row->brushScale : 1.0f;
}

std::size_t clearThreshold(int code, int selectedTool) {
  const ScrubRow* row = scrubRow(code);
  if (row == nullptr) return 5;
  return row->finerTool != 0 && selectedTool == row->finerTool ? row->finerThreshold
                                                               : row->threshold;
}
