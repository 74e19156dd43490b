/*
 * Checks how a list of command-line words becomes desktop::Options, and which lists are refused
 * with a CommandLineError. Accepted lines are compared field by field, while refused ones go
 * through one parameterised test whose table pairs each line with text its message must contain.
 * The level-list and surface-size parsers are also called directly, and there a refusal is an
 * empty result instead of an exception. Many limits are tested on both sides, the last accepted
 * value and the first refused one, so changing a limit means changing the table and the direct
 * tests together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"

using desktop::CommandLineError;
using desktop::Options;
using desktop::parseCommandLine;
using ::testing::HasSubstr;

namespace {

TEST(CommandLine, DefaultsWithoutArguments) {
  const Options o = parseCommandLine({});
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_FALSE(o.help);
  EXPECT_FALSE(o.version);
  // From here on the fields are optionals: false means the option was not given, which is
  // different from being given with a zero value.
  EXPECT_FALSE(o.assets);
  EXPECT_FALSE(o.dataDir);
  EXPECT_FALSE(o.script);
  EXPECT_FALSE(o.log);
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.date);
  EXPECT_FALSE(o.startScreen);
}

TEST(CommandLine, EveryOptionWithItsValue) {
  const Options o =
      parseCommandLine({"--size", "800x600", "--headless", "--assets", "pack", "--data-dir", "data",
                        "--script", "s.txt", "--log", "run.log", "--seed", "4294967295", "--date",
                        "2024-02-29", "--help", "--version"});
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.assets, "pack");
  EXPECT_EQ(o.dataDir, "data");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.log, "run.log");
  // The largest value 32 unsigned bits hold, 2^32 - 1; one more, 4294967296, is among the refused
  // lines below.
  EXPECT_EQ(o.seed, 4294967295u);
  // Stops the test when there is no date, because the next lines dereference it.
  ASSERT_TRUE(o.date);
  // The fields follow struct tm: years count from 1900, so 2024 gives 124, and months count from
  // 0, so February is 1.
  EXPECT_EQ(o.date->tm_year, 124);
  EXPECT_EQ(o.date->tm_mon, 1);
  EXPECT_EQ(o.date->tm_mday, 29);
  // Days of the year count from 0: 31 days of January plus 28 of February come before the 29th,
  // giving 59. The date exists only because 2024 is a leap year.
  EXPECT_EQ(o.date->tm_yday, 59);
  EXPECT_TRUE(o.help);
  EXPECT_TRUE(o.version);
  // A window's own option, and the start screen's.
  const Options window = parseCommandLine({"--fullscreen", "--popup", "51"});
  // Needs a command line of its own, since --fullscreen together with --headless is refused in
  // either order.
  EXPECT_TRUE(window.fullscreen);
  EXPECT_FALSE(window.headless);
  EXPECT_EQ(window.startScreen, (desktop::StartScreen{desktop::StartScreen::Kind::Popup, 51}));
}

TEST(CommandLine, ValueAfterAnEqualsSign) {
  const Options o = parseCommandLine({"--size=1920x1080", "--seed=0", "--script=a b.txt"});
  EXPECT_EQ(o.width, 1920);
  EXPECT_EQ(o.height, 1080);
  // A seed of 0 is a seed that was given, so the optional must hold 0 and not be empty.
  EXPECT_EQ(o.seed, 0u);
  // The blank stays inside the value: each list element is one argument and is not split again.
  EXPECT_EQ(o.script, "a b.txt");
}

// Repeating is allowed for --size, and both dimensions come from the last one. --level, --popup,
// --seed and --autoplay are refused when given twice.
TEST(CommandLine, LaterOptionWins) {
  const Options o = parseCommandLine({"--size", "400x400", "--size", "500x300"});
  EXPECT_EQ(o.width, 500);
  EXPECT_EQ(o.height, 300);
}

TEST(CommandLine, LevelAsksForAStartScreen) {
  using desktop::StartScreen;
  EXPECT_EQ(parseCommandLine({"--level", "3"}).startScreen,
            (StartScreen{StartScreen::Kind::Level, 3}));
  EXPECT_EQ(parseCommandLine({"--level=17"}).startScreen,
            (StartScreen{StartScreen::Kind::Level, 17}));
  // The number is the application's to judge: out of range still parses.
  EXPECT_EQ(parseCommandLine({"--level", "0"}).startScreen,
            (StartScreen{StartScreen::Kind::Level, 0}));
  // The mapping back from a kind of start screen to the spelling of its option.
  EXPECT_STREQ(desktop::startScreenOption(StartScreen::Kind::Level), "--level");
}

struct BadLine {
  std::vector<std::string> args;
  const char* named;  // the message must name this
};

// How the case shows in test names and failure messages.
void PrintTo(const BadLine& c, std::ostream* os) {
  // Cuts long arguments to 40 characters; without this the case with a ten-million-digit seed
  // would flood the test output. GoogleTest finds this function through the namespace of BadLine,
  // so the two must stay together.
  for (const auto& a : c.args) *os << (a.size() > 40 ? a.substr(0, 40) + "..." : a) << " ";
}

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrors, AreRefusedNamingTheOption) {
  // Caught by hand instead of with EXPECT_THROW because the text of the message is checked too.
  try {
    parseCommandLine(GetParam().args);
    // Reached only when the parser returned normally, that is, accepted a line it must refuse.
    FAIL() << "accepted";
  } catch (const CommandLineError& e) {
    EXPECT_THAT(e.what(), HasSubstr(GetParam().named));
    // Bounds the whole message, however long the argument it quotes.
    EXPECT_LT(std::string_view(e.what()).size(), 300u) << "what came from outside is cut";
  }
}

// The expected texts are substrings, so a case may pin only the option's name or the full wording.
// Several cases sit just past a limit: 2.5 times 720 is 1800, so 1801x720 is one pixel too long,
// and 2.5 times 240 is 600, so 240x601 is too. In the last case the escape byte must come out as a
// question mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadLine{{"--frobnicate"}, "unknown option --frobnicate"},
        BadLine{{"-x"}, "unknown option -x"}, BadLine{{"stray"}, "unexpected argument \"stray\""},
        BadLine{{"--size", "12"}, "--size"}, BadLine{{"--size", "0x600"}, "--size"},
        BadLine{{"--size", "800x"}, "--size"}, BadLine{{"--size", "-800x600"}, "--size"},
        BadLine{{"--size", "800x600x2"}, "--size"}, BadLine{{"--size", "99999x600"}, "--size"},
        BadLine{{"--size"}, "--size: needs a value"}, BadLine{{"--seed", "x"}, "--seed"},
        BadLine{{"--seed", "-1"}, "--seed"}, BadLine{{"--seed", "4294967296"}, "--seed"},
        BadLine{{"--seed", "12abc"}, "--seed"}, BadLine{{"--date", "2026-02-30"}, "--date"},
        BadLine{{"--date", "2026-13-01"}, "--date"}, BadLine{{"--date", "yesterday"}, "--date"},
        BadLine{{"--script"}, "--script: needs a value"}, BadLine{{"--log="}, "--log: empty path"},
        BadLine{{"--headless=yes"}, "--headless: takes no value"},
        BadLine{{"--level"}, "--level: needs a value"},
        BadLine{{"--level", "x"}, "--level: expected a whole number, got \"x\""},
        BadLine{{"--level", "-3"}, "--level: expected a whole number"},
        BadLine{{"--level", "3.5"}, "--level: expected a whole number"},
        BadLine{{"--autoplay=29"}, "--autoplay: expected levels from 1 to 28"},
        BadLine{{"--autoplay", "4-2"}, "--autoplay: expected levels"},
        BadLine{{"--autoplay", "1,,2"}, "--autoplay: expected levels"},
        BadLine{{"--autoplay", "0"}, "--autoplay: expected levels"},
        BadLine{{"--autoplay", "--script", "s.txt"}, "--autoplay: the player plays by itself"},
        BadLine{{"--level", "3", "--autoplay"}, "--autoplay: the player walks from the title"},
        BadLine{{"--record"}, "--record: needs a value"},
        BadLine{{"--draw=1"}, "--draw: takes no value"},
        BadLine{{"--size", "16384x16384"},
                "at most 8192x4608 pixels in all, the longer side at "
                "most 2.5 times the shorter: the least size is "
                "240x240), got \"16384x16384\""},
        // Surfaces the game's screens do not fit: too small to see, or so thin that places the
        // game must be touched at lie outside them.
        BadLine{{"--size", "8192x1"}, "--size: expected WxH in pixels (240 to 8192 each"},
        BadLine{{"--size", "320x239"}, "the least size is 240x240), got \"320x239\""},
        BadLine{{"--size", "1x1"}, "the least size is 240x240"},
        BadLine{{"--size", "1801x720"}, "the longer side at most 2.5 times the shorter"},
        BadLine{{"--size", "240x601"}, "the longer side at most 2.5 times the shorter"},
        // Options that take one value, given twice: the first would be dropped without a word.
        BadLine{{"--level", "4", "--level", "9"}, "--level: given twice"},
        BadLine{{"--level=4", "--level=4"}, "--level: given twice"},
        BadLine{{"--popup", "51", "--popup", "52"}, "--popup: given twice"},
        BadLine{{"--seed", "1", "--headless", "--seed=2"}, "--seed: given twice"},
        BadLine{{"--autoplay", "--autoplay", "3"}, "--autoplay: given twice"},
        BadLine{{"--autoplay=1", "--autoplay=2"}, "--autoplay: given twice"},
        // A level is played once: listed twice, it would be counted twice.
        BadLine{{"--autoplay", "1-3,2"},
                "--autoplay: expected levels from 1 to 28 as a list and "
                "ranges (1-4,7), each level once, got \"1-3,2\""},
        BadLine{{"--autoplay=7,7"}, "each level once"},
        BadLine{{"--headless", "--fullscreen"}, "--fullscreen: a --headless run has no window"},
        BadLine{{"--fullscreen", "--headless"}, "--fullscreen: a --headless run has no window"},
        BadLine{{"--seed", std::string(10'000'000, '7')},
                "got \"777777777777777777777777777777777777777777777777777777777777...\" "
                "(10000000 characters)"},
        BadLine{{std::string("--\x1b[31mred")}, "unknown option --?[31mred"}));

TEST(CommandLine, AutoplayTakesAnOptionalListOfLevels) {
  std::vector<int> all;
  for (int n = 1; n <= 28; ++n) all.push_back(n);
  EXPECT_EQ(parseCommandLine({"--autoplay"}).autoplay, all);
  // The word after --autoplay is itself an option, so it is not taken as the list and still has
  // its own effect.
  EXPECT_EQ(parseCommandLine({"--autoplay", "--headless"}).autoplay, all);
  EXPECT_TRUE(parseCommandLine({"--autoplay", "--headless"}).headless);
  EXPECT_EQ(parseCommandLine({"--autoplay", "5"}).autoplay, (std::vector<int>{5}));
  // Ranges are expanded in place and the written order is kept: 20-22,3 gives 20, 21, 22, 3,
  // unsorted.
  EXPECT_EQ(parseCommandLine({"--autoplay=20-22,3"}).autoplay, (std::vector<int>{20, 21, 22, 3}));
  EXPECT_FALSE(parseCommandLine({}).autoplay);
  // A word that is no level list is not taken for one.
  EXPECT_THROW(parseCommandLine({"--autoplay", "all"}), CommandLineError);
}

TEST(CommandLine, DrawAndRecord) {
  const Options o = parseCommandLine({"--draw", "--record", "session.txt"});
  EXPECT_TRUE(o.draw);
  EXPECT_EQ(o.record, std::filesystem::path("session.txt"));
  EXPECT_FALSE(parseCommandLine({}).draw);
  EXPECT_FALSE(parseCommandLine({}).record);
}

TEST(CommandLine, LevelLists) {
  EXPECT_EQ(desktop::parseLevelList("1-28")->size(), 28u);
  EXPECT_EQ(desktop::parseLevelList("28"), (std::vector<int>{28}));
  EXPECT_EQ(desktop::parseLevelList("4-6,1,28"), (std::vector<int>{4, 5, 6, 1, 28}));
  // Empty items, open or descending ranges, signs, blanks and levels past 28 are refused, and so
  // are repeats hidden in ranges: 1-4,3-5 would list 3 and 4 twice.
  for (const char* bad : {"", ",", "1,", "-3", "3-", "1-29", "2-1", "a", "1 2", "+3", "7,7",
                          "1-3,2", "2,1-3", "1-4,3-5"})
    EXPECT_FALSE(desktop::parseLevelList(bad)) << bad;
}

TEST(CommandLine, SurfaceSizeLimits) {
  // The least size, and the thinnest shapes either way round: the player finishes every level on
  // each of them.
  EXPECT_EQ(desktop::parseSurfaceSize("240x240"), (std::pair{240, 240}));
  // Exactly 2.5 to 1, as 240 times 2.5 is 600; the limit itself is accepted.
  EXPECT_EQ(desktop::parseSurfaceSize("600x240"), (std::pair{600, 240}));
  EXPECT_EQ(desktop::parseSurfaceSize("240x600"), (std::pair{240, 600}));
  EXPECT_EQ(desktop::parseSurfaceSize("1800x720"), (std::pair{1800, 720}));
  EXPECT_EQ(desktop::parseSurfaceSize("8192x4608"), (std::pair{8192, 4608}));
  EXPECT_EQ(desktop::parseSurfaceSize("4608x8192"), (std::pair{4608, 8192}));
  for (const char* tooSmallOrThin : {"1x1", "8192x1", "239x240", "240x239", "601x240", "240x601"})
    EXPECT_FALSE(desktop::parseSurfaceSize(tooSmallOrThin)) << tooSmallOrThin;
  // A frame of 16384 x 16384 alone is a gigabyte: refused before anything is allocated.
  EXPECT_FALSE(desktop::parseSurfaceSize("16384x16384"));
  // Both sides and the shape are within their limits, so only the total of 8192x4608 pixels
  // refuses this one.
  EXPECT_FALSE(desktop::parseSurfaceSize("8192x4609"));
  // Fewer pixels than the total allows and a shape of about 2.05 to 1, so only the limit of 8192
  // on a side refuses it.
  EXPECT_FALSE(desktop::parseSurfaceSize("8193x4000"));
  EXPECT_FALSE(desktop::parseSurfaceSize("400 x400"));
  EXPECT_FALSE(desktop::parseSurfaceSize("+400x400"));
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string usage = desktop::usageText();
  // Each text includes the placeholder of the option's value, so the help must also show what
  // follows the option; the brackets mark the list of --autoplay as optional.
  for (const char* option :
       {"--size WxH", "--headless", "--assets DIR", "--data-dir DIR", "--script FILE", "--log FILE",
        "--seed N", "--date YYYY-MM-DD", "--fullscreen", "--help", "--version", "--level N",
        "--autoplay [LEVELS]", "--draw", "--record FILE"})
    EXPECT_THAT(usage, HasSubstr(option));
}

}  // namespace
