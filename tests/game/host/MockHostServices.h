/*
 * Gives tests a host whose calls gmock records, so expectations can be set on them without a real
 * platform behind.
 */
#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "game/host/HostServices.h"

class MockHostServices : public HostServices {
 public:
  MOCK_METHOD(void, requestReview, (), (override));
  MOCK_METHOD(void, logEvent, (std::string_view name), (override));
  MOCK_METHOD(void, shareTo, (std::string_view name), (override));
  MOCK_METHOD(bool, disableRender, (), (override));
};
