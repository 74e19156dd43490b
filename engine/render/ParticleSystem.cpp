/*
 * Turns a particle description into a running effect. Creation holds the config to its ranges and
 * starts emission; each update then moves and ages the living particles, drops the expired ones
 * and only afterwards gives birth to new ones, and drawing maps every particle from its own space
 * to the world. A particle gets its life, rates of change and birth frame when it is born, so a
 * later change of life or colours in the config touches only particles born after it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/core/ReleasePool.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleConfigCache.h"
#include "engine/render/ParticleConfigRanges.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Variance may push a channel outside 0..1: a base of 0.9 with 0.3 added would give 1.2 and is
// held at 1.
float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Broken descriptions are reported once per name, like missing ones (which the search paths
// report), so a burst fired on every tap does not flood the log.
bool firstReportOf(const std::string& name) {
  // Shared by broken and out-of-range reports, so a name gets one line in the log for either, not
  // one for each.
  static std::set<std::string, std::less<>> reported;
  return reported.insert(name).second;
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  const auto path = Platform::instance().searchPaths().resolveOrLog(plistFile);
  if (!path) {
    ParticleSystem* empty = make<ParticleSystem>();
    empty->plistName_ = plistFile;
    return empty;  // never active, no particles: finished at once
  }
  ParticleConfigResult loaded = ParticleConfigCache::instance().load(*path);
  if (!loaded.config) {
    if (firstReportOf(plistFile))
      log("broken particle description " + plistFile + ": " + loaded.error);
    ParticleSystem* empty = make<ParticleSystem>();
    empty->plistName_ = plistFile;
    return empty;
  }
  // Passes on the name as requested, not the resolved path, so pictureName() and the log show what
  // the caller asked for.
  return createWithConfig(*loaded.config, plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config,
                                                 const std::string& name) {
  ParticleSystem* system = make<ParticleSystem>();
  std::vector<std::string> held;
  // The caller's config stays as it was; an emission rate of 9000, say, runs here as 5000.
  system->config_ = heldToSaneRanges(config, held);
  if (!held.empty() && firstReportOf(name)) {
    std::string words = "particle description " + name + " out of sane ranges, held within them:";
    for (std::size_t i = 0; i < held.size(); ++i) words += (i == 0 ? " " : ", ") + held[i];
    log(words);
  }
  system->plistName_ = name;
  if (!config.texture.empty()) system->texture_ = TextureCache::instance().get(config.texture);
  // Uses the held count, since a negative one would become a huge size_t.
  system->particles_.reserve(static_cast<std::size_t>(system->config_.maxParticles));
  // Sets the system active, which is what tells it from the empty systems create() returns on
  // failure.
  system->resetSystem();
  return system;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  emitDebt_ = 0;
}

// Leaves elapsed_ and the living particles alone; resetSystem() is the way to start over.
void ParticleSystem::stopSystem() {
  active_ = false;
  emitDebt_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

// The divisor is 2^32 - 1, so 0 gives -1 and the largest number gives exactly 1, both ends
// included. Every call uses up one number of the platform's source, so adding, dropping or
// reordering calls changes what a seeded run shows.
float ParticleSystem::randomMinus1To1() {
  const std::uint32_t r = Platform::instance().random().next();
  return static_cast<float>(static_cast<double>(r) / 4294967295.0 * 2.0 - 1.0);
}

// Grouped gets the identity, because particleSpaceToWorld() doesn't read the birth frame for that
// type.
AffineTransform ParticleSystem::birthFrame() const {
  switch (config_.positionType) {
    case PositionType::Free:
      return nodeToWorldTransform();
    case PositionType::Relative:
      return nodeToParentTransform();
    case PositionType::Grouped:
      break;
  }
  return {};
}

void ParticleSystem::emit(const AffineTransform& birthFrame) {
  const ParticleConfig& c = config_;
  Particle p;
  p.life = c.life + c.lifeVariance * randomMinus1To1();
  // Written as a negation so that a NaN is refused too; the rates below divide by life. The caller
  // still counts the attempt as a paid birth.
  if (!(p.life > 0)) return;
  p.pos = {c.sourceVarianceX * randomMinus1To1(), c.sourceVarianceY * randomMinus1To1()};
  const double radians =
      static_cast<double>(c.angle + c.angleVariance * randomMinus1To1()) * std::numbers::pi / 180.0;
  const float speed = c.speed + c.speedVariance * randomMinus1To1();
  p.velocity = {static_cast<float>(std::cos(radians)) * speed,
                static_cast<float>(std::sin(radians)) * speed};
  p.birthFrame = birthFrame;

  p.size = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
  // The sentinel -1 ends at the size actually drawn for this particle, variance included, so its
  // size stays constant.
  const float endSize = c.endSize == -1.0f
                            ? p.size
                            : std::max(0.0f, c.endSize + c.endSizeVariance * randomMinus1To1());
  // Rates are per second of life: from 32 to 0 over 2 seconds is -16.
  p.sizeDelta = (endSize - p.size) / p.life;
  p.spin = c.startSpin + c.startSpinVariance * randomMinus1To1();
  const float endSpin = c.endSpin + c.endSpinVariance * randomMinus1To1();
  p.spinDelta = (endSpin - p.spin) / p.life;

  const auto vary = [this](const Color4F& base, const Color4F& variance) {
    const float r = clamp01(base.r + variance.r * randomMinus1To1());
    const float g = clamp01(base.g + variance.g * randomMinus1To1());
    const float b = clamp01(base.b + variance.b * randomMinus1To1());
    const float a = clamp01(base.a + variance.a * randomMinus1To1());
    return Color4F{r, g, b, a};
  };
  p.color = vary(c.startColor, c.startColorVariance);
  const Color4F end = vary(c.endColor, c.endColorVariance);
  p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life,
                  (end.b - p.color.b) / p.life, (end.a - p.color.a) / p.life};
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  if (dt < 0) dt = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already counts in this step: from rest,
    // gravityY -100 and dt 0.1 give velocity -10 and a move of -1.
    p.velocity += Vec2{config_.gravityX, config_.gravityY} * dt;
    p.pos += p.velocity * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
    p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
               clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
  }
  // Expired particles go before the births below, so their places can be filled in the same frame.
  // Newborns are first moved by the next update.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (active_) {
    const auto limit =
        static_cast<std::size_t>(std::clamp(config_.maxParticles, 0, kMaxLiveParticles));
    // Never more births owed than one frame may bring: a huge emission rate, or a long frame, must
    // not become a debt that no frame can pay off (past 2^53 subtracting one changes nothing), nor
    // a frame of thousands of births whose particles live no time at all and never fill the system.
    const auto mostThisFrame = std::min(limit, static_cast<std::size_t>(kMaxBirthsPerFrame));
    // The fraction left over carries to the next frame: 10 per second at dt 0.05 owes 0.5, one
    // birth every second frame. With a limit of 500, a rate of 5000 and dt 0.1 would owe 500 but
    // is held to 201, of which 200 can be born now.
    emitDebt_ = std::min(emitDebt_ + static_cast<double>(dt) * config_.emissionRate,
                         static_cast<double>(mostThisFrame) + 1.0);
    // One frame serves all births of this update and is worked out only when a birth is due.
    const AffineTransform frame = emitDebt_ >= 1.0 ? birthFrame() : AffineTransform{};
    for (std::size_t born = 0;
         emitDebt_ >= 1.0 && particles_.size() < limit && born < mostThisFrame; ++born) {
      emit(frame);
      emitDebt_ -= 1.0;
    }
    // A full system does not save up births for a flood when room frees up.
    if (particles_.size() >= limit) emitDebt_ = std::min(emitDebt_, 1.0);
    // Time is counted after the births, so even a duration of 0 emits for one update. A negative
    // duration never stops.
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
  }

  // Comes last, so no member is touched once the parent has let go of the node.
  if (autoRemove_ && isFinished() && getParent() != nullptr) removeFromParent();
}

// For Relative, world times the inverse of the node's present transform leaves the parent's world
// transform. With the parent at x 100 and the emitter moved from 10 to 50 since the birth, 150 -
// 50 + 10 places the particle's origin at 110.
AffineTransform ParticleSystem::particleSpaceToWorld(const Particle& p,
                                                     const AffineTransform& world) const {
  switch (config_.positionType) {
    case PositionType::Grouped:
      break;
    case PositionType::Free:
      return p.birthFrame;  // where the emitter stood when the particle was born
    case PositionType::Relative:
      // The parent as it is now, the emitter as it was at birth.
      return world * nodeToParentTransform().inverted() * p.birthFrame;
  }
  return world;
}

// Throws std::out_of_range for a bad index. Indices shift when update() erases expired particles.
Vec2 ParticleSystem::particleWorldPosition(std::size_t index) const {
  const Particle& p = particles_.at(index);
  return particleSpaceToWorld(p, nodeToWorldTransform()).apply(p.pos);
}

void ParticleSystem::draw(Canvas& canvas, const AffineTransform& world) {
  if (!texture_ || particles_.empty()) return;
  const auto w = static_cast<float>(texture_->width());
  const auto h = static_cast<float>(texture_->height());
  // The particle's size is the length of the picture's longer side: a 64x32 picture at size 32 is
  // scaled by 0.5 and drawn 32x16.
  const float extent = std::max(w, h);
  TextureDraw d;
  d.texture = texture_.get();
  d.source = {0, 0, w, h};
  d.size = {w, h};
  d.blend = config_.blendAdditive ? BlendMode::Additive : BlendMode::Normal;
  const float nodeOpacity = static_cast<float>(getOpacity()) / 255.0f;
  for (const Particle& p : particles_) {
    if (p.size <= 0) continue;
    const Color4B colour = p.color.toBytes();
    d.tint = {colour.r, colour.g, colour.b};
    d.opacity = static_cast<std::uint8_t>(std::lround(static_cast<float>(colour.a) * nodeOpacity));
    if (d.opacity == 0) continue;
    const float scale = p.size / extent;
    // Applied from right to left: centre the picture on the origin, scale, spin, move to the
    // particle's position, then go to world space. Spinning before centring would swing the
    // picture around its corner.
    const AffineTransform t =
        particleSpaceToWorld(p, world) * AffineTransform::translation(p.pos.x, p.pos.y) *
        AffineTransform::rotationClockwise(p.spin) * AffineTransform::scaling(scale, scale) *
        AffineTransform::translation(-w / 2, -h / 2);
    canvas.drawTexture(d, t);
  }
}

}  // namespace engine
