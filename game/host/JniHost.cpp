/*
 * Resolves a Java class and its static methods by name, then forwards game calls to them through
 * JNI. attach() has to run first, because it fills the class reference and method ID table that
 * the call functions read. Those functions go through envFor(), which gives no environment while
 * the class or the requested method is unresolved, so such a call returns without doing anything.
 * release() returns the object to that unresolved state.
 */
#include "game/host/JniHost.h"

#include <string_view>

#include "engine/platform/Log.h"
#include "game/host/JniThreadEnv.h"
#include "game/host/ModifiedUtf8.h"

namespace hostbridge {
namespace {

struct MethodSignature {
  HostMethod method;
  const char* name;
  const char* signature;
};

// Rows must stay in HostMethod order, because nameOf() uses the enum value as the row index:
// disableRender is 3 and must be the fourth row.
constexpr std::array<MethodSignature, 4> kSignatures{{
    {HostMethod::requestReview, "requestReview", "()V"},
    {HostMethod::logEvent, "logEvent", "(Ljava/lang/String;)V"},
    {HostMethod::ShareTo, "ShareTo", "(Ljava/lang/String;)V"},
    {HostMethod::disableRender, "disableRender", "()Z"},
}};

const char* nameOf(HostMethod method) {
  return kSignatures[static_cast<std::size_t>(method)].name;
}

// Describes (the VM prints the stack trace on its error stream), logs and clears a pending
// exception. Returns true when there was one.
bool clearException(JNIEnv* env, std::string_view during) {
  if (env->ExceptionCheck() == JNI_FALSE) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  engine::log(std::string("host: Java exception during ") + std::string(during));
  return true;
}

}  // namespace

bool JniHost::attach(JavaVM* vm, const std::string& classPath) {
  // Drops the old class while vm_ still names the VM it came from; a failure further down then
  // leaves no class behind.
  release();
  JNIEnv* env = currentThreadEnv(vm);
  if (env == nullptr) {
    engine::log("host: no JNI environment for this thread");
    return false;
  }
  vm_ = vm;

  jclass local = env->FindClass(classPath.c_str());
  if (clearException(env, "FindClass " + classPath) || local == nullptr) {
    engine::log("host: host class " + classPath + " not found; host calls do nothing");
    return false;
  }
  hostClass_ = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  if (clearException(env, "NewGlobalRef") || hostClass_ == nullptr) {
    hostClass_ = nullptr;
    return false;
  }

  for (const MethodSignature& entry : kSignatures) {
    // A failed lookup leaves NoSuchMethodError pending, which has to be cleared before the next
    // lookup. The null ID then makes envFor() turn that one call away while the others still work.
    jmethodID id = env->GetStaticMethodID(hostClass_, entry.name, entry.signature);
    if (clearException(env, std::string("GetStaticMethodID ") + entry.name) || id == nullptr) {
      engine::log(std::string("host: ") + classPath + " has no static " + entry.name +
                  entry.signature + "; that call does nothing");
      id = nullptr;
    }
    methods_[static_cast<std::size_t>(entry.method)] = id;
  }
  return true;
}

void JniHost::release() {
  if (hostClass_ != nullptr) {
    // Needs vm_, so the VM pointer is cleared last.
    if (JNIEnv* env = currentThreadEnv(vm_)) env->DeleteGlobalRef(hostClass_);
  }
  hostClass_ = nullptr;
  methods_.fill(nullptr);
  vm_ = nullptr;
}

JNIEnv* JniHost::envFor(HostMethod method) const {
  if (hostClass_ == nullptr || methodId(method) == nullptr) return nullptr;
  return currentThreadEnv(vm_);
}

void JniHost::callVoid(HostMethod method) {
  JNIEnv* env = envFor(method);
  if (env == nullptr) return;
  env->CallStaticVoidMethod(hostClass_, methodId(method));
  clearException(env, nameOf(method));
}

void JniHost::callWithString(HostMethod method, const char* utf8) {
  if (utf8 == nullptr) return;
  JNIEnv* env = envFor(method);
  if (env == nullptr) return;
  const std::string converted = toModifiedUtf8(utf8);
  jstring argument = env->NewStringUTF(converted.c_str());
  if (clearException(env, std::string("NewStringUTF for ") + nameOf(method)) ||
      argument == nullptr) {
    return;
  }
  env->CallStaticVoidMethod(hostClass_, methodId(method), argument);
  clearException(env, nameOf(method));
  // A native thread has no Java frame to free local references for it; without this every call
  // from the render loop would keep one string alive.
  env->DeleteLocalRef(argument);
}

bool JniHost::callBoolean(HostMethod method) {
  JNIEnv* env = envFor(method);
  if (env == nullptr) return false;
  const jboolean answer = env->CallStaticBooleanMethod(hostClass_, methodId(method));
  // After an exception the returned value means nothing, so the check comes before answer is used.
  if (clearException(env, nameOf(method))) return false;
  return answer != JNI_FALSE;
}

}  // namespace hostbridge
