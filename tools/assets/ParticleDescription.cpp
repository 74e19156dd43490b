/*
 * Holds the settings of the particle effects, looked up by file name. A lookup starts from the
 * defaults of ParticleDescription and the matching branch overrides what differs, so a field not
 * set in a branch keeps its default, such as a duration of -1. The texture names are those that
 * particleTexture paints. In each branch the emission rate, life and duration have to be balanced
 * against maxParticles, which caps how many particles live at once.
 */
#include "tools/assets/ParticleDescription.h"

#include <stdexcept>
#include <string>

namespace assets {

ParticleDescription particleDescription(std::string_view name) {
  ParticleDescription d;
  if (name == "BgStar.plist") {  // twinkling stars across the top of a menu, endless
    d.texture = "particle_star.png";
    // About 12 * 3 = 36 stars are alive on average, and 48 if all lived the longest 4 seconds, so
    // the cap is not reached.
    d.maxParticles = 60;
    d.emissionRate = 12;
    d.life = 3.0, d.lifeVariance = 1.0;
    // A variance reaches to both sides of its value, so 90 with 180 covers the full circle.
    d.angle = 90, d.angleVariance = 180;
    d.speed = 8, d.speedVariance = 6;
    d.sourceVarianceX = 480, d.sourceVarianceY = 120;
    d.startSize = 18, d.startSizeVariance = 10, d.endSize = 6;
    d.startSpinVariance = 180, d.endSpin = 180;
    d.startColor = {1, 0.95, 0.6, 1}, d.startColorVariance = {0, 0.05, 0.3, 0};
    d.endColor = {1, 1, 1, 0};
    d.blendAdditive = true;
  } else if (name == "SkyParticle.plist") {  // soft specks of light drifting in the sky
    d.texture = "particle_soft.png";
    // Equals rate times mean life, 5 * 6 = 30.
    d.maxParticles = 30;
    d.emissionRate = 5;
    d.life = 6, d.lifeVariance = 2;
    d.angle = 0, d.angleVariance = 20;
    d.speed = 20, d.speedVariance = 10;
    d.sourceVarianceX = 500, d.sourceVarianceY = 60;
    d.startSize = 30, d.startSizeVariance = 14, d.endSize = 50;
    d.startColor = {1, 1, 1, 0.5}, d.endColor = {0.8, 0.9, 1, 0};
  } else if (name == "Tool_Completion.plist") {  // a short burst of golden stars
    d.texture = "particle_star.png";
    d.maxParticles = 60;
    d.emissionRate = 400;
    // 400 per second for 0.15 seconds gives 60 stars, exactly maxParticles. Raising the rate or
    // duration alone would run into the cap.
    d.duration = 0.15;
    d.life = 0.8, d.lifeVariance = 0.3;
    d.angle = 90, d.angleVariance = 180;
    d.speed = 260, d.speedVariance = 80;
    d.gravityY = -300;
    d.startSize = 30, d.startSizeVariance = 10, d.endSize = 8;
    d.startSpinVariance = 180, d.endSpin = 360, d.endSpinVariance = 180;
    d.startColor = {1, 0.85, 0.2, 1}, d.startColorVariance = {0, 0.15, 0.2, 0};
    d.endColor = {1, 1, 1, 0};
    d.blendAdditive = true;
  } else if (name == "View_Completion.plist") {  // the level's fanfare: a wide coloured burst
    d.texture = "particle_star.png";
    d.maxParticles = 300;
    d.emissionRate = 300;
    d.duration = 1.0;
    d.life = 1.6, d.lifeVariance = 0.5;
    d.angle = 90, d.angleVariance = 60;
    d.speed = 420, d.speedVariance = 140;
    // A star shot straight up at 420 peaks about 220 up after 1.05 seconds, so with a life of 1.6
    // it is already falling when it fades.
    d.gravityY = -400;
    d.sourceVarianceX = 60;
    d.startSize = 36, d.startSizeVariance = 14, d.endSize = 16;
    d.startSpinVariance = 180, d.endSpin = 540, d.endSpinVariance = 180;
    // Each channel varies from 0.2 to 1.0 on its own, which gives the mixed colours.
    d.startColor = {0.6, 0.6, 0.6, 1}, d.startColorVariance = {0.4, 0.4, 0.4, 0};
    d.endColor = {1, 1, 1, 0};
  } else if (name == "NetDust.plist") {  // grey dust shaken out of a cobweb
    d.texture = "particle_dust.png";
    d.maxParticles = 40;
    d.emissionRate = 60;
    d.duration = 0.4;
    d.life = 0.9, d.lifeVariance = 0.3;
    // 270 points down; with the variance the dust leaves between 220 and 320, always downwards.
    d.angle = 270, d.angleVariance = 50;
    d.speed = 60, d.speedVariance = 30;
    d.gravityY = -60;
    d.sourceVarianceX = 30, d.sourceVarianceY = 20;
    d.startSize = 22, d.startSizeVariance = 8, d.endSize = 36;
    d.startColor = {0.7, 0.7, 0.68, 0.8}, d.endColor = {0.6, 0.6, 0.58, 0};
    d.positionType = "grouped";
  } else if (name == "Spray.plist") {  // fine water mist from the spray bottle
    d.texture = "particle_soft.png";
    d.maxParticles = 60;
    d.emissionRate = 120;
    d.duration = 0.4;
    d.life = 0.45, d.lifeVariance = 0.15;
    d.angle = 0, d.angleVariance = 12;
    d.speed = 260, d.speedVariance = 60;
    d.startSize = 10, d.startSizeVariance = 4, d.endSize = 34;
    d.startColor = {0.7, 0.88, 1, 0.8}, d.endColor = {0.85, 0.95, 1, 0};
    d.positionType = "grouped";
  } else if (name == "BroomDust.plist") {  // brown dust swept up by the broom
    d.texture = "particle_dust.png";
    d.maxParticles = 50;
    d.emissionRate = 80;
    d.duration = 0.4;
    d.life = 0.8, d.lifeVariance = 0.3;
    d.angle = 120, d.angleVariance = 40;
    d.speed = 90, d.speedVariance = 40;
    // Pulls the dust back: at 120 degrees and speed 90 it rises at about 78, so it turns after
    // 0.65 of its 0.8 seconds.
    d.gravityY = -120;
    d.sourceVarianceX = 40, d.sourceVarianceY = 8;
    d.startSize = 20, d.startSizeVariance = 8, d.endSize = 40;
    d.startColor = {0.62, 0.5, 0.35, 0.85}, d.endColor = {0.55, 0.45, 0.3, 0};
    d.positionType = "grouped";
  } else if (name == "Spray_Particle.plist") {  // spray jet; the popups set its colour
    d.texture = "particle_soft.png";
    d.maxParticles = 80;
    // No duration is set, unlike Spray.plist, so the jet keeps its default of -1. The rate times
    // the mean life, 160 * 0.5, just fills maxParticles.
    d.emissionRate = 160;
    d.life = 0.5, d.lifeVariance = 0.1;
    d.angle = 150, d.angleVariance = 10;
    d.speed = 300, d.speedVariance = 50;
    d.startSize = 12, d.startSizeVariance = 4, d.endSize = 40;
    d.startColor = {1, 1, 1, 0.9}, d.endColor = {1, 1, 1, 0};
    d.positionType = "grouped";
  } else if (name == "bubblesSoap.plist") {  // soap bubbles rising from a sponge
    d.texture = "particle_bubble.png";
    d.maxParticles = 40;
    d.emissionRate = 14;
    d.life = 1.6, d.lifeVariance = 0.5;
    d.angle = 90, d.angleVariance = 30;
    d.speed = 50, d.speedVariance = 20;
    // Positive, so the bubbles speed up as they rise.
    d.gravityY = 20;
    d.sourceVarianceX = 30, d.sourceVarianceY = 15;
    d.startSize = 14, d.startSizeVariance = 8, d.endSize = 28;
    d.startColor = {0.85, 0.95, 1, 0.9}, d.endColor = {1, 1, 1, 0};
    d.positionType = "grouped";
  } else if (name == "electricity_particle.plist") {  // crackling sparks on a wire end
    d.texture = "particle_spark.png";
    d.maxParticles = 80;
    d.emissionRate = 200;
    // Lives of 0.1 to 0.26 seconds make the sparks flicker; about 200 * 0.18 = 36 show at once.
    d.life = 0.18, d.lifeVariance = 0.08;
    d.angle = 90, d.angleVariance = 180;
    d.speed = 160, d.speedVariance = 80;
    d.startSize = 26, d.startSizeVariance = 10, d.endSize = 4;
    d.startSpinVariance = 180, d.endSpinVariance = 360;
    d.startColor = {0.7, 0.85, 1, 1}, d.endColor = {1, 1, 1, 0};
    d.blendAdditive = true;
  } else if (name == "waterPipe.plist") {
    // A water jet. The shower holds it turned by -125 degrees, so the jet leaves at about 200
    // degrees: to the left and a little down, where the brush works.
    d.texture = "particle_drop.png";
    d.maxParticles = 150;
    d.emissionRate = 180;
    d.life = 0.7, d.lifeVariance = 0.15;
    // Turning by -125 adds 125 to this angle: 75 + 125 = 200. The variance of 8 then spreads the
    // jet from 192 to 208.
    d.angle = 75, d.angleVariance = 8;
    d.speed = 420, d.speedVariance = 60;
    d.gravityY = -500;
    d.sourceVarianceX = 6, d.sourceVarianceY = 6;
    d.startSize = 14, d.startSizeVariance = 4, d.endSize = 20;
    // Ends at an alpha of 0.2, where the other effects fade to 0, so the drops are still faintly
    // visible when they vanish.
    d.startColor = {0.55, 0.8, 1, 0.9}, d.endColor = {0.7, 0.9, 1, 0.2};
    d.positionType = "grouped";
  } else {
    // Names must match exactly, including case. The view is copied into a string because it cannot
    // be joined to one with +.
    throw std::invalid_argument("no particle description for \"" + std::string(name) + "\"");
  }
  return d;
}

}  // namespace assets
