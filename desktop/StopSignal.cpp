#include "desktop/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace desktop {

namespace {

volatile std::sig_atomic_t requestedStop = 0;

void onStopSignal(int signal) {
  requestedStop = signal;
}

}  // namespace

void installStopSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  // A blocking call the signal interrupts (a frame's wait, a write) goes on: the frame loop is
  // what ends the run. A second signal is not caught, so a run that no longer reaches its next
  // frame still ends at once.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM}) {
    // A signal the parent had ignored (a shell's background job ignores SIGINT) stays ignored.
    struct sigaction inherited {};
    if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int stopSignal() {
  return requestedStop;
}

int exitStatusForStopSignal(int signal) {
  constexpr int kKilledBySignal = 128;
  return kKilledBySignal + signal;
}

}  // namespace desktop
