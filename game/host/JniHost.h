#pragma once

#include <jni.h>

#include <array>
#include <cstddef>
#include <string>

namespace hostbridge {

// The host activity's static methods the game calls. Names and signatures are the contract with
// the host and must not change.
enum class HostMethod : std::size_t { requestReview, logEvent, ShareTo, disableRender };

// The host class and its methods, resolved once over JNI, and the calls into them.
//
// Why resolve once: FindClass from a native thread uses the system class loader, which does not
// see the app's classes; the library-load or host-registration call runs where the app's loader is
// in effect, so the class is looked up there and kept as a global reference. Method IDs stay valid
// while that reference holds the class. A missing class or method is logged once here instead of
// on every call (the scrubbing code asks disableRender after every stroke).
//
// Every JNI call that can throw is followed by an exception check that describes, logs and clears
// the exception, so a failing host never leaves an exception pending for the next JNI user.
class JniHost {
 public:
  JniHost() = default;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;
  // Deliberately does not release the global reference: at process exit the VM may already be
  // gone. release() is the orderly way out.
  ~JniHost() = default;

  // Drops any earlier class, then looks up `classPath` (JNI form) and the four methods. Returns
  // true when the class was found, even if some methods are missing.
  bool attach(JavaVM* vm, const std::string& classPath);
  // Releases the class reference and forgets the VM.
  void release();

  bool hasHostClass() const { return hostClass_ != nullptr; }

  // Calls a "()V" method.
  void callVoid(HostMethod method);
  // Calls a "(Ljava/lang/String;)V" method with `utf8` converted to a Java string.
  void callWithString(HostMethod method, const char* utf8);
  // Calls a "()Z" method; false when it is missing or throws.
  bool callBoolean(HostMethod method);

 private:
  jmethodID methodId(HostMethod method) const { return methods_[static_cast<std::size_t>(method)]; }
  // The env to call through, or nullptr when there is nothing to call.
  JNIEnv* envFor(HostMethod method) const;

  JavaVM* vm_ = nullptr;
  jclass hostClass_ = nullptr;  // global reference
  std::array<jmethodID, 4> methods_{};
};

}  // namespace hostbridge
