/*
 * Builds bursts in layers: the completion versions only choose the files and the point, and
 * particleBurst() does the work.
 */
#include "game/app/Burst.h"

#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "game/app/SoundHelpers.h"

namespace {
constexpr int kBurstZ = 100000;
}

void particleBurst(engine::Node* parent, engine::Vec2 at, const char* sound,
                   const char* particles) {
  // Checked before the sound, so a missing parent gives neither sound nor particles.
  if (parent == nullptr) return;
  playSound(sound);
  auto* burst = engine::ParticleSystem::create(particles);
  burst->setPosition(at);
  burst->setAutoRemoveOnFinish(true);
  parent->addChild(burst, kBurstZ);
}

void completionBurst(engine::Node* parent, engine::Vec2 at) {
  particleBurst(parent, at, "Particle1.mp3", "Tool_Completion.plist");
}

void completionBurstOn(engine::Node* node) {
  if (node == nullptr) return;
  // The burst becomes the node's child, so half its size is the centre: 200 x 100 gives (100, 50).
  const engine::Size size = node->getContentSize();
  completionBurst(node, {size.width * 0.5f, size.height * 0.5f});
}
