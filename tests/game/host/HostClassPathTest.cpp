/*
 * Checks how the name of the Java host class is validated and where it comes from. A table drives
 * normalizeClassPath, which turns dotted names into the slash form and rejects everything that is
 * not a plain class name. The other tests cover the precedence: an explicit setting beats the
 * environment variable, which beats the default. Both sources are state of the whole process, so a
 * fixture clears them before each test and puts the environment back afterwards.
 */
#include "game/host/HostClassPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "game/host/HostHelper.h"

namespace {

using hostbridge::effectiveClassPath;
using hostbridge::kDefaultHostClassPath;
using hostbridge::normalizeClassPath;

// An expected value of nullopt means that the input must be refused.
struct ClassName {
  const char* input;
  std::optional<std::string> expected;
};

// How the case shows in test names and failure messages.
void PrintTo(const ClassName& c, std::ostream* os) {
  *os << c.input;
}

class ClassPathNormalization : public ::testing::TestWithParam<ClassName> {};

TEST_P(ClassPathNormalization, AcceptsOnlyJavaClassNames) {
  EXPECT_EQ(normalizeClassPath(GetParam().input), GetParam().expected) << GetParam().input;
}

// The accepted rows show that dots become slashes, that a name without a package is enough, and
// that "$", "_" and digits may follow a first letter. The refused rows have an empty segment at
// the start, middle or end, a segment that begins with a digit, a space, the JNI array and
// descriptor forms, or a letter outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassPathNormalization,
    ::testing::Values(ClassName{"org/tidyburg/app/AppActivity", "org/tidyburg/app/AppActivity"},
                      ClassName{"org.tidyburg.app.AppActivity", "org/tidyburg/app/AppActivity"},
                      ClassName{"Host", "Host"}, ClassName{"a/b$Inner_2", "a/b$Inner_2"},
                      ClassName{"", std::nullopt}, ClassName{"/org/Host", std::nullopt},
                      ClassName{"org/Host/", std::nullopt}, ClassName{"org//Host", std::nullopt},
                      ClassName{"org/../Host", std::nullopt}, ClassName{"org/9Host", std::nullopt},
                      ClassName{"org/Ho st", std::nullopt}, ClassName{"[I", std::nullopt},
                      ClassName{"Lorg/Host;", std::nullopt},
                      ClassName{"org/H\xC3\xB6st", std::nullopt}));

// Restores TIDYBURG_HOST_CLASS and the explicit setting whatever a test does to them.
class ClassPathSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied into a string before the variable is unset, because the pointer from
    // getenv need not stay valid after that.
    if (const char* value = std::getenv(hostbridge::kHostClassEnvironmentVariable)) saved_ = value;
    unsetenv(hostbridge::kHostClassEnvironmentVariable);
    HostHelper::clearHostClassPath();
  }
  void TearDown() override {
    // An empty optional means the variable did not exist, which is not the same as an empty value,
    // so it is unset again and not set to "".
    if (saved_) {
      setenv(hostbridge::kHostClassEnvironmentVariable, saved_->c_str(), 1);
    } else {
      unsetenv(hostbridge::kHostClassEnvironmentVariable);
    }
    HostHelper::clearHostClassPath();
  }
  static void setEnvironment(const char* value) {
    setenv(hostbridge::kHostClassEnvironmentVariable, value, 1);
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(ClassPathSetting, DefaultWithoutEnvironmentOrSetting) {
  EXPECT_EQ(HostHelper::hostClassPath(), kDefaultHostClassPath);
}

TEST_F(ClassPathSetting, EnvironmentOverridesDefaultAndSettingOverridesBoth) {
  setEnvironment("com.example.Shell");
  EXPECT_EQ(HostHelper::hostClassPath(), "com/example/Shell");
  ASSERT_TRUE(HostHelper::setHostClassPath("com/example/Chosen"));
  EXPECT_EQ(HostHelper::hostClassPath(), "com/example/Chosen");
  // Clearing the setting must bring the environment's value back, so the setting hides that value
  // without overwriting it.
  HostHelper::clearHostClassPath();
  EXPECT_EQ(HostHelper::hostClassPath(), "com/example/Shell");
}

// Passing nullopt stands for no explicit setting. The variable's segments of dots are not Java
// names, so its value is skipped and the default is used.
TEST_F(ClassPathSetting, InvalidEnvironmentFallsBackToDefault) {
  setEnvironment("../../etc/passwd");
  EXPECT_EQ(effectiveClassPath(std::nullopt), kDefaultHostClassPath);
}

// A refused name returns false and leaves the stored one alone. The stored name was given with
// dots and comes back with slashes, so it is kept in normalized form.
TEST_F(ClassPathSetting, InvalidSettingIsRefusedAndKeepsTheEarlierOne) {
  ASSERT_TRUE(HostHelper::setHostClassPath("com.example.Chosen"));
  EXPECT_FALSE(HostHelper::setHostClassPath("com/example/"));
  EXPECT_FALSE(HostHelper::setHostClassPath(""));
  EXPECT_EQ(HostHelper::hostClassPath(), "com/example/Chosen");
}

}  // namespace
