#pragma once

namespace desktop {

// SIGINT and SIGTERM ask a run to stop: the handler only sets a flag, and the hosts look at it
// once a frame, so the run ends at the next frame through the normal shutdown (the recording
// finished, the store's last flush as at any end) rather than in the middle of one.
//
// Installed before anything else starts: SDL puts its own handlers on these signals only where
// none is installed, and its handlers turn them into a quit event that a headless run never reads.
void installStopSignalHandlers();

// The signal that asked the run to stop, or 0.
int stopSignal();

// The exit status a shell expects of a process that a signal stopped: 128 + the signal's number
// (130 for SIGINT, 143 for SIGTERM).
int exitStatusForStopSignal(int signal);

}  // namespace desktop
