#pragma once

#include <jni.h>

#include <optional>
#include <string>

// The one Java VM of a test process (a process can create only one), started on first use with
// the compiled test host classes on its class path and -Xcheck:jni, so that JNI misuse (an
// exception left unchecked, local references piling up) shows up as VM warnings. Everything the
// VM prints through its own output channel is captured and can be taken by the test.
class TestJavaVm {
 public:
  static TestJavaVm& instance();

  JavaVM* vm() const { return vm_; }
  // The main thread's environment (the thread that created the VM).
  JNIEnv* env() const { return env_; }

  // Text the VM printed since the last call, then forgets it.
  std::string takeVmOutput();

  // Reads and writes of static fields of a test host class; a failed lookup fails the test.
  int intField(const char* className, const char* field);
  void setIntField(const char* className, const char* field, int value);
  void setBooleanField(const char* className, const char* field, bool value);
  // nullopt when the field holds null.
  std::optional<std::u16string> stringField(const char* className, const char* field);
  void clearStringField(const char* className, const char* field);

 private:
  TestJavaVm();
  jclass findClass(const char* className);

  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};
