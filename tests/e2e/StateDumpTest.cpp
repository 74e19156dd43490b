/*
 * Checks how a node tree, watched globals and stored settings turn into JSON, and how that JSON
 * reaches a file. The first tests build their input in memory and compare the fields of the
 * result, types included. The later ones write real files in folders of their own and look at what
 * is left there: the bytes, the kind of file and the names in the folder. The last one runs the
 * write in a forked child, which reports back through a pipe and its exit status.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "desktop/StateDump.h"
#include "engine/core/Node.h"
#include "engine/core/ReleasePool.h"
#include "tests/e2e/ProgramRun.h"

using nlohmann::json;

namespace {

// A node with text and a picture, as a label or sprite would report them.
class TextNode : public engine::Node {
 public:
  const char* className() const override { return "TextNode"; }
  const std::string& pictureName() const override { return picture; }
  const std::string* labelText() const override { return &text; }
  std::string text = "hello";
  std::string picture = "pic.png";
};

TEST(StateDump, StoreValuesAreTyped) {
  struct Case {
    const char* text;
    json expected;
  };
  // JSON numbers, booleans and strings never compare equal to each other, so "0" must come back as
  // a number and not as false. Text that is a number only in part ("12a"), has a fraction or
  // differs in case ("True") stays a string.
  for (const Case& c : {Case{"true", true}, Case{"false", false}, Case{"0", 0}, Case{"-12", -12},
                        Case{"2147483647", 2147483647}, Case{"12a", "12a"}, Case{"", ""},
                        Case{"1.5", "1.5"}, Case{"True", "True"}}) {
    EXPECT_EQ(desktop::storeValue(c.text), c.expected) << c.text;
  }
}

TEST(StateDump, NodeHasEveryFieldAndChildrenInDrawOrder) {
  auto* root = engine::make<engine::Node>();
  root->setPosition(1.1f, -2.0f);
  root->setScale(0.75f, 2.0f);
  root->setRotation(30);
  root->setOpacity(254);
  root->setVisible(false);
  root->setTag(7);
  root->setGlobalZOrder(100);
  root->setContentSize({10, 20});
  root->setAnchorPoint({0.25f, 0.5f});
  auto* late = engine::make<TextNode>();
  auto* early = engine::make<engine::Node>();
  // The child with the higher z goes in first, so the order checked below can come only from
  // sorting by z (-1 before 5), not from the order of adding.
  root->addChild(late, 5);
  root->addChild(early, -1, 3);
  early->setPosition(5, 5);
  early->setContentSize({4, 2});

  const json d = desktop::dumpNode(*root);
  EXPECT_EQ(d["class"], "Node");
  EXPECT_EQ(d["picture"], "");
  EXPECT_EQ(d["tag"], 7);
  EXPECT_EQ(d["x"], 1.1);  // the float's shortest decimal, not 1.100000023841858
  EXPECT_EQ(d["y"], -2.0);
  EXPECT_EQ(d["sx"], 0.75);
  EXPECT_EQ(d["sy"], 2.0);
  EXPECT_EQ(d["rotation"], 30.0);
  EXPECT_EQ(d["opacity"], 254);
  EXPECT_EQ(d["visible"], false);
  EXPECT_EQ(d["z"], 0);
  EXPECT_EQ(d["globalZ"], 100.0);
  EXPECT_EQ(d["w"], 10.0);
  EXPECT_EQ(d["h"], 20.0);
  EXPECT_EQ(d["ax"], 0.25);
  EXPECT_EQ(d["ay"], 0.5);
  // As hit tests see it: the turned and scaled content rectangle, axis-aligned in the parent.
  const engine::Rect box = root->getBoundingBox();
  ASSERT_EQ(d["box"].size(), 4u);
  EXPECT_FLOAT_EQ(d["box"][0].get<float>(), box.getMinX());
  EXPECT_FLOAT_EQ(d["box"][1].get<float>(), box.getMinY());
  EXPECT_FLOAT_EQ(d["box"][2].get<float>(), box.getMaxX());
  EXPECT_FLOAT_EQ(d["box"][3].get<float>(), box.getMaxY());
  EXPECT_FALSE(d.contains("text"));  // only nodes with text carry it
  ASSERT_EQ(d["children"].size(), 2u);
  EXPECT_EQ(d["children"][0]["tag"], 3);
  EXPECT_EQ(d["children"][0]["z"], -1);
  EXPECT_EQ(d["children"][1]["class"], "TextNode");
  EXPECT_EQ(d["children"][1]["picture"], "pic.png");
  EXPECT_EQ(d["children"][1]["text"], "hello");
  EXPECT_TRUE(d["children"][1]["children"].empty());
  // The anchor was left alone, so the position is the box's least corner: 5 + 4 = 9 and 5 + 2 = 7.
  // The extra parentheses keep the commas from splitting the macro's arguments.
  EXPECT_EQ(d["children"][0]["box"], (json{5.0, 5.0, 9.0, 7.0}));
  EXPECT_EQ(d["children"][1]["box"], (json{0.0, 0.0, 0.0, 0.0}));  // no size: its own point
  // Comes last because the nodes are used up to the box comparison, and the test deletes none of
  // them itself.
  engine::ReleasePool::instance().drain();
}

TEST(StateDump, GlobalsKeepTheirTypes) {
  static int count = -4;
  // Above 2147483647, the largest signed 32-bit value: read as an int it would come out as
  // -294967296.
  static unsigned big = 4000000000u;
  static float scale = 0.615385f;
  static bool first = true;
  const std::vector<engine::WatchedValues::Entry> globals = {
      {"count", &count}, {"big", &big}, {"scale", &scale}, {"first", &first}};
  const json d = desktop::stateDump(1.0 / 60.0 * 3, globals, {{"LevelClean1", "true"}}, nullptr);
  EXPECT_EQ(d["time"], 0.05);
  EXPECT_EQ(d["globals"]["count"], -4);
  EXPECT_EQ(d["globals"]["big"], 4000000000u);
  // Widened to double, the float is not exactly 0.615385, so this holds only if the dump goes
  // through the float's short decimal form.
  EXPECT_EQ(d["globals"]["scale"], 0.615385);
  EXPECT_EQ(d["globals"]["first"], true);
  EXPECT_EQ(d["store"]["LevelClean1"], true);
  EXPECT_TRUE(d["scene"].is_null());
}

TEST(StateDump, WritingToAFolderThatIsNotThereFails) {
  std::string error;
  EXPECT_FALSE(desktop::writeJsonFile("/no/such/folder/d.json", json::object(), error));
  EXPECT_NE(error.find("/no/such/folder/d.json"), std::string::npos);

  const auto folder = e2e::freshFolder("dump-write");
  EXPECT_TRUE(desktop::writeJsonFile(folder / "d.json", {{"a", 1}}, error));
  EXPECT_EQ(json::parse(e2e::readFile(folder / "d.json")), (json{{"a", 1}}));
}

// Every name in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory iterator promises no order, and the callers compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(StateDump, ADumpReplacesTheFileWhole) {
  const auto folder = e2e::freshFolder("dump-replace");
  // Were the new text written over the old without cutting it, the tail of this longer one would
  // remain.
  e2e::writeFile(folder / "d.json", "an earlier dump, longer than the new one will be");
  std::string error;
  ASSERT_TRUE(desktop::writeJsonFile(folder / "d.json", {{"a", 1}}, error)) << error;
  EXPECT_EQ(e2e::readFile(folder / "d.json"), "{\n  \"a\": 1\n}\n");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"d.json"});
  // A folder as the target is refused with a message of its own.
  EXPECT_FALSE(desktop::writeJsonFile(folder, {{"a", 1}}, error));
  EXPECT_EQ(error, "cannot write " + folder.string() + ": it is a folder");
}

// A link stays a link: the file it leads to gets the dump. A pipe (as /dev/null, a terminal) is
// written into as it is: a file renamed over it would take its place.
TEST(StateDump, ADumpWritesThroughLinksAndIntoPipes) {
  const auto folder = e2e::freshFolder("dump-through");
  e2e::writeFile(folder / "real.json", "earlier");
  // The target is relative to the link's folder, not to the working directory.
  std::filesystem::create_symlink("real.json", folder / "link.json");
  std::string error;
  ASSERT_TRUE(desktop::writeJsonFile(folder / "link.json", {{"a", 1}}, error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.json"));
  EXPECT_EQ(e2e::readFile(folder / "real.json"), "{\n  \"a\": 1\n}\n");

  const auto fifo = folder / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string piped;
  // Opening a pipe for reading waits for a writer and the reverse, so the two ends need separate
  // threads. The text is looked at only after the join.
  std::thread reader([&] { piped = e2e::readFile(fifo); });
  // Kept for later instead of asserted here: a fatal assertion would return with the thread still
  // joinable, which ends the program.
  const bool written = desktop::writeJsonFile(fifo, {{"b", 2}}, error);
  reader.join();
  EXPECT_TRUE(written) << error;
  EXPECT_EQ(piped, "{\n  \"b\": 2\n}\n");
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"link.json", "pipe", "real.json"}));
}

// The disk fills up in the middle of the dump (a file size limit stands in for it): the earlier
// dump stays as it was, and no empty or partial file is left beside it.
TEST(StateDump, ADumpTheDiskRefusesLeavesTheEarlierFileAndNothingElse) {
  const auto folder = e2e::freshFolder("dump-refused");
  e2e::writeFile(folder / "d.json", "earlier");
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // The size limit and the ignored signal hold for a whole process, so a child takes them on and
  // the test program keeps its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails as a full disk's does
    // The dump holds 100000 characters, so it passes 4096 bytes partway through.
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool written =
        desktop::writeJsonFile(folder / "d.json", {{"big", std::string(100000, 'x')}}, error);
    // The child's memory is its own, so the message travels through the pipe. Exit status 0 means
    // the write was refused, 1 that it succeeded, 3 that the message could not be sent.
    if (write(pipeEnds[1], error.data(), error.size()) < 0) _exit(3);
    // Leaves without the exit handlers and buffer flushing that belong to the parent's test run.
    _exit(written ? 1 : 0);
  }
  // With this end still open here, the read loop would never see the end of the pipe and would
  // wait forever.
  close(pipeEnds[1]);
  std::string error;
  char buffer[512];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    error.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write did not fail";
  EXPECT_EQ(error, "cannot write " + (folder / "d.json").string() + ": File too large");
  EXPECT_EQ(e2e::readFile(folder / "d.json"), "earlier");
  EXPECT_EQ(namesIn(folder), std::vector<std::string>{"d.json"});
}

}  // namespace
