#include "game/host/JniThreadEnv.h"

namespace hostbridge {
namespace {

// Detaches, at thread exit, a thread this bridge attached. Threads that were attached by someone
// else (the VM's own threads, the host activity's main thread) are left alone.
class AttachedThread {
 public:
  AttachedThread() = default;
  AttachedThread(const AttachedThread&) = delete;
  AttachedThread& operator=(const AttachedThread&) = delete;
  ~AttachedThread() {
    if (vm_ != nullptr) vm_->DetachCurrentThread();
  }
  void remember(JavaVM* vm) { vm_ = vm; }

 private:
  JavaVM* vm_ = nullptr;
};

thread_local AttachedThread attachedThread;

constexpr jint kJniVersion = JNI_VERSION_1_6;

// AttachCurrentThread takes void** in the JDK's jni.h and JNIEnv** in the phone NDK's; this slot
// converts to whichever the header declares.
struct EnvSlot {
  JNIEnv* env = nullptr;
  operator JNIEnv**() { return &env; }
  operator void**() { return reinterpret_cast<void**>(&env); }
};

}  // namespace

JNIEnv* currentThreadEnv(JavaVM* vm) {
  if (vm == nullptr) return nullptr;
  void* env = nullptr;
  const jint status = vm->GetEnv(&env, kJniVersion);
  if (status == JNI_OK) return static_cast<JNIEnv*>(env);
  if (status != JNI_EDETACHED) return nullptr;

  JavaVMAttachArgs args{kJniVersion, const_cast<char*>("tidyburg-native"), nullptr};
  EnvSlot attached;
  if (vm->AttachCurrentThread(attached, &args) != JNI_OK) return nullptr;
  attachedThread.remember(vm);
  return attached.env;
}

}  // namespace hostbridge
