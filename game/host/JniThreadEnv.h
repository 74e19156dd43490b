#pragma once

#include <jni.h>

namespace hostbridge {

// The calling thread's JNIEnv. The game calls the host from the engine's main thread, which the
// host activity's VM already knows; a call from any other native thread attaches that thread
// first and detaches it again when the thread ends, so the VM never keeps a dead thread and a
// thread is attached at most once. Returns nullptr when the VM refuses (wrong JNI version, out of
// memory). Must not be used after the VM has been destroyed.
JNIEnv* currentThreadEnv(JavaVM* vm);

}  // namespace hostbridge
