#pragma once

#include <string>

namespace engine {
class Node;
}

// Sound effects as every screen plays them: always pitch 1.0, pan 0.0, gain 1.0, and always asked
// of the audio engine (muting is the audio engine's volume, set by the title screen).

// Plays `file` once.
void playSound(const std::string& file);
// The tap on a room item or a popup tool.
void tapSound();
// Every button press on the menus and the completion overlay.
void buttonSound();
// One praise voice, picked by a 32-bit random number modulo 7.
void SoundAppriciation();

// Plays `file` looping and remembers its id in onSound for stopRepeatSound(). The id of a loop
// started earlier is overwritten, so that loop can no longer be stopped this way.
void RepeatSound(const std::string& file);

// The throttled tool sound: unless one is busy (soundON), plays `file` once, remembers its id in
// onSound and keeps soundON set for `delay` seconds, timed on `node`. A tool calling it on every
// finger move thus sounds at most once per delay. If `node` leaves the scene before the delay is
// over, the busy time ends with it.
void RepeatSound(engine::Node* node, const std::string& file, float delay);

// Stops the effect whose id is in onSound. soundON is left as it is.
void stopRepeatSound();
