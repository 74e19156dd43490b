#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/Texture.h"

namespace engine {

// A particle emitter described by a property list (the keys are documented in ParticleConfig.h).
// It runs from its per-frame update once it enters the running scene: it emits while active, moves
// and ages its particles, and is finished when it no longer emits and no particle is left. Random
// numbers come from the platform's random source, so a seeded run repeats exactly.
//
// Particles are born at the emitter's origin (its position; content size is 0) within the source
// variance and then, by position type:
//   Free     live in world space: moving, turning or scaling the emitter (or anything above it)
//            afterwards leaves them where they are;
//   Grouped  live in the emitter's space: they move, turn and scale with it;
//   Relative live in the emitter's parent's space: they follow the parent but not the emitter.
//
// A missing or unreadable description gives an empty system that is finished at once (logged once
// by name).
class ParticleSystem : public Node {
 public:
  using PositionType = ParticlePositionType;

  ParticleSystem();
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithConfig(const ParticleConfig& config, const std::string& name);

  const char* className() const override { return "ParticleSystem"; }
  const std::string& pictureName() const override { return plistName_; }

  void setStartColor(Color4F c) { config_.startColor = c; }
  Color4F getStartColor() const { return config_.startColor; }
  void setEndColor(Color4F c) { config_.endColor = c; }
  Color4F getEndColor() const { return config_.endColor; }
  // Seconds of emission from the (re)start; -1 emits for ever.
  void setDuration(float seconds) { config_.duration = seconds; }
  float getDuration() const { return config_.duration; }
  // Seconds each new particle lives.
  void setLife(float seconds) { config_.life = seconds; }
  float getLife() const { return config_.life; }
  void setPositionType(PositionType type) { config_.positionType = type; }
  PositionType getPositionType() const { return config_.positionType; }
  const ParticleConfig& config() const { return config_; }

  // Starts emitting again from the beginning; particles alive are dropped.
  void resetSystem();
  // Stops emitting; living particles play out.
  void stopSystem();
  // Once finished (not emitting and no particle left), remove itself from its parent.
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  bool isActive() const { return active_; }
  bool isFinished() const { return !active_ && particles_.empty(); }
  std::size_t particleCount() const { return particles_.size(); }

  // Where a particle is in world design units (for tests and debugging).
  Vec2 particleWorldPosition(std::size_t index) const;

  void onEnter() override;
  void update(float dt) override;
  void draw(Canvas& canvas, const AffineTransform& world) override;

 private:
  struct Particle {
    Vec2 pos;  // in the emitter's space as it was at the particle's birth
    Vec2 velocity;
    // Free: the emitter's node-to-world transform at birth; Relative: its node-to-parent one.
    AffineTransform birthFrame;
    float life = 0, age = 0;
    float size = 0, sizeDelta = 0;
    float spin = 0, spinDelta = 0;
    Color4F color, colorDelta;
  };

  void emit(const AffineTransform& birthFrame);
  float randomMinus1To1();
  AffineTransform birthFrame() const;
  AffineTransform particleSpaceToWorld(const Particle& p, const AffineTransform& world) const;

  ParticleConfig config_;
  std::string plistName_;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;
  bool active_ = false;
  bool autoRemove_ = false;
  double elapsed_ = 0;
  double emitDebt_ = 0;
};

}  // namespace engine
