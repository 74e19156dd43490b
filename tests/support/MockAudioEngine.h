/*
 * A gmock implementation of the engine's audio interface, which lets a test check the calls that
 * reach the backend without playing a sound.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/audio/AudioEngine.h"

namespace testsupport {

// An audio backend whose every call a test can expect or forbid.
class MockAudioEngine : public engine::AudioEngine {
 public:
  MOCK_METHOD(void, playMusic, (const std::string&, bool), (override));
  MOCK_METHOD(void, stopMusic, (), (override));
  MOCK_METHOD(void, pauseMusic, (), (override));
  MOCK_METHOD(void, resumeMusic, (), (override));
  MOCK_METHOD(void, setMusicVolume, (float), (override));
  // Unless a test sets an action, gmock returns 0 here, not the volume last set.
  MOCK_METHOD(float, musicVolume, (), (const, override));
  // The returned id is likewise 0 by default; give distinct ids where a test stops one effect
  // among several.
  MOCK_METHOD(unsigned, playEffect, (const std::string&, bool, float, float, float), (override));
  MOCK_METHOD(void, stopEffect, (unsigned), (override));
  MOCK_METHOD(void, stopAllEffects, (), (override));
  MOCK_METHOD(void, pauseAllEffects, (), (override));
  MOCK_METHOD(void, resumeAllEffects, (), (override));
  MOCK_METHOD(void, setEffectsVolume, (float), (override));
  MOCK_METHOD(float, effectsVolume, (), (const, override));
};

}  // namespace testsupport
