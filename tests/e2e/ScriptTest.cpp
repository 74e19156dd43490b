/*
 * Checks that script text becomes the right list of commands and that bad input is refused with a
 * message saying where and why. Text cases go through parse(), which names the script "s.txt" so
 * that errors start with that name and a line number; file cases call parseScriptFile(), whose
 * errors start with the path instead. The two tables of bad input feed parameterised tests, so a
 * new case of either sort needs only a new row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "desktop/Script.h"

using desktop::parseScript;
using desktop::ScriptCommand;
using desktop::ScriptError;
using Kind = ScriptCommand::Kind;
using ::testing::HasSubstr;

namespace {

std::vector<ScriptCommand> parse(const std::string& text) {
  std::istringstream in(text);
  return parseScript(in, "s.txt");
}

TEST(Script, ParsesEveryCommandWithItsLine) {
  const auto c = parse(
      "# a comment\n"
      "\n"
      "wait 1.5\n"
      "tap 10 20   # trailing comment\n"
      "down -3 4.25\n"
      "move 5 6\n"
      "up 7 8\n"
      "drag 1 2 3 4 0.5\n"
      "back\n"
      "shot out/first shot.png\n"
      "\tdump  state.json  \r\n");
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
  EXPECT_EQ(c[1].kind, Kind::Tap);
  EXPECT_EQ(c[1].point, engine::Vec2(10, 20));
  EXPECT_EQ(c[2].kind, Kind::Down);
  EXPECT_EQ(c[2].point, engine::Vec2(-3, 4.25f));
  EXPECT_EQ(c[3].kind, Kind::Move);
  EXPECT_EQ(c[4].kind, Kind::Up);
  EXPECT_EQ(c[5].kind, Kind::Drag);
  EXPECT_EQ(c[5].point, engine::Vec2(1, 2));
  EXPECT_EQ(c[5].to, engine::Vec2(3, 4));
  EXPECT_FLOAT_EQ(c[5].seconds, 0.5f);
  EXPECT_EQ(c[6].kind, Kind::Back);
  EXPECT_EQ(c[7].kind, Kind::Shot);
  EXPECT_EQ(c[7].file, "out/first shot.png");
  EXPECT_EQ(c[8].kind, Kind::Dump);
  EXPECT_EQ(c[8].file, "state.json");
  EXPECT_EQ(c[8].line, 11);
}

TEST(Script, EmptyAndCommentOnlyScriptsHaveNoCommands) {
  EXPECT_TRUE(parse("").empty());
  EXPECT_TRUE(parse("# nothing\n   \n#wait 1\n").empty());
}

struct BadScript {
  const char* text;
  const char* message;  // expected in what(), after "s.txt:<line>: "
};

// How the case shows in test names and failure messages.
void PrintTo(const BadScript& c, std::ostream* os) {
  *os << c.text;
}

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheFileTheLineAndWhy) {
  try {
    parse(GetParam().text);
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
  }
}

// Some rows pin the order of the checks: "back now" is refused for its word, not for the number of
// arguments, and the comment is cut from "dump   # no file" before a file name is looked for. 1e99
// is well formed but beyond a float's largest value, about 3.4e38, and counts as no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        BadScript{"tap 1", "s.txt:1: expected tap X Y, got 1 number"},
        BadScript{"wait 1\nwait -1", "s.txt:2: duration must not be negative"},
        BadScript{"jump 1 2", "s.txt:1: unknown command \"jump\""},
        BadScript{"TAP 1 2", "s.txt:1: unknown command \"TAP\""},
        BadScript{"\n\ntap 1 2 3", "s.txt:3: expected tap X Y, got 3 numbers"},
        BadScript{"tap x 2", "s.txt:1: \"x\" is not a number"},
        BadScript{"tap 1 nan", "s.txt:1: \"nan\" is not a number"},
        BadScript{"tap 1 inf", "s.txt:1: \"inf\" is not a number"},
        BadScript{"tap 1 1e99", "s.txt:1: \"1e99\" is not a number"},
        BadScript{"wait", "s.txt:1: expected wait S, got 0 numbers"},
        BadScript{"wait 3601", "s.txt:1: duration longer than 3600 s"},
        BadScript{"back now", "s.txt:1: \"now\" is not a number"},
        BadScript{"drag 1 2 3 4", "s.txt:1: expected drag X1 Y1 X2 Y2 S, got 4 numbers"},
        BadScript{"drag 1 2 3 4 -0.1", "s.txt:1: duration must not be negative"},
        BadScript{"shot", "s.txt:1: expected shot FILE.png: missing file name"},
        BadScript{"dump   # no file", "s.txt:1: expected dump FILE.json: missing file name"}));

TEST(Script, ALongWordIsCutInTheMessageAndControlCodesShowAsQuestionMarks) {
  try {
    parse("tap " + std::string(10'000'000, 'x') + " 1");
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    // Ten million letters shrink to the first 60 and a count, so the message stays short.
    EXPECT_EQ(std::string(e.what()), "s.txt:1: \"" + std::string(60, 'x') +
                                         "...\" (10000000 characters) is not a number (tap X Y)");
  }
  try {
    parse("\x1b]0;title\x07 1 2");
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "s.txt:1: unknown command \"?]0;title?\"");
  }
}

TEST(Script, AByteOrderMarkAtTheStartIsNoCommand) {
  // A hex escape takes in each hex digit that follows it, so \xBF may stand before "wait" or "tap"
  // but not straight before a word starting with a to f, such as "back" or "down".
  const auto c = parse("\xEF\xBB\xBFwait 1\ntap 1 2\n");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].kind, Kind::Wait);
  EXPECT_EQ(c[1].kind, Kind::Tap);
  // Only at the very start: elsewhere it is a stray character.
  EXPECT_THROW(parse("wait 1\n\xEF\xBB\xBFtap 1 2\n"), ScriptError);
}

struct BadScriptFile {
  const char* name;
  std::filesystem::path file;
  const char* message;  // expected in what()
};

// GoogleTest finds this through the type of its argument, so it must stay in the same namespace as
// BadScriptFile.
void PrintTo(const BadScriptFile& c, std::ostream* os) {
  *os << c.name;
}

class ScriptFileErrors : public ::testing::TestWithParam<BadScriptFile> {};

TEST_P(ScriptFileErrors, NameTheFileAndWhy) {
  try {
    desktop::parseScriptFile(GetParam().file);
    FAIL() << "accepted";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().file.string() + ": " + GetParam().message);
  }
}

// /dev/zero never ends, so its row passes only if reading stops at a limit. The first field of a
// row becomes part of the test's name, where GoogleTest does not accept the slashes of a path.
INSTANTIATE_TEST_SUITE_P(
    Files, ScriptFileErrors,
    ::testing::Values(BadScriptFile{"Missing", "/no/such/folder/script.txt",
                                    "cannot read the script (No such file or directory)"},
                      BadScriptFile{"Folder", "/", "is a folder, not a script"},
                      BadScriptFile{"EndlessDevice", "/dev/zero",
                                    "cannot be read to its end (longer than 64 MB)"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
