// Runs this binary's tests with OpenGL ES as the backend: the canvas's own tests hold for both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/RenderBackend.h"

namespace {

class GlesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(engine::useRenderBackend(engine::RenderBackend::Gles, error)) << error;
  }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new GlesEnvironment);

}  // namespace
