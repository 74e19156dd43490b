#include "game/app/Loading.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/ScreenFactory.h"
#include "game/routes/SceneRouter.h"
#include "game/routes/SplashHandOver.h"

engine::Scene* Loading::createScene() {
  return sceneWithScreen<Loading>();
}

bool Loading::init() {
  engine::Sprite* background = engine::Sprite::create("loadingbg.jpg");
  background->setPosition(512, 384);
  background->setScaleX(bgS);
  addChild(background, 0);

  const bool splash = isSplashScreen;
  float stay = kStaySeconds;
  if (splash) {
    isSplashScreen = false;
    stay = kSplashSeconds;
  } else {
    addAnimatedLabel();
  }
  // The splash hands over to where the host asked to start: the title screen unless it asked
  // for another.
  void (*const handOver)() = splash ? &handOverFromSplash : &NextScene1;
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(stay), engine::CallFunc::create([handOver] { handOver(); })}));

  engine::ParticleSystem* stars = engine::ParticleSystem::create("BgStar.plist");
  stars->setPosition(512, 584);
  addChild(stars, 100);

  setScale(iSx, iSy);
  return true;
}

void Loading::addAnimatedLabel() {
  engine::Label* label = engine::Label::createWithTTF("Loading.", "DroidSans-Bold.ttf", 100);
  label->setAlignment(engine::TextHAlignment::Center);
  label->setTextColor(engine::Color4B{246, 255, 59, 255});
  label->enableOutline(engine::Color4B{0, 0, 0, 255}, 3);
  label->enableShadow(engine::Color4B{0, 0, 0, 255}, engine::Size(2, -2), 0);
  label->setAnchorPoint({0.0f, 0.5f});
  label->setScaleY(0.9f);
  label->setPosition(300, 100);
  addChild(label, 0);

  // "Loading." shows from the start, then each text for 0.4 s: a cycle of 1.2 s. Each change
  // sits at the end of its wait rather than at the start of a round, so that the change at the
  // turn of a round lands on the very frame that reaches it, like the changes inside a round.
  auto show = [label](const char* text) {
    return engine::CallFunc::create([label, text] { label->setString(text); });
  };
  label->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::DelayTime::create(kTextStepSeconds), show("Loading.."),
                                engine::DelayTime::create(kTextStepSeconds), show("Loading..."),
                                engine::DelayTime::create(kTextStepSeconds), show("Loading.")})));
}
