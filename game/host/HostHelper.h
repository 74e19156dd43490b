#pragma once

#include <string>
#include <string_view>

class HostServices;

// The Java VM as <jni.h> declares it (the same declarations, so the two agree), so that the game's
// screens, which include this header for their calls, never need the JNI headers.
struct JavaVM_;
typedef JavaVM_ JavaVM;

// The game's door to the host activity: four static calls, made from the engine's main thread.
// The game never learns whether a call reached anyone; without a host every call does nothing and
// disableRender() answers false.
//
// Where a call goes, decided per call:
//   1. a Java VM is attached and its host class was found: the host class's static method over
//      JNI (requestReview "()V", logEvent "(Ljava/lang/String;)V", ShareTo "(Ljava/lang/String;)V",
//      disableRender "()Z"). A method the class lacks does nothing (disableRender: false);
//   2. otherwise the fallback services, if the host program set any (the desktop program does);
//   3. otherwise nowhere.
// A null text argument sends nothing on any route. Text is UTF-8; it reaches Java unchanged
// (characters above U+FFFF included), with ill-formed bytes replaced by U+FFFD.
//
// Host class path: the compiled-in default is "org/tidyburg/app/AppActivity". The environment
// variable TIDYBURG_HOST_CLASS overrides it, and setHostClassPath() overrides both. Dots or
// slashes may separate the package parts. The path is read when the VM is attached.
//
// Threads: the host program configures the bridge (class path, attach, fallback) before the game
// makes its first call, on the main thread. The calls themselves may come from any thread: a native
// thread unknown to the VM is attached on its first call and detached when it ends.
class HostHelper {
 public:
  HostHelper() = delete;

  // --- the game's calls ---
  static void requestReview();
  static void logEvent(const char* name);
  // `file` is the bare name of a picture in the writable folder; the host resolves it there.
  static void OpenShare(const char* file);
  static bool disableRender();

  // --- the host program's set-up ---
  // Registers the VM and looks up the host class once, with the calling thread's class loader:
  // call it from JNI_OnLoad (see JniOnLoad.cpp) or from a thread the app's Java code made.
  // Returns true when the host class was found. Attaching again re-resolves (and drops the old
  // class reference).
  static bool attachJavaVM(JavaVM* vm);
  // Forgets the VM and releases the class reference (JNI_OnUnload, tests).
  static void detachJavaVM();
  // Sets the host class path for the next attach. Returns false, keeping the earlier setting, for
  // a name that is not a Java class name.
  static bool setHostClassPath(std::string_view classPath);
  // Back to TIDYBURG_HOST_CLASS or the default.
  static void clearHostClassPath();
  // The class path the next attach would use, in JNI form.
  static std::string hostClassPath();
  // Services used when no host class is reachable over JNI; nullptr removes them. Not owned: the
  // caller keeps them alive until it sets another or nullptr.
  static void setFallbackServices(HostServices* services);
};
