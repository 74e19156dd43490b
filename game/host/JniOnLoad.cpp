// The library's entry points for the Java VM. On a phone the VM loads the game library and calls
// JNI_OnLoad on the thread that loads it, whose class loader sees the app's classes: the one place
// where the host class can be found reliably. Kept in its own object library
// (game_host_jni_onload) so that only the phone's shared library carries these symbols.
#include <jni.h>

#include "game/host/HostHelper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  HostHelper::attachJavaVM(vm);
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
  HostHelper::detachJavaVM();
}
