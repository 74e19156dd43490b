#pragma once

#include <string_view>

#include "desktop/DesktopHostServices.h"
#include "game/host/HostServices.h"

namespace web {

// The host activity's services in a page: each is written to the event log as the desktop writes
// it, and the console says it too ("web: host requestReview"), as a page has no review sheet or
// analytics of its own and no log file for anyone to read; a share also opens the browser's
// share sheet with the picture where the browser has one (and says in the console when it has
// none or the sheet was refused).
class WebHostServices final : public HostServices {
 public:
  void requestReview() override;
  void logEvent(std::string_view name) override;
  void shareTo(std::string_view name) override;
  bool disableRender() override { return logged_.disableRender(); }

 private:
  DesktopHostServices logged_;
};

}  // namespace web
