/*
 * Checks how the text after a page's address becomes the options a command line would give, and
 * what happens to the parts that cannot be used. Each test hands a query to the parser and reads
 * back two results: the options taken and the list of problems. One bad item costs one problem and
 * leaves the rest in force, while items that clash cost all the options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "web/PageAddress.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using web::parsePageAddress;

namespace {

TEST(PageAddress, EveryTesterOptionReadsAsOnTheCommandLine) {
  const auto page = parsePageAddress("?popup=12&seed=7&date=2026-12-24");
  EXPECT_THAT(page.problems, ElementsAre());
  ASSERT_TRUE(page.options.startScreen);
  EXPECT_EQ(page.options.startScreen->kind, desktop::StartScreen::Kind::Popup);
  EXPECT_EQ(page.options.startScreen->number, 12);
  EXPECT_EQ(page.options.seed, 7u);
  ASSERT_TRUE(page.options.date);
  EXPECT_EQ(page.options.date->tm_year + 1900, 2026);
  EXPECT_EQ(page.options.date->tm_mon + 1, 12);
  EXPECT_EQ(page.options.date->tm_mday, 24);

  // The query is accepted without its leading question mark too.
  const auto level = parsePageAddress("level=3");
  ASSERT_TRUE(level.options.startScreen);
  EXPECT_EQ(level.options.startScreen->kind, desktop::StartScreen::Kind::Level);
  EXPECT_EQ(level.options.startScreen->number, 3);

  EXPECT_EQ(parsePageAddress("?autoplay=1-3,7").options.autoplay, (std::vector<int>{1, 2, 3, 7}));
  // Alone, as on the command line, it plays every level.
  EXPECT_EQ(parsePageAddress("?autoplay").options.autoplay->size(), 28u);
  EXPECT_EQ(parsePageAddress("").options.startScreen, std::nullopt);
}

TEST(PageAddress, BadValueGivesTheCommandLinesMessageAndTheRestIsKept) {
  struct Case {
    const char* query;
    const char* message;
  };
  // The good seed comes last in each query, so finding it shows that reading went on past the bad
  // item. A refused "seed=-1" does not count as a first seed either, or the 5 would clash with it.
  const Case cases[] = {
      {"?level=x&seed=5", "--level: expected a whole number, got \"x\""},
      {"?seed=-1&seed=5", "--seed: expected a whole number from 0 to 4294967295, got \"-1\""},
      {"?date=2025-02-30&seed=5", "--date: expected a real calendar date YYYY-MM-DD, got"},
      {"?autoplay=0-3&seed=5", "--autoplay: expected levels from 1 to 28"},
      {"?level&seed=5", "--level: needs a value"},
      {"?levle=3&seed=5", "unknown page option \"levle\""},
      // What the command line takes but a page must not: a folder or a script on the machine.
      {"?data-dir=/tmp&seed=5", "unknown page option \"data-dir\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const auto page = parsePageAddress(c.query);
    ASSERT_EQ(page.problems.size(), 1u);
    EXPECT_THAT(page.problems[0], HasSubstr(c.message));
    EXPECT_EQ(page.options.seed, 5u) << "the good item is still taken";
  }
}

TEST(PageAddress, OptionsThatCannotGoTogetherStartPlain) {
  for (const char* query : {"?level=3&popup=4", "?autoplay=1&level=2", "?seed=1&seed=2"}) {
    SCOPED_TRACE(query);
    const auto page = parsePageAddress(query);
    // The second problem tells that the page starts plain, so the clash itself leaves no
    // half-applied options behind.
    ASSERT_EQ(page.problems.size(), 2u);
    EXPECT_THAT(page.problems[1], HasSubstr("starts without the page's options"));
    EXPECT_FALSE(page.options.startScreen);
    EXPECT_FALSE(page.options.autoplay);
    EXPECT_FALSE(page.options.seed);
  }
}

TEST(PageAddress, EscapesAreDecodedAndControlCodesNeverReachTheMessage) {
  // "%2C" becomes a comma and "+" a space; "%zz" is not hexadecimal and "%4" is cut short, so both
  // stay as written.
  EXPECT_EQ(web::decodeQueryText("1%2C2+x%zz%4"), "1,2 x%zz%4");
  EXPECT_EQ(parsePageAddress("?autoplay=1%2C4").options.autoplay, (std::vector<int>{1, 4}));
  // Decodes to the escape code followed by "[2J", which is no level number.
  const auto page = parsePageAddress("?level=%1B%5B2J");
  ASSERT_EQ(page.problems.size(), 1u);
  EXPECT_EQ(page.problems[0].find('\x1b'), std::string::npos) << page.problems[0];
}

}  // namespace
