// The set-up rows of the scrubbing codes: one case a code, in the order the pictures stack.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/NodeEffects.h"
#include "game/app/Parking.h"
#include "game/app/SettingsKeys.h"
#include "game/app/SpriteHelpers.h"
#include "game/menus/CommonClass.h"
#include "game/popup/PopupView.h"

namespace {

using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kWindowCentre{512, 384};
// Tools not offered yet wait one window width to the right of their place.
constexpr float kWaiting = 1024;
constexpr int kBehindTool = -1;
// Code 83: where the plate being washed lies.
constexpr Vec2 kPlateInSink{308, 312};
// Code 84: the nose wheel, broken until its puzzle is solved.
constexpr Vec2 kPlaneWheel{226, 175};

Sprite* picture(PopupView* p, const std::string& file, Vec2 at, float sx = 1, float sy = 1) {
  return createSprite(p, file, at, sx, sy);
}

// The dimmed room: the half-size black picture doubled, and widened over the screen margins.
void blackBackdrop(PopupView* p) {
  p->bgSprite = picture(p, "BlackBg.png", kWindowCentre, 2 * bgS, 2);
}

// Dirt k and gum k, the gum lying exactly over its dirt.
void dirtAndGum(PopupView* p, std::size_t k, const std::string& dirt, const std::string& gum,
                Vec2 at) {
  p->dirtSprites[k] = picture(p, dirt, at);
  p->gumSprites[k] = picture(p, gum, at);
}

Sprite* icon(PopupView* p, std::size_t k, const std::string& file, Vec2 at) {
  p->toolIcons[k] = picture(p, file, at);
  RepeatEffect(p->toolIcons[k]);
  return p->toolIcons[k];
}

Sprite* held(PopupView* p, std::size_t k, const std::string& file, Vec2 anchor = {0.5f, 0.5f}) {
  p->toolSprites[k] = createSprite(p, file, kParkedPosition);
  p->toolSprites[k]->setAnchorPoint(anchor);
  return p->toolSprites[k];
}

// A particle system carried by a held tool, its particles moving with the tool.
engine::ParticleSystem* carried(Sprite* tool, const char* file, Vec2 at, int z = kBehindTool) {
  auto* particle = engine::ParticleSystem::create(file);
  particle->setPosition(at);
  particle->setPositionType(engine::ParticleSystem::PositionType::Grouped);
  tool->addChild(particle, z);
  return particle;
}

void colour(engine::ParticleSystem* particle, float r, float g, float b) {
  particle->setStartColor({r, g, b, 1});
  particle->setEndColor({r, g, b, 1});
}

Vec2 centreOf(const Sprite* s) {
  return {s->getContentSize().width / 2, s->getContentSize().height / 2};
}

// Codes 51-55: the scraper, the only tool.
void scraper(PopupView* p, Vec2 iconAt) {
  icon(p, 1, "51PTool1.png", iconAt);
  held(p, 1, "51PuseTool1.png");
}

// Codes 71-75: the small scraper, and the spray bottle that follows it.
void scraperAndSpray(PopupView* p, float iconY, float iconX, float r, float g, float b) {
  icon(p, 1, "71PTool1.png", {iconX, iconY});
  icon(p, 2, "71PTool2.png", {kWaiting + iconX, iconY});
  held(p, 1, "71PuseTool1.png", {0.75f, 0.75f});
  Sprite* spray = held(p, 2, "71PTool2.png", {0.5f, 0});
  p->toolParticle = carried(spray, "Spray_Particle.plist", {20, 113});
  colour(p->toolParticle, r, g, b);
}

// Codes 77-79: the scraper and a spray bottle of the code's own.
void scraperAndOwnSpray(PopupView* p, const std::string& bottle, Vec2 iconAt, Vec2 sprayAt,
                        int sprayZ, float r, float g, float b) {
  icon(p, 1, "71PTool1.png", iconAt);
  icon(p, 2, bottle, {kWaiting + iconAt.x, iconAt.y});
  held(p, 1, "71PuseTool1.png", {0.75f, 0.75f});
  Sprite* spray = held(p, 2, bottle, {0.5f, 0});
  p->toolParticle = carried(spray, "Spray_Particle.plist", sprayAt, sprayZ);
  colour(p->toolParticle, r, g, b);
}

}  // namespace

void PopupView::ScrubSetup() {
  const std::string c = std::to_string(code);
  switch (code) {
    case 51:
      bgSprite = picture(this, "51Pbg.jpg", kWindowCentre, bgS, 1);
      frameSprite = picture(this, "51Pbg1.png", {150 - iDiffX, 349});
      objectSprite = picture(this, "51Pbg2.png", {566, 255});
      dirtSprites[1] = picture(this, "51Pcrack1.png", {626, 419});
      dirtSprites[2] = picture(this, "51Pcrack2.png", {567, 391});
      gumSprites[1] = picture(this, "51Pgum1.png", {626, 419});
      gumSprites[2] = picture(this, "51Pgum2.png", {567, 391});
      DirtSetup();
      scrub.bake(nullptr, {objectSprite, dirtSprites[1], dirtSprites[2]});
      scraper(this, {875, 400});
      dirtLayers = 2;
      break;
    case 52:
    case 53:
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup2.png", {512, 420}, 0.95f, 1);
      objectSprite = picture(this, c + "Pbg1.png", {500, 432});
      dirtAndGum(this, 1, "52Pcrack1.png", "52Pgum1.png", {500, 432});
      DirtSetup();
      if (code == 53)
        scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      else
        scrub.bake(nullptr, {objectSprite, dirtSprites[1]});
      scraper(this, {900, 420});
      dirtLayers = 1;
      break;
    case 54:
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup4.png", {512, 384});
      objectSprite = picture(this, "54Pbg1.png", {508, 314});
      dirtAndGum(this, 1, "54Pcrack1.png", "54Pgum1.png", {328, 314});
      dirtAndGum(this, 2, "54Pcrack2.png", "54Pgum2.png", {508, 314});
      dirtAndGum(this, 3, "54Pcrack3.png", "54Pgum3.png", {688, 314});
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, dirtSprites[1], dirtSprites[2], dirtSprites[3]});
      scraper(this, {930, 400});
      dirtLayers = 3;
      break;
    case 55:
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup.png", {512, 400}, 1.3f, 1.12f);
      objectSprite = picture(this, "55Pbg1.png", {506, 389});
      dirtAndGum(this, 1, "55Pcrack1.png", "52Pgum1.png", {355, 389});
      dirtAndGum(this, 2, "55Pcrack2.png", "52Pgum1.png", {657, 389});
      gumSprites[2]->setFlippedY(true);
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1], dirtSprites[2]});
      scraper(this, {930, 400});
      toolIcons[1]->setRotation(-45);
      dirtLayers = 2;
      break;
    case 71:
    case 72:
    case 74: {
      // 72 sits lower in the window; 74 has a flatter object higher up.
      const bool low = code == 72;
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup.png", low ? Vec2{537, 415} : Vec2{537, 495}, 1.2f, 1);
      objectSprite = picture(this, c + "Pbg1.png",
                             low          ? Vec2{562, 401}
                             : code == 74 ? Vec2{512, 526}
                                          : Vec2{518, 428});
      dirtAndGum(this, 1, "71Pcrack1.png", "71Pgum1.png", {528, 523});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      if (code == 71) scraperAndSpray(this, 620, 810, 0.94f, 0.69f, 0.32f);
      if (code == 72) scraperAndSpray(this, 520, 810, 0.109f, 0.298f, 0.38f);
      if (code == 74) scraperAndSpray(this, 620, 810, 1, 0.196f, 0.98f);
      break;
    }
    case 73:
    case 75: {
      const float d = code == 73 ? 180 : 160;
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup.png", {537, 495}, 1.2f, 1);
      objectSprite = picture(this, c + "Pbg1.png", {528, 470});
      dirtAndGum(this, 1, "71Pcrack1.png", "71Pgum1.png", {528, 523});
      dirtAndGum(this, 2, "71Pcrack1.png", "71Pgum1.png", {528 - d, 523});
      dirtAndGum(this, 3, "71Pcrack1.png", "71Pgum1.png", {528 + d, 523});
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, dirtSprites[1], dirtSprites[2], dirtSprites[3]});
      if (code == 73)
        scraperAndSpray(this, 620, 880, 0.98f, 0.56f, 0.83f);
      else
        scraperAndSpray(this, 620, 880, 0.82f, 0.137f, 0.196f);
      break;
    }
    case 76: {
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup2.png", {512, 400}, 0.9f, 0.9f);
      objectSprite = picture(this, "14Puzzel0.png", {537, 430});
      objectSprite2 = picture(this, "14Puzzel6.png", {537, 250});
      dirtAndGum(this, 1, "76Pdust1.png", "76Pwater.png", {537, 426});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, objectSprite2, dirtSprites[1]});
      icon(this, 1, "PanelTool3.png", {900, 420});
      icon(this, 2, "SpongeTool.png", {kWaiting + 900, 420});
      Sprite* bottle = held(this, 1, "PanelTool3.png", {0.5f, 0});
      effectParticle = carried(bottle, "Spray_Particle.plist", {21, 175});
      colour(effectParticle, 0.376f, 0.725f, 0.925f);
      effectParticle->setRotation(15);
      effectParticle->setLife(0.3f);
      Sprite* sponge = held(this, 2, "SpongeTool.png", {0.5f, 0});
      toolSprites[5] = createSprite(sponge, "SpongeTool1.png", centreOf(sponge));
      toolSprites[5]->setOpacity(0);
      toolParticle = carried(sponge, "bubblesSoap.plist", centreOf(sponge));
      break;
    }
    case 77:
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup2.png", {512, 400}, 0.9f, 1);
      objectSprite = picture(this, "77Pbg1.png", {490, 514});
      dirtAndGum(this, 1, "77Pcrack1.png", "77Pgum1.png", {490, 514});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      dirtSprites[1]->setVisible(false);
      scraperAndOwnSpray(this, "77PTool1.png", {880, 520}, {25, 115}, 0, 0.968f, 0.196f, 0.149f);
      break;
    case 78:
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup2.png", {500, 480}, 0.9f, 1);
      objectSprite = picture(this, "78Pbg1.png", {360, 540});
      objectSprite2 = picture(this, "78Pbg1.png", {620, 430});
      dirtAndGum(this, 1, "78Pcrack1.png", "78Pgum1.png", {360, 540});
      dirtAndGum(this, 2, "78Pcrack1.png", "78Pgum1.png", {620, 430});
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, objectSprite2, dirtSprites[1], dirtSprites[2]});
      dirtSprites[1]->setVisible(false);
      dirtSprites[2]->setVisible(false);
      scraperAndOwnSpray(this, "78PTool1.png", {880, 560}, {21, 111}, kBehindTool, 0.54f, 0.2f,
                         0.86f);
      break;
    case 79:
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup2.png", {512, 420}, 0.9f, 0.9f);
      objectSprite = picture(this, "79Pbg1.png", {496, 440});
      dirtAndGum(this, 1, "79Pcrack1.png", "79Pgum1.png", {496, 440});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      dirtSprites[1]->setVisible(false);
      scraperAndOwnSpray(this, "79PTool1.png", {880, 500}, {21, 111}, kBehindTool, 0.82f, 0.74f,
                         0.7f);
      break;
    case 80: {
      blackBackdrop(this);
      frameSprite = picture(this, "PopUpPopup2.png", {548, 440}, 1, 1.1f);
      objectSprite = picture(this, "80Pbg1.png", {560, 450});
      dirtSprites[1] = picture(this, "80Pcrack1.png", {640, 490});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      dirtSprites[1]->setVisible(false);
      const Vec2 torchGrip{0.12f, 0.82f};
      icon(this, 1, "80PTool1.png", {950, 300})->setAnchorPoint(torchGrip);
      // The second slot stays far out of reach: welding has one tool.
      toolIcons[2] = picture(this, "80PTool1.png", {820, 6600});
      Sprite* torch = held(this, 1, "80PTool1.png", torchGrip);
      held(this, 2, "80PTool1.png");
      toolSprites[3] = createSprite(torch, "BusWelding3.png", {18, 1070}, kBehindTool);
      toolSprites[3]->setAnchorPoint({1, 0.5f});
      toolSprites[3]->setRotation(8);
      toolSprites[3]->runAction(engine::RepeatForever::create(engine::Sequence::create(
          {engine::ScaleTo::create(0.2f, 0.7f, 0.7f), engine::ScaleTo::create(0.2f, 0.6f, 0.7f)})));
      break;
    }
    case 81: {
      bgSprite = picture(this, "91PToiletBg.jpg", kWindowCentre, bgS, 1);
      frameSprite = picture(this, "91PToilet.png", kWindowCentre);
      dirtSprites[1] = picture(this, "91Pdirt1.png", kWindowCentre);
      dirtSprites[2] = picture(this, "91Pdirt2.png", kWindowCentre);
      dirtSprites[3] = picture(this, "91Pdirt3.png", {481, 354}, 1.1f, 1.1f);
      dirtSprites[4] = picture(this, "91Pdirt4.png", {488, 300}, 0.75f, 0.75f);  // in the bowl
      // Six paint spots on the bowl, unseen until painted.
      const char* spots[] = {"91Pdirt5.png", "91Pdirt6.png", "91Pdirt7.png",
                             "91Pdirt8.png", "91Pdirt5.png", "91Pdirt8.png"};
      const Vec2 spotAt[] = {{375, 420}, {488, 440}, {601, 420},
                             {375, 270}, {488, 250}, {601, 270}};
      for (std::size_t k = 5; k <= 10; ++k) {
        dirtSprites[k] = picture(this, spots[k - 5], spotAt[k - 5], 1.5f, k == 9 ? -1.5f : 1.5f);
        dirtSprites[k]->setOpacity(0);
      }
      dirtSprites[10]->setRotation(180);
      flushSprite = picture(this, "91flush1.png", {488, 217}, 0.98f, 1.1f);
      flushSprite->setAnchorPoint({0.5f, 0.1f});
      flushSprite->setOpacity(0);
      flushSprite->runAction(engine::RepeatForever::create(
          engine::Animate::create({"91flush1.png", "91flush2.png", "91flush3.png"}, 0.15f)));
      dirtSprites[14] = flushSprite;
      dirtLayers = 1;
      DirtSetup();
      scrub.bake(nullptr, {dirtSprites[1]});
      dirtSprites[1]->setVisible(false);
      icon(this, 1, "91Ptool1.png", {850, 550});
      icon(this, 2, "91Ptool2.png", {kWaiting + 850, 550});
      icon(this, 3, "91Ptool4.png", {kWaiting + 850, 550});
      icon(this, 4, "91Ptool3.png", {kWaiting + 900, 550})->setRotation(-45);
      held(this, 1, "91Ptool1.png", {0.5f, 1});
      Sprite* soapBrush = held(this, 2, "91Ptool2.png", {0.5f, 0});
      toolParticle = carried(soapBrush, "bubblesSoap.plist", centreOf(soapBrush));
      held(this, 3, "91Ptool4.png", {0.5f, 0})->setRotation(30);
      held(this, 4, "91Ptool3.png", {1, 0.5f})->setRotation(-45);
      break;
    }
    case 82: {
      bgSprite = picture(this, "92PBathBg.jpg", kWindowCentre, bgS, 1);
      frameSprite = picture(this, "92PBath.png", kWindowCentre);
      for (std::size_t k = 1; k <= 3; ++k)
        dirtSprites[k] = picture(this, "92Pdirt" + std::to_string(k) + ".png", kWindowCentre);
      dirtSprites[4] = picture(this, "91Pdirt4.png", kParkedPosition);
      // Five germs in the bath, sprayed first.
      const Vec2 germAt[] = {{250, 400}, {400, 470}, {540, 380}, {690, 460}, {820, 370}};
      for (std::size_t k = 5; k <= 9; ++k)
        dirtSprites[k] = picture(this, "92germs" + std::to_string(k - 4) + ".png", germAt[k - 5]);
      dirtLayers = 1;
      DirtSetup();  // the stage-1 points are loaded now; the germ stage uses none
      icon(this, 3, "92Ptool3.png", {960, 140});
      icon(this, 1, "91Ptool1.png", {kWaiting + 900, 130});
      icon(this, 2, "91Ptool2.png", {kWaiting + 950, 130});
      icon(this, 4, "SpongeTool.png", {kWaiting + 950, 130});
      held(this, 1, "91Ptool1.png", {0.5f, 1});
      Sprite* soapBrush = held(this, 2, "91Ptool2.png", {0.5f, 0});
      toolParticle = carried(soapBrush, "bubblesSoap.plist", centreOf(soapBrush));
      Sprite* sprayer = held(this, 3, "92Ptool3.png", {0.5f, 0});
      effectParticle = carried(sprayer, "Spray_Particle.plist", {15, 190});
      colour(effectParticle, 0.376f, 0.725f, 0.925f);
      effectParticle->setRotation(30);
      effectParticle->setDuration(0.4f);
      effectParticle->setLife(0.3f);
      effectParticle->stopSystem();
      Sprite* sponge = held(this, 4, "SpongeTool.png", {0.5f, 0});
      toolSprites[5] = createSprite(sponge, "SpongeTool1.png", centreOf(sponge));
      toolSprites[5]->setOpacity(0);
      break;
    }
    case 83: {
      bgSprite = picture(this, "93KitchenBg.jpg", kWindowCentre, bgS, 1);
      frameSprite = picture(this, "93KitchenSink.png", kWindowCentre);
      objectSprite = picture(this, "93KitchenTap.png", kWindowCentre);
      objectSprite2 = picture(this, "93KitchenBasket.png", kWindowCentre);
      const Vec2 inBasket[] = {{843, 297}, {763, 297}, {734, 288}, {869, 288}};
      for (std::size_t k = 1; k <= 4; ++k) {
        plateSprites[k] = picture(this, "93KitchenPlate.png", inBasket[k - 1]);
        plateSprites[k]->setOpacity(0);
      }
      basketFrontSprite = picture(this, "93KitchenBasket1.png", kWindowCentre);
      // The stack of dirty plates, the top one (gum 2) last.
      gumSprites[4] = picture(this, "93KitchenPlateSmall.png", {522, 248});
      gumSprites[3] = picture(this, "93KitchenPlateSmall.png", {522, 258});
      gumSprites[2] = picture(this, "93KitchenPlateSmall.png", {522, 268});
      dirtSprites[0] = picture(this, "93KitchenPlate.png", kPlateInSink);
      dirtSprites[1] = picture(this, "93KitchenDirt.png", kPlateInSink);
      dirtLayers = 1;
      DirtSetup();
      scrub.bake(nullptr, {dirtSprites[1]});
      dirtSprites[1]->setVisible(false);
      icon(this, 1, "SpongeTool.png", {552, 446});
      toolIcons[2] = picture(this, "91Ptool2.png", kParkedPosition);
      Sprite* sponge = held(this, 1, "SpongeTool.png", {0.5f, 0});
      toolSprites[5] = createSprite(sponge, "SpongeTool1.png", centreOf(sponge));
      toolSprites[5]->setOpacity(0);
      break;
    }
    case 84: {
      overlay = CommonClass::create();
      addChild(overlay, CommonClass::kZOrder, CommonClass::kTag);
      sceneBgSprite = picture(this, "5Bg.jpg", kWindowCentre, bgS, 1);
      frameSprite = picture(this, "5BgItem1.png", kWindowCentre);
      objectSprite = picture(this, "5BgItem2.png", kWindowCentre);
      objectSprite2 = picture(this, "5BgItem3.png", kPlaneWheel);  // the repaired part
      objectSprite2->setOpacity(0);
      const char* dirt[] = {"5BgItem11.png", "5BgItem12.png", "5BgItem10.png", "5BgItem5.png",
                            "5BgItem6.png",  "5BgItem7.png",  "5BgItem8.png",  "5BgItem9.png"};
      const std::size_t slot[] = {2, 3, 1, 4, 5, 6, 7, 8};
      for (std::size_t i = 0; i < 8; ++i)
        dirtSprites[slot[i]] = picture(this, dirt[i], kWindowCentre);
      addWaterDrops();
      dirtLayers = 1;
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, dirtSprites[2], dirtSprites[3], dirtSprites[4],
                  dirtSprites[5], dirtSprites[6], dirtSprites[7], dirtSprites[8]});
      objectSprite3 = picture(this, "5BgItem4.png", kPlaneWheel);  // the broken part
      icon(this, 1, "SpongeToolPurple.png", {880, 604});
      toolIcons[2] = picture(this, "AirPlaneShower.png", {kWaiting + 880, 604});
      toolIcons[2]->setAnchorPoint({0.12f, 0.92f});
      toolIcons[3] = picture(this, "PanelTool4.png", {kWaiting + 880, 604});
      toolIcons[4] = picture(this, "SpongeTool.png", {kWaiting + 880, 604});
      const Vec2 torchGrip{0.12f, 0.82f};
      toolIcons[5] = picture(this, "80PTool1.png", {kWaiting + 950, 500});
      toolIcons[5]->setAnchorPoint(torchGrip);
      Sprite* purple = held(this, 1, "SpongeToolPurple.png", {0.5f, 0});
      toolParticle = carried(purple, "bubblesSoap.plist", centreOf(purple));
      Sprite* shower = held(this, 2, "AirPlaneShower.png", {0.12f, 0.92f});
      waterParticle = carried(shower, "waterPipe.plist", {45, 1210});
      waterParticle->setRotation(-125);
      held(this, 3, "PanelTool4.png", {0.5f, 0});
      held(this, 4, "SpongeTool.png", {0.5f, 0});
      Sprite* welder = held(this, 5, "80PTool1.png", torchGrip);
      toolSprites[6] = createSprite(welder, "BusWelding3.png", {18, 1070}, kBehindTool);
      toolSprites[6]->setAnchorPoint({1, 0.5f});
      toolSprites[6]->setRotation(8);
      toolSprites[6]->runAction(engine::RepeatForever::create(engine::Sequence::create(
          {engine::ScaleTo::create(0.2f, 0.7f, 0.7f), engine::ScaleTo::create(0.2f, 0.6f, 0.7f)})));
      if (engine::Platform::instance().settings().getBool(levelCleanKey(ViewNo), false))
        showFinishedPlane();
      break;
    }
    default:
      break;
  }
  progressCount = 0;
}

void PopupView::addWaterDrops() {
  waterDrops.addWaterDrops(this);
}

void PopupView::showFinishedPlane() {
  for (std::size_t k = 1; k <= 8; ++k) dirtSprites[k]->setScale(0);
  objectSprite2->setOpacity(255);
  scrub.dirtTexture->clear({0, 0, 0, 0});
  objectSprite3->setOpacity(0);
  toolIcons[1]->setPosition(kWaiting + 880, 604);
}
