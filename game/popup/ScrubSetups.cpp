// The set-up rows of the crack-and-gum, two-tool and welding codes: one case a code, in the order
// the pictures stack. The scenes (81-84) set themselves up in their own files.
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/SpriteHelpers.h"
#include "game/popup/ScrubbingGame.h"

using engine::Sprite;
using engine::Vec2;

// The one-tool set: slot 1 gets both the icon to pick and the picture used while scraping, so the
// two must keep the same index.
void ScrubbingGame::scraper(Vec2 iconAt) {
  icon(1, "51PTool1.png", iconAt);
  held(1, "51PuseTool1.png");
}

// Mind the order: the icon's y comes before its x, so a call with (620, 810) puts the icon at x
// 810, y 620. The second icon has the same height but is shifted sideways by kWaiting.
void ScrubbingGame::scraperAndSpray(float iconY, float iconX, float r, float g, float b) {
  icon(1, "71PTool1.png", {iconX, iconY});
  icon(2, "71PTool2.png", {kWaiting + iconX, iconY});
  held(1, "71PuseTool1.png", {0.75f, 0.75f});
  Sprite* spray = held(2, "71PTool2.png", {0.5f, 0});
  // The spray is carried by the bottle, so {20, 113} is a point on the bottle's picture and not in
  // the window.
  toolParticle = carried(spray, "Spray_Particle.plist", {20, 113});
  colour(toolParticle, r, g, b);
}

// As scraperAndSpray, but the bottle picture, the spray's place on it and its depth come from the
// caller, since each bottle has its own shape. Here the icon place is an ordinary x, y pair.
void ScrubbingGame::scraperAndOwnSpray(const std::string& bottle, Vec2 iconAt, Vec2 sprayAt,
                                       int sprayZ, float r, float g, float b) {
  icon(1, "71PTool1.png", iconAt);
  icon(2, bottle, {kWaiting + iconAt.x, iconAt.y});
  held(1, "71PuseTool1.png", {0.75f, 0.75f});
  Sprite* spray = held(2, bottle, {0.5f, 0});
  toolParticle = carried(spray, "Spray_Particle.plist", sprayAt, sprayZ);
  colour(toolParticle, r, g, b);
}

// Picks the set-up by the kind of game, and the first two then pick by code. Any other kind is
// left untouched.
void ScrubbingGame::ScrubSetup() {
  switch (kind_) {
    case MiniGame::CrackAndGum:
      return setUpCrackAndGum();
    case MiniGame::TwoToolScrub:
      return setUpTwoTools();
    case MiniGame::Welding:
      return setUpWelding();
    default:
      return;
  }
}

// Each case keeps one order: scene pictures, then DirtSetup, then bake with the pictures it needs,
// then the tool. dirtLayers equals the number of cracks made and must change with them. An
// unlisted code sets up nothing.
void ScrubbingGame::setUpCrackAndGum() {
  const std::string c = std::to_string(code);
  switch (code) {
    case 51:
      bgSprite = picture("51Pbg.jpg", kWindowCentre, bgS, 1);
      // Shifted left by iDiffX, while the object and the cracks keep their fixed places.
      frameSprite = picture("51Pbg1.png", {150 - iDiffX, 349});
      objectSprite = picture("51Pbg2.png", {566, 255});
      // Both cracks are made before both gums, and each gum shares the place of its crack: number
      // 1 of each stands at (626, 419).
      dirtSprites[1] = picture("51Pcrack1.png", {626, 419});
      dirtSprites[2] = picture("51Pcrack2.png", {567, 391});
      gumSprites[1] = picture("51Pgum1.png", {626, 419});
      gumSprites[2] = picture("51Pgum2.png", {567, 391});
      DirtSetup();
      scrub.bake(nullptr, {objectSprite, dirtSprites[1], dirtSprites[2]});
      scraper({875, 400});
      dirtLayers = 2;
      break;
    case 52:
    // The two codes share crack, gum and layout and differ in the object picture, whose name
    // starts with the code, and in what is baked.
    case 53:
      blackBackdrop();
      frameSprite = picture("PopUpPopup2.png", {512, 420}, 0.95f, 1);
      objectSprite = picture(c + "Pbg1.png", {500, 432});
      dirtAndGum(1, "52Pcrack1.png", "52Pgum1.png", {500, 432});
      DirtSetup();
      if (code == 53)
        scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      else
        scrub.bake(nullptr, {objectSprite, dirtSprites[1]});
      scraper({900, 420});
      dirtLayers = 1;
      break;
    case 54:
      blackBackdrop();
      frameSprite = picture("PopUpPopup4.png", {512, 384});
      objectSprite = picture("54Pbg1.png", {508, 314});
      // Three cracks in a row, 180 apart, with the middle one on the object's own centre at x 508.
      dirtAndGum(1, "54Pcrack1.png", "54Pgum1.png", {328, 314});
      dirtAndGum(2, "54Pcrack2.png", "54Pgum2.png", {508, 314});
      dirtAndGum(3, "54Pcrack3.png", "54Pgum3.png", {688, 314});
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, dirtSprites[1], dirtSprites[2], dirtSprites[3]});
      scraper({930, 400});
      dirtLayers = 3;
      break;
    case 55:
      blackBackdrop();
      frameSprite = picture("PopUpPopup.png", {512, 400}, 1.3f, 1.12f);
      objectSprite = picture("55Pbg1.png", {506, 389});
      // The cracks stand 151 to either side of the object's centre: 506 - 151 = 355 and 506 + 151
      // = 657.
      dirtAndGum(1, "55Pcrack1.png", "52Pgum1.png", {355, 389});
      dirtAndGum(2, "55Pcrack2.png", "52Pgum1.png", {657, 389});
      // Both gums use one picture; turning the second upside down makes them look different.
      gumSprites[2]->setFlippedY(true);
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1], dirtSprites[2]});
      scraper({930, 400});
      // Has to follow scraper, which makes the icon in slot 1.
      toolIcons[1]->setRotation(-45);
      dirtLayers = 2;
      break;
    default:
      break;
  }
}

// Same order as setUpCrackAndGum, with a second tool whose icon starts kWaiting to the side.
// dirtLayers is not set here.
void ScrubbingGame::setUpTwoTools() {
  const std::string c = std::to_string(code);
  switch (code) {
    case 71:
    case 72:
    case 74: {
      // 72 sits lower in the window; 74 has a flatter object higher up.
      const bool low = code == 72;
      blackBackdrop();
      frameSprite = picture("PopUpPopup.png", low ? Vec2{537, 415} : Vec2{537, 495}, 1.2f, 1);
      objectSprite = picture(c + "Pbg1.png", low          ? Vec2{562, 401}
                                             : code == 74 ? Vec2{512, 526}
                                                          : Vec2{518, 428});
      // The crack keeps one place for all three codes, although the object under it moves; a
      // change here shows in each of them.
      dirtAndGum(1, "71Pcrack1.png", "71Pgum1.png", {528, 523});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      if (code == 71) scraperAndSpray(620, 810, 0.94f, 0.69f, 0.32f);
      if (code == 72) scraperAndSpray(520, 810, 0.109f, 0.298f, 0.38f);
      if (code == 74) scraperAndSpray(620, 810, 1, 0.196f, 0.98f);
      break;
    }
    case 73:
    case 75: {
      // The distance of the outer cracks from the middle one at x 528: 348 and 708 for code 73,
      // 368 and 688 for code 75.
      const float d = code == 73 ? 180 : 160;
      blackBackdrop();
      frameSprite = picture("PopUpPopup.png", {537, 495}, 1.2f, 1);
      objectSprite = picture(c + "Pbg1.png", {528, 470});
      dirtAndGum(1, "71Pcrack1.png", "71Pgum1.png", {528, 523});
      dirtAndGum(2, "71Pcrack1.png", "71Pgum1.png", {528 - d, 523});
      dirtAndGum(3, "71Pcrack1.png", "71Pgum1.png", {528 + d, 523});
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, dirtSprites[1], dirtSprites[2], dirtSprites[3]});
      if (code == 73)
        scraperAndSpray(620, 880, 0.98f, 0.56f, 0.83f);
      else
        scraperAndSpray(620, 880, 0.82f, 0.137f, 0.196f);
      break;
    }
    // The tools swap roles here: the first is the spray bottle and the second the sponge. So the
    // bottle's spray goes into effectParticle, and toolParticle holds the sponge's bubbles.
    case 76: {
      blackBackdrop();
      frameSprite = picture("PopUpPopup2.png", {512, 400}, 0.9f, 0.9f);
      objectSprite = picture("14Puzzel0.png", {537, 430});
      objectSprite2 = picture("14Puzzel6.png", {537, 250});
      dirtAndGum(1, "76Pdust1.png", "76Pwater.png", {537, 426});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, objectSprite2, dirtSprites[1]});
      icon(1, "PanelTool3.png", {900, 420});
      icon(2, "SpongeTool.png", {kWaiting + 900, 420});
      Sprite* bottle = held(1, "PanelTool3.png", {0.5f, 0});
      effectParticle = carried(bottle, "Spray_Particle.plist", {21, 175});
      colour(effectParticle, 0.376f, 0.725f, 0.925f);
      effectParticle->setRotation(15);
      effectParticle->setLife(0.3f);
      Sprite* sponge = held(2, "SpongeTool.png", {0.5f, 0});
      // A child of the sponge, so it moves along with it; it starts invisible at opacity 0.
      toolSprites[5] = createSprite(sponge, "SpongeTool1.png", centreOf(sponge));
      toolSprites[5]->setOpacity(0);
      toolParticle = carried(sponge, "bubblesSoap.plist", centreOf(sponge));
      break;
    }
    case 77:
      blackBackdrop();
      frameSprite = picture("PopUpPopup2.png", {512, 400}, 0.9f, 1);
      objectSprite = picture("77Pbg1.png", {490, 514});
      dirtAndGum(1, "77Pcrack1.png", "77Pgum1.png", {490, 514});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      // Hidden only after bake has been given the crack; the gum stays on view.
      dirtSprites[1]->setVisible(false);
      scraperAndOwnSpray("77PTool1.png", {880, 520}, {25, 115}, 0, 0.968f, 0.196f, 0.149f);
      break;
    case 78:
      blackBackdrop();
      frameSprite = picture("PopUpPopup2.png", {500, 480}, 0.9f, 1);
      objectSprite = picture("78Pbg1.png", {360, 540});
      // The same object picture is used twice, and each copy has its own crack and gum at exactly
      // its place.
      objectSprite2 = picture("78Pbg1.png", {620, 430});
      dirtAndGum(1, "78Pcrack1.png", "78Pgum1.png", {360, 540});
      dirtAndGum(2, "78Pcrack1.png", "78Pgum1.png", {620, 430});
      DirtSetup();
      scrub.bake(nullptr,
                 {frameSprite, objectSprite, objectSprite2, dirtSprites[1], dirtSprites[2]});
      dirtSprites[1]->setVisible(false);
      dirtSprites[2]->setVisible(false);
      scraperAndOwnSpray("78PTool1.png", {880, 560}, {21, 111}, kBehindTool, 0.54f, 0.2f, 0.86f);
      break;
    case 79:
      blackBackdrop();
      frameSprite = picture("PopUpPopup2.png", {512, 420}, 0.9f, 0.9f);
      objectSprite = picture("79Pbg1.png", {496, 440});
      dirtAndGum(1, "79Pcrack1.png", "79Pgum1.png", {496, 440});
      DirtSetup();
      scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
      dirtSprites[1]->setVisible(false);
      scraperAndOwnSpray("79PTool1.png", {880, 500}, {21, 111}, kBehindTool, 0.82f, 0.74f, 0.7f);
      break;
    default:
      break;
  }
}

// Does not look at the code: there is one welding scene, with one crack and no gum.
void ScrubbingGame::setUpWelding() {
  blackBackdrop();
  frameSprite = picture("PopUpPopup2.png", {548, 440}, 1, 1.1f);
  objectSprite = picture("80Pbg1.png", {560, 450});
  dirtSprites[1] = picture("80Pcrack1.png", {640, 490});
  DirtSetup();
  scrub.bake(nullptr, {frameSprite, objectSprite, dirtSprites[1]});
  dirtSprites[1]->setVisible(false);
  // A fraction of the picture's size, from the lower left corner: near the left edge and high up,
  // so most of the torch hangs right of and below the point it is held by. Icon and held torch
  // share it.
  const Vec2 torchGrip{0.12f, 0.82f};
  icon(1, "80PTool1.png", {950, 300})->setAnchorPoint(torchGrip);
  // The second slot stays far out of reach: welding has one tool.
  toolIcons[2] = picture("80PTool1.png", {820, 6600});
  Sprite* torch = held(1, "80PTool1.png", torchGrip);
  held(2, "80PTool1.png");
  // Made on the torch, so the spark travels with the tool.
  toolSprites[3] = weldingSpark(torch);
}
