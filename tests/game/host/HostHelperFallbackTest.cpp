// Without a Java VM the calls go to the host program's own services, or nowhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/host/HostHelper.h"
#include "tests/game/host/MockHostServices.h"

namespace {

using ::testing::Return;
using ::testing::StrictMock;

// Registers the mock for each test and removes it before the mock is destroyed, so HostHelper is
// not left with a dangling pointer. StrictMock turns any call without an expectation into a
// failure.
class HostHelperFallback : public ::testing::Test {
 protected:
  void SetUp() override { HostHelper::setFallbackServices(&services_); }
  void TearDown() override { HostHelper::setFallbackServices(nullptr); }

  StrictMock<MockHostServices> services_;
};

TEST_F(HostHelperFallback, EachCallReachesItsServiceWithItsText) {
  ::testing::InSequence order;
  EXPECT_CALL(services_, requestReview());
  EXPECT_CALL(services_, logEvent("Level_\xC3\xB1\xF0\x9F\x98\x80"));
  EXPECT_CALL(services_, shareTo("BigTidyburg.png"));
  // Two different answers in a row show that each query goes to the services and that no earlier
  // answer is reused.
  EXPECT_CALL(services_, disableRender()).WillOnce(Return(true));
  EXPECT_CALL(services_, disableRender()).WillOnce(Return(false));

  HostHelper::requestReview();
  HostHelper::logEvent("Level_\xC3\xB1\xF0\x9F\x98\x80");
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_TRUE(HostHelper::disableRender());
  EXPECT_FALSE(HostHelper::disableRender());
}

TEST_F(HostHelperFallback, NullTextSendsNothing) {
  // StrictMock: any call fails the test.
  HostHelper::logEvent(nullptr);
  HostHelper::OpenShare(nullptr);
}

TEST_F(HostHelperFallback, RemovedServicesAreNotCalledAndRenderIsNotDisabled) {
  // The mock still exists but is no longer registered, so any call that reached it would fail the
  // test. With nobody to ask, disableRender answers false.
  HostHelper::setFallbackServices(nullptr);
  HostHelper::requestReview();
  HostHelper::logEvent("sound_event");
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_FALSE(HostHelper::disableRender());
}

TEST_F(HostHelperFallback, AttachingNoVmKeepsTheFallback) {
  // A null VM is refused and must not switch the calls away from the fallback, which the next
  // event has to reach.
  EXPECT_FALSE(HostHelper::attachJavaVM(nullptr));
  EXPECT_CALL(services_, logEvent("share_event"));
  HostHelper::logEvent("share_event");
}

}  // namespace
