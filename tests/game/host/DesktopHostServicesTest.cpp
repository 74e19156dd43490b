/*
 * Checks the desktop implementation of the host services: what it writes to the event log, what it
 * prints when a picture is shared and which names it refuses. Calls arrive either through
 * HostHelper, with the services registered as its fallback, or on the object directly. The log's
 * "host" entries hold the requests and its "log" entries the complaints, while the string stream
 * receives the lines of successful shares. The fixture gives each test its own writable folder,
 * where the shared pictures are looked up.
 */
#include "desktop/DesktopHostServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/EventLog.h"
#include "engine/platform/Platform.h"
#include "game/host/HostHelper.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DesktopHostServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment variable chooses the parent folder, with the system's temporary folder as
    // the default. The test's name is part of the folder name, so two tests never see each other's
    // pictures.
    const char* tmp = std::getenv("TIDYBURG_TEST_TMP");
    folder_ = fs::path(tmp != nullptr ? tmp : fs::temp_directory_path().string()) /
              ("desktop-host-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    engine::Platform::instance().reset();
    engine::Platform::instance().setWritableFolder(folder_);
    engine::EventLog::instance().clear();
  }
  void TearDown() override {
    // HostHelper keeps a pointer to services_, a member of this fixture, so it has to be cleared
    // before the fixture is destroyed.
    HostHelper::setFallbackServices(nullptr);
    engine::Platform::instance().reset();
    fs::remove_all(folder_);
  }

  // Returns the words of one kind of entry in the order they were logged, which lets the tests
  // compare complete sequences.
  static std::vector<std::string> wordsOf(std::string_view kind) {
    std::vector<std::string> words;
    for (const auto& entry : engine::EventLog::instance().entriesOfKind(kind)) {
      words.push_back(entry.words);
    }
    return words;
  }

  // The content is not a real image. Sharing only needs a file of that name to exist.
  void savePicture(const std::string& name) const { std::ofstream(folder_ / name) << "png"; }

  fs::path folder_;
  // Declared before services_, which is constructed with this stream, so the stream exists first
  // and is destroyed last.
  std::ostringstream out_;
  DesktopHostServices services_{out_};
};

TEST_F(DesktopHostServicesTest, EveryCallThroughHostHelperIsAHostLine) {
  savePicture("BigTidyburg.png");
  HostHelper::setFallbackServices(&services_);

  HostHelper::requestReview();
  HostHelper::logEvent("Level_12");
  HostHelper::OpenShare("BigTidyburg.png");
  EXPECT_FALSE(HostHelper::disableRender());

  EXPECT_THAT(wordsOf("host"), ElementsAre("requestReview", "logEvent Level_12",
                                           "ShareTo BigTidyburg.png", "disableRender"));
  EXPECT_EQ(out_.str(), "shared: " + (folder_ / "BigTidyburg.png").string() + "\n");
}

TEST_F(DesktopHostServicesTest, NonAsciiEventNameIsLoggedUnchanged) {
  // The name holds a two-byte and a four-byte UTF-8 sequence, and the log must keep their bytes as
  // they are.
  services_.logEvent("Level_\xC3\xB1\xF0\x9F\x98\x80");
  EXPECT_THAT(wordsOf("host"), ElementsAre("logEvent Level_\xC3\xB1\xF0\x9F\x98\x80"));
}

TEST_F(DesktopHostServicesTest, NamesThatAreNotBareFileNamesAreRefused) {
  // A picture one level up, where "../" would lead.
  fs::create_directories(folder_ / "inner");
  // The writable folder moves down to inner, while savePicture still writes to the folder above.
  // So "../outside.png" names a file that really exists, and the refusal must come from the name
  // and not from a missing picture.
  engine::Platform::instance().setWritableFolder(folder_ / "inner");
  savePicture("outside.png");

  for (const char* name : {"../outside.png", "..", ".", "", "/etc/passwd", "sub/pic.png",
                           "..\\outside.png", "pic\n.png"}) {
    SCOPED_TRACE(name);
    // The log is emptied for each name, so the counts below belong to that name alone.
    engine::EventLog::instance().clear();
    services_.shareTo(name);
    // The request is recorded even when its name is refused. The refusal is a separate "log"
    // entry, and nothing is printed.
    EXPECT_THAT(wordsOf("host"), ElementsAre("ShareTo " + std::string(name)));
    ASSERT_EQ(wordsOf("log").size(), 1u);
    EXPECT_THAT(wordsOf("log").front(), HasSubstr("not a bare file name"));
  }
  EXPECT_THAT(out_.str(), IsEmpty());
}

TEST_F(DesktopHostServicesTest, MissingPictureIsReportedInsteadOfShared) {
  services_.shareTo("BigTidyburg.png");
  ASSERT_EQ(wordsOf("log").size(), 1u);
  EXPECT_THAT(wordsOf("log").front(), HasSubstr("no picture at"));
  EXPECT_THAT(out_.str(), IsEmpty());
}

// Sharing a name again prints the same path a second time, with no numbered copy made.
TEST_F(DesktopHostServicesTest, SecondShareOfTheSameNameSharesTheSameFile) {
  savePicture("BigTidyburg.png");
  services_.shareTo("BigTidyburg.png");
  savePicture("BigTidyburg.png");
  services_.shareTo("BigTidyburg.png");
  const std::string line = "shared: " + (folder_ / "BigTidyburg.png").string() + "\n";
  EXPECT_EQ(out_.str(), line + line);
}

}  // namespace
