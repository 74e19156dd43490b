/*
 * Starts a Java VM inside the test process and gives tests access to static fields of the Java
 * host classes. The first call of instance() creates the VM, and the accessors then work through
 * the environment of that creating thread. Lookup errors are turned into test failures with the
 * Java exception cleared, so that the next JNI call starts without one pending. VM messages take a
 * separate path: a print hook appends them to a locked buffer until a test takes them.
 */
#include "tests/game/host/TestJavaVm.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>

#ifndef TIDYBURG_TEST_JAVA_CLASSES
#error "TIDYBURG_TEST_JAVA_CLASSES must name the folder of the compiled test host classes"
#endif

namespace {

// Apart from the TestJavaVm instance because the VM already prints while it is being created,
// that is, while instance() is still constructing.
struct VmOutput {
  // Guards text, since the VM may print from its own threads while a test takes the output.
  std::mutex mutex;
  std::string text;
};

// A function-local static is built on first use, so the print hook finds it whenever the VM first
// calls.
VmOutput& vmOutput() {
  static VmOutput output;
  return output;
}

// Has the signature of vfprintf because the VM calls it in place of that function, hence the
// returned length.
jint JNICALL captureVmOutput(FILE* /*stream*/, const char* format, va_list args) {
  // A longer message is cut to 2047 characters, and vsnprintf still ends it with a NUL.
  std::array<char, 2048> buffer{};
  const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
  // Zero means nothing to add and a negative value means a formatting error; neither touches the
  // text.
  if (written > 0) {
    VmOutput& output = vmOutput();
    std::lock_guard lock(output.mutex);
    output.text += buffer.data();
  }
  return written;
}

}  // namespace

TestJavaVm& TestJavaVm::instance() {
  // The VM is never destroyed: it lives to the end of the process.
  static TestJavaVm created;
  return created;
}

TestJavaVm::TestJavaVm() {
  vmOutput();  // exists before the VM can print
  // The options keep a bare pointer into this string, so it has to stay alive and unchanged until
  // JNI_CreateJavaVM returns.
  std::string classPath = std::string("-Djava.class.path=") + TIDYBURG_TEST_JAVA_CLASSES;
  std::array<JavaVMOption, 4> options{{
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xrs"), nullptr},  // leave the process's signals to the test runner
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
  }};
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // An option the VM does not know makes the start fail instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  // Throwing leaves the static in instance() unconstructed, so a later call tries the start again.
  if (JNI_CreateJavaVM(&vm_, &env, &args) != JNI_OK) {
    throw std::runtime_error("cannot start the test Java VM");
  }
  env_ = static_cast<JNIEnv*>(env);
}

std::string TestJavaVm::takeVmOutput() {
  VmOutput& output = vmOutput();
  std::lock_guard lock(output.mutex);
  std::string taken;
  // The swap empties the buffer under the same lock, so a message printed meanwhile lands either
  // in this result or in the next one.
  taken.swap(output.text);
  return taken;
}

// Returns a local reference that the caller must delete, or null after recording a test failure.
jclass TestJavaVm::findClass(const char* className) {
  jclass found = env_->FindClass(className);
  // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until it is
  // cleared.
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    found = nullptr;
  }
  if (found == nullptr) ADD_FAILURE() << "test host class " << className << " not found";
  return found;
}

// Gives -1 when the lookup fails; the recorded failure tells this apart from a field that really
// holds -1.
int TestJavaVm::intField(const char* className, const char* field) {
  jclass cls = findClass(className);
  if (cls == nullptr) return -1;
  // The signature is part of the lookup: a field of that name with another type counts as missing.
  const jfieldID id = env_->GetStaticFieldID(cls, field, "I");
  int value = -1;
  if (id != nullptr) value = env_->GetStaticIntField(cls, id);
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    ADD_FAILURE() << "no int field " << className << "." << field;
  }
  // The test thread does not return to Java between calls, so local references would pile up
  // without this.
  env_->DeleteLocalRef(cls);
  return value;
}

void TestJavaVm::setIntField(const char* className, const char* field, int value) {
  jclass cls = findClass(className);
  if (cls == nullptr) return;
  const jfieldID id = env_->GetStaticFieldID(cls, field, "I");
  if (id != nullptr) env_->SetStaticIntField(cls, id, value);
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    ADD_FAILURE() << "no int field " << className << "." << field;
  }
  env_->DeleteLocalRef(cls);
}

void TestJavaVm::setBooleanField(const char* className, const char* field, bool value) {
  jclass cls = findClass(className);
  if (cls == nullptr) return;
  const jfieldID id = env_->GetStaticFieldID(cls, field, "Z");
  if (id != nullptr) env_->SetStaticBooleanField(cls, id, value ? JNI_TRUE : JNI_FALSE);
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    ADD_FAILURE() << "no boolean field " << className << "." << field;
  }
  env_->DeleteLocalRef(cls);
}

std::optional<std::u16string> TestJavaVm::stringField(const char* className, const char* field) {
  jclass cls = findClass(className);
  if (cls == nullptr) return std::nullopt;
  // Stays empty for a null field as well as for a failed lookup, but only the latter fails the
  // test. An empty Java string gives an engaged, empty result.
  std::optional<std::u16string> result;
  const jfieldID id = env_->GetStaticFieldID(cls, field, "Ljava/lang/String;");
  if (id != nullptr) {
    auto text = static_cast<jstring>(env_->GetStaticObjectField(cls, id));
    if (text != nullptr) {
      // Read as UTF-16 code units, so the check does not go back through modified UTF-8.
      const jsize length = env_->GetStringLength(text);
      std::u16string units(static_cast<std::size_t>(length), u'\0');
      env_->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
      result = std::move(units);
      env_->DeleteLocalRef(text);
    }
  }
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    ADD_FAILURE() << "no String field " << className << "." << field;
  }
  env_->DeleteLocalRef(cls);
  return result;
}

void TestJavaVm::clearStringField(const char* className, const char* field) {
  jclass cls = findClass(className);
  if (cls == nullptr) return;
  const jfieldID id = env_->GetStaticFieldID(cls, field, "Ljava/lang/String;");
  // Stores null, after which stringField() gives nullopt until the Java side writes the field
  // again.
  if (id != nullptr) env_->SetStaticObjectField(cls, id, nullptr);
  if (env_->ExceptionCheck()) {
    env_->ExceptionClear();
    ADD_FAILURE() << "no String field " << className << "." << field;
  }
  env_->DeleteLocalRef(cls);
}
