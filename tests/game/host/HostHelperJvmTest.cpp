// The bridge against a real Java VM and Java host classes (tests/game/host/java).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/platform/EventLog.h"
#include "game/host/HostHelper.h"
#include "tests/game/host/MockHostServices.h"
#include "tests/game/host/TestJavaVm.h"

// These are the entry points a Java VM looks up by name when it loads or unloads a library. They
// are declared here so a test can call them directly, and the C linkage has to match their
// definitions.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" void JNI_OnUnload(JavaVM* vm, void* reserved);

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;
using ::testing::StrictMock;

constexpr const char* kRecording = "org/tidyburg/test/RecordingHost";
constexpr const char* kWithoutRender = "org/tidyburg/test/HostWithoutRender";
constexpr const char* kMismatched = "org/tidyburg/test/MismatchedHost";
constexpr const char* kThrowing = "org/tidyburg/test/ThrowingHost";
// A valid class name for which no class exists, so the setting accepts it and only the attach
// fails.
constexpr const char* kMissing = "org/tidyburg/test/NoSuchHost";

// All tests share one Java VM, so static fields of the host classes keep their values from one
// test to the next. SetUp resets those the tests rely on, and TearDown detaches the bridge and
// looks for JNI mistakes made during the test.
class HostBridgeOverJni : public ::testing::Test {
 protected:
  void SetUp() override {
    // Output left from earlier is thrown away, so the warning check in TearDown speaks for this
    // test only.
    jvm_.takeVmOutput();
    engine::EventLog::instance().clear();
    for (const char* field : {"reviewCount", "eventCount", "shareCount", "renderQueries"}) {
      jvm_.setIntField(kRecording, field, 0);
    }
    jvm_.setBooleanField(kRecording, "renderAnswer", false);
    jvm_.clearStringField(kRecording, "lastEvent");
    jvm_.clearStringField(kRecording, "lastShare");
    jvm_.setIntField(kWithoutRender, "eventCount", 0);
    jvm_.setIntField(kMismatched, "calls", 0);
    jvm_.setIntField(kThrowing, "calls", 0);
    jvm_.setBooleanField(kThrowing, "failing", false);
  }

  void TearDown() override {
    // The check comes before the clear so that a leftover exception is reported. The clear comes
    // before everything else because most JNI functions must not be called while an exception is
    // pending.
    EXPECT_FALSE(jvm_.env()->ExceptionCheck()) << "a Java exception was left pending";
    jvm_.env()->ExceptionClear();
    HostHelper::detachJavaVM();
    HostHelper::clearHostClassPath();
    HostHelper::setFallbackServices(nullptr);
    // -Xcheck:jni reports unchecked exceptions and leaked local references as warnings.
    EXPECT_THAT(jvm_.takeVmOutput(), Not(HasSubstr("WARNING")));
  }

  // The setting is expected to succeed even for the missing class, so a false result comes from
  // the attach itself and not from a rejected name.
  bool attachTo(const char* className) {
    EXPECT_TRUE(HostHelper::setHostClassPath(className));
    return HostHelper::attachJavaVM(jvm_.vm());
  }

  // Searches the "log" entries for a fragment, so the tests do not depend on a message's full
  // wording.
  bool logged(const std::string& fragment) const {
    for (const auto& entry : engine::EventLog::instance().entriesOfKind("log")) {
      if (entry.words.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  TestJavaVm& jvm_ = TestJavaVm::instance();
};

TEST_F(HostBridgeOverJni, EachCallReachesTheHostWithItsArgument) {
  ASSERT_TRUE(attachTo(kRecording));

  HostHelper::requestReview();
  HostHelper::logEvent("share_event");
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_FALSE(HostHelper::disableRender());
  // The answer changes while the bridge is attached and the next query must return the new one.
  // Together with the count of two queries this shows that the answer is not cached.
  jvm_.setBooleanField(kRecording, "renderAnswer", true);
  EXPECT_TRUE(HostHelper::disableRender());

  EXPECT_EQ(jvm_.intField(kRecording, "reviewCount"), 1);
  EXPECT_EQ(jvm_.intField(kRecording, "eventCount"), 1);
  EXPECT_THAT(jvm_.stringField(kRecording, "lastEvent"), Optional(std::u16string(u"share_event")));
  EXPECT_EQ(jvm_.intField(kRecording, "shareCount"), 1);
  EXPECT_THAT(jvm_.stringField(kRecording, "lastShare"),
              Optional(std::u16string(u"BigTidyburg.png")));
  EXPECT_EQ(jvm_.intField(kRecording, "renderQueries"), 2);
}

// JNI's own NewStringUTF expects modified UTF-8, which has no four-byte sequences, so standard
// UTF-8 has to be converted first. In the first row C3 B1 becomes U+00F1, and F0 9F 98 80 becomes
// U+1F600, which takes two UTF-16 units. In the last row the four-byte sequence is cut off after
// three bytes and arrives as a single U+FFFD.
TEST_F(HostBridgeOverJni, TextArrivesAsTheSameUtf16Characters) {
  struct Case {
    const char* utf8;
    std::u16string expected;
  };
  const Case cases[] = {
      {"Level_\xC3\xB1\xF0\x9F\x98\x80", u"Level_\u00F1\U0001F600"},
      {"\xE2\x82\xAC\xF4\x8F\xBF\xBF", u"\u20AC\U0010FFFF"},
      {"", u""},
      {"broken\xF0\x9F\x98", u"broken\uFFFD"},
  };
  ASSERT_TRUE(attachTo(kRecording));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    HostHelper::logEvent(c.utf8);
    HostHelper::OpenShare(c.utf8);
    EXPECT_THAT(jvm_.stringField(kRecording, "lastEvent"), Optional(c.expected));
    EXPECT_THAT(jvm_.stringField(kRecording, "lastShare"), Optional(c.expected));
  }
}

// A null pointer must be stopped before the Java side, so neither counter moves and no null string
// reaches the host.
TEST_F(HostBridgeOverJni, NullTextSendsNothing) {
  ASSERT_TRUE(attachTo(kRecording));
  HostHelper::logEvent(nullptr);
  HostHelper::OpenShare(nullptr);
  EXPECT_EQ(jvm_.intField(kRecording, "eventCount"), 0);
  EXPECT_EQ(jvm_.intField(kRecording, "shareCount"), 0);
}

TEST_F(HostBridgeOverJni, HostWithoutDisableRenderAnswersFalseAndKeepsTheOtherCalls) {
  // A fallback that would answer true must not stand in for a Java host's missing method.
  StrictMock<MockHostServices> fallback;
  HostHelper::setFallbackServices(&fallback);
  ASSERT_TRUE(attachTo(kWithoutRender));

  EXPECT_FALSE(HostHelper::disableRender());
  // The second query must be as harmless as the first. The missing method neither leaves an
  // exception behind nor stops logEvent on the same host.
  EXPECT_FALSE(HostHelper::disableRender());
  HostHelper::logEvent("Level_3");

  EXPECT_EQ(jvm_.intField(kWithoutRender, "eventCount"), 1);
  EXPECT_THAT(jvm_.stringField(kWithoutRender, "lastEvent"), Optional(std::u16string(u"Level_3")));
  // "()Z" is the JNI signature of a method that takes nothing and returns a boolean.
  EXPECT_TRUE(logged("has no static disableRender()Z"));
}

// JNI finds a method by its name and signature together and by whether it is static. A method that
// only shares the name must not be found, so the host's counter stays at zero.
TEST_F(HostBridgeOverJni, MethodsOfTheWrongShapeAreNeverCalled) {
  ASSERT_TRUE(attachTo(kMismatched));
  HostHelper::requestReview();
  HostHelper::logEvent("Level_1");
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_FALSE(HostHelper::disableRender());
  EXPECT_EQ(jvm_.intField(kMismatched, "calls"), 0);
}

TEST_F(HostBridgeOverJni, ThrowingHostLeavesNoPendingExceptionAndTheNextCallWorks) {
  ASSERT_TRUE(attachTo(kThrowing));
  // The host starts to throw only after the attach, so the failures come from the calls under
  // test.
  jvm_.setBooleanField(kThrowing, "failing", true);

  HostHelper::logEvent("first");
  // Checked after each call and not just at the end, because a later bridge call could clear an
  // exception that an earlier one had left.
  EXPECT_FALSE(jvm_.env()->ExceptionCheck());
  HostHelper::requestReview();
  EXPECT_FALSE(jvm_.env()->ExceptionCheck());
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_FALSE(jvm_.env()->ExceptionCheck());
  EXPECT_FALSE(HostHelper::disableRender()) << "a throwing host cannot answer true";
  EXPECT_FALSE(jvm_.env()->ExceptionCheck());
  // All four calls reached the host although each one threw, so a failure does not switch the
  // bridge off.
  EXPECT_EQ(jvm_.intField(kThrowing, "calls"), 4);

  jvm_.setBooleanField(kThrowing, "failing", false);
  HostHelper::logEvent("second");
  EXPECT_THAT(jvm_.stringField(kThrowing, "lastEvent"), Optional(std::u16string(u"second")));
  EXPECT_TRUE(HostHelper::disableRender());
  EXPECT_TRUE(logged("Java exception during logEvent"));
}

TEST_F(HostBridgeOverJni, MissingHostClassMakesEveryCallASilentNoOp) {
  EXPECT_FALSE(attachTo(kMissing));
  // FindClass raises a Java exception when it finds no class, so the bridge has to clear it as
  // part of the failed attach.
  EXPECT_FALSE(jvm_.env()->ExceptionCheck());

  HostHelper::requestReview();
  HostHelper::logEvent("Level_2");
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_FALSE(HostHelper::disableRender());
  EXPECT_FALSE(jvm_.env()->ExceptionCheck());
  EXPECT_TRUE(logged("host class org/tidyburg/test/NoSuchHost not found"));
}

// A failed attach leaves no Java host, so the fallback keeps serving the calls. This differs from
// a host that is attached but lacks a method, where the fallback is not asked.
TEST_F(HostBridgeOverJni, MissingHostClassLeavesTheCallsToTheFallback) {
  StrictMock<MockHostServices> fallback;
  HostHelper::setFallbackServices(&fallback);
  EXPECT_FALSE(attachTo(kMissing));
  EXPECT_CALL(fallback, logEvent("Level_2"));
  HostHelper::logEvent("Level_2");
}

// There is no detach between the two attaches. The second must replace the class completely, so
// the event is counted once, by the new host.
TEST_F(HostBridgeOverJni, AttachingAgainSwitchesToTheNewClass) {
  ASSERT_TRUE(attachTo(kRecording));
  ASSERT_TRUE(attachTo(kWithoutRender));
  HostHelper::logEvent("Level_4");
  EXPECT_EQ(jvm_.intField(kRecording, "eventCount"), 0);
  EXPECT_EQ(jvm_.intField(kWithoutRender, "eventCount"), 1);
}

// After the detach there is neither a Java host nor a fallback, so the event goes nowhere and
// disableRender gives false.
TEST_F(HostBridgeOverJni, DetachedBridgeCallsNothing) {
  ASSERT_TRUE(attachTo(kRecording));
  HostHelper::detachJavaVM();
  HostHelper::logEvent("Level_6");
  EXPECT_FALSE(HostHelper::disableRender());
  EXPECT_EQ(jvm_.intField(kRecording, "eventCount"), 0);
}

TEST_F(HostBridgeOverJni, EnvironmentVariableNamesTheHostClass) {
  // An explicit setting would win over the variable, so it has to be cleared for the variable to
  // be used.
  HostHelper::clearHostClassPath();
  setenv("TIDYBURG_HOST_CLASS", "org.tidyburg.test.RecordingHost", 1);
  const bool attached = HostHelper::attachJavaVM(jvm_.vm());
  // Unset before the assertion, because a failing ASSERT returns from the test at once and would
  // leave the variable for later tests.
  unsetenv("TIDYBURG_HOST_CLASS");
  ASSERT_TRUE(attached);
  HostHelper::logEvent("Level_7");
  EXPECT_EQ(jvm_.intField(kRecording, "eventCount"), 1);
}

TEST_F(HostBridgeOverJni, LibraryLoadAttachesAndUnloadDetaches) {
  ASSERT_TRUE(HostHelper::setHostClassPath(kRecording));
  // JNI_OnLoad returns the JNI version the library needs, and here it must also attach the bridge
  // to the VM it is given.
  EXPECT_GE(JNI_OnLoad(jvm_.vm(), nullptr), JNI_VERSION_1_6);
  HostHelper::requestReview();
  JNI_OnUnload(jvm_.vm(), nullptr);
  // This call comes after the unload and must not arrive, so the count stays at one.
  HostHelper::requestReview();
  EXPECT_EQ(jvm_.intField(kRecording, "reviewCount"), 1);
}

// An attached native thread never returns to Java code, so its local references are not released
// between calls. The bridge has to free what each call creates, or they pile up over the 300 calls
// and the VM's check reports it in the output that TearDown reads.
TEST_F(HostBridgeOverJni, NativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
  ASSERT_TRUE(attachTo(kRecording));
  constexpr int kCalls = 300;  // far beyond the VM's local-reference capacity of a thread
  std::thread worker([] {
    for (int i = 0; i < kCalls; ++i) HostHelper::logEvent("from_worker");
  });
  // The join waits until the thread has ended, including the destructors of its thread-local
  // objects, so the Java fields can be read without a race and a detach at thread exit is
  // complete.
  worker.join();

  EXPECT_EQ(jvm_.intField(kRecording, "eventCount"), kCalls);
  EXPECT_THAT(jvm_.stringField(kRecording, "lastThread"),
              Optional(std::u16string(u"tidyburg-native")));
  JNIEnv* env = jvm_.env();
  jclass host = env->FindClass(kRecording);
  ASSERT_NE(host, nullptr);
  const jmethodID alive = env->GetStaticMethodID(host, "lastCallerAlive", "()Z");
  ASSERT_NE(alive, nullptr);
  // The Java thread object of an attached native thread stays alive until the detach. A false
  // answer here therefore shows that the worker was detached when it ended.
  EXPECT_FALSE(env->CallStaticBooleanMethod(host, alive)) << "the worker is still attached";
  // The test's own thread stays attached too, so this reference would remain if it were not
  // deleted here.
  env->DeleteLocalRef(host);
}

}  // namespace
