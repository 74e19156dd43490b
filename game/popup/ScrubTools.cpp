#include "game/popup/ScrubTools.h"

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

}  // namespace

const ScrubTool* scrubTool(int code, int tool) {
  switch (code) {
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
      return tool == 1 ? &kScraper : nullptr;
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
      return tool == 1 ? &kSmallScraper : tool == 2 ? &kSmallSpray : nullptr;
    case 76:
      return tool == 1 ? &kSprayBottle : tool == 2 ? &kFoamSponge : nullptr;
    case 77:
    case 79:
      return tool == 1 ? &kWideScraper : tool == 2 ? &kWideSpray : nullptr;
    case 78:
      return tool == 1 ? &kBigScraper : tool == 2 ? &kBigSpray : nullptr;
    case 80:
      return tool == 1 ? &kTorch : nullptr;
    case 81:  // tool 3 paints spots
      return tool == 1   ? &kSceneBrush
             : tool == 2 ? &kSoapBrush
             : tool == 4 ? &kToiletScrubber
                         : nullptr;
    case 82:  // tool 3 sprays germs
      return tool == 1   ? &kSceneBrush
             : tool == 2 ? &kSoapBrush
             : tool == 4 ? &kBathSponge
                         : nullptr;
    case 83:
      return tool == 1 ? &kDishSponge : nullptr;
    case 84:  // tool 3 wipes water drops
      return tool == 1   ? &kPlaneSponge
             : tool == 2 ? &kShower
             : tool == 4 ? &kGrimeSponge
             : tool == 5 ? &kWelder
                         : nullptr;
    default:
      return nullptr;
  }
}

float brushScale(int code) {
  switch (code) {
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
      return 0.5f;
    case 76:
    case 78:
    case 81:
    case 82:
      return 2.0f;
    case 77:
    case 79:
      return 1.4f;
    case 84:
      return 1.5f;
    default:  // 51-55, 80, 83
      return 1.0f;
  }
}

std::size_t clearThreshold(int code, int selectedTool) {
  switch (code) {
    case 73:
      return 8;
    case 75:
      return 10;
    case 80:
      return 3;
    case 83:
      return 8;
    case 84:
      return selectedTool == 5 ? 4 : 8;
    default:  // 51-55, 71, 72, 74, 76-79, 81, 82
      return 5;
  }
}
