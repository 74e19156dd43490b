// Mesa's software OpenGL ES driver frees the pictures a process has let go of only once the
// device has finished the work queued before they went. Pictures dropped just before the end of
// a test process (its scene and renderers) would then still be held when the leak checker looks
// at exit. When this binary's tests are done, the device finishes its work first.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace {

class DeviceFinishesAtExit : public ::testing::Environment {
 public:
  // Without a current context (no test here drew with OpenGL ES) the call does nothing.
  void TearDown() override { glFinish(); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new DeviceFinishesAtExit);

}  // namespace
