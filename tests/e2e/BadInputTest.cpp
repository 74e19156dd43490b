// Every kind of bad input, answered by the program as a child's phone or a tester would meet it:
// bad command lines and script lines end the run with status 2 and a message naming the argument
// or the line; damaged or missing pack files and damaged settings stores are logged while the game
// carries on (a level is still played clean, progress that can be read is still there, a damaged
// store is kept aside, never deleted). No row may crash, hang or draw a sanitizer report.

#include <cairo.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "tests/e2e/CliFixture.h"
#include "tests/engine/platform/ScratchFolder.h"

using e2e::writeFile;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// One run's folder, the pack it plays with and its data folder.
class RunFolder {
 public:
  explicit RunFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path data() const { return dir_ / "data"; }
  std::filesystem::path store() const { return data() / "settings.sqlite"; }
  const std::filesystem::path& assets() const { return assets_; }

  // A copy of the pack of hard links (the real pack is never touched: a damaged file is a new
  // file under the old name), made on first use.
  std::filesystem::path pack() {
    if (assets_ == e2e::testAssets(dir_)) {
      assets_ = dir_ / "pack";
      std::filesystem::copy(e2e::testAssets(dir_), assets_,
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::create_hard_links);
    }
    return assets_;
  }
  void replaceInPack(const std::string& file, const std::string& bytes) {
    const auto path = pack() / file;
    std::filesystem::remove(path);
    writeFile(path, bytes);
  }
  void removeFromPack(const std::string& file) { std::filesystem::remove(pack() / file); }
  std::string packFile(const std::string& file) const {
    return e2e::readFile(e2e::testAssets(dir_) / file);
  }

  // The store a first launch of the game leaves behind, with level 5 cleaned since.
  void realStore() {
    writeFile(dir_ / "first.txt", "wait 0.5\n");
    const auto r = e2e::runProgram(e2e::kProgram,
                                   {"--headless", "--assets", assets_.string(), "--data-dir",
                                    data().string(), "--script", "first.txt"},
                                   dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    sql("UPDATE settings SET value = 1 WHERE key = 'LevelClean5'");
  }
  void sql(const std::string& statements) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
  }

  // Runs as an ordinary user: root writes files whatever their modes say.
  bool asOrdinaryUser = false;
  // Moves the run, with a copy of the program and of the pack, to a folder an ordinary user can
  // reach (the test's own folder, the program and the pack are in the build tree, which may sit
  // in a folder only its owner may enter), and has it run as that user. Called before anything
  // is put in the run's folder.
  void runAsOrdinaryUser() {
    shared_ = std::make_unique<engine::testing::ScratchFolder>(
        engine::testing::ScratchFolder::Reach::everyone);
    dir_ = shared_->path();
    program_ = dir_ / e2e::kProgram.filename();
    assets_ = dir_ / "pack";
    linkOrCopy(e2e::kProgram, program_);
    linkOrCopy(e2e::testAssets(dir_), assets_);
    asOrdinaryUser = true;
  }
  const std::filesystem::path& program() const { return program_; }

 private:
  // Hard links where the file system allows them (the pack is a thousand files), else copies.
  static void linkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    constexpr auto recursive = std::filesystem::copy_options::recursive;
    std::error_code error;
    std::filesystem::copy(from, to, recursive | std::filesystem::copy_options::create_hard_links,
                          error);
    if (!error) return;
    std::filesystem::remove_all(to, error);
    std::filesystem::copy(from, to, recursive);
  }

  std::filesystem::path dir_;
  std::filesystem::path assets_ = e2e::testAssets(dir_);
  std::filesystem::path program_ = e2e::kProgram;
  std::unique_ptr<engine::testing::ScratchFolder> shared_;
};

std::string randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xff);
  return bytes;
}

// A valid PNG with more pixels than a picture may have (4097 x 4097 of alpha).
std::string tooLargePng(const std::filesystem::path& folder) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 4097, 4097);
  const auto file = folder / "too-large.png";
  cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  return e2e::readFile(file);
}

// A script that shows the title screen and dumps the state there.
constexpr const char* kLookAtTheTitle = "wait 1.5\ndump d.json\n";

struct BadInput {
  const char* name;
  std::function<void(RunFolder&)> prepare;  // files, a damaged pack, a store; may add nothing
  std::vector<std::string> args;            // after --assets and --data-dir
  int status;
  std::vector<std::string> said;  // each on standard error
  // What else must hold afterwards (the game carried on, progress kept, a store set aside).
  std::function<void(const RunFolder&, const e2e::ProgramResult&)> check = {};
};

void PrintTo(const BadInput& c, std::ostream* os) {
  *os << c.name;
}

void script(RunFolder& run, const std::string& text) {
  writeFile(run.dir() / "s.txt", text);
}

const std::vector<std::string> kScript = {"--headless", "--script", "s.txt"};
// One level played by the built-in player from the title screen: the game is playable.
const std::vector<std::string> kPlayLevelThree = {"--headless", "--autoplay", "3"};

void playedClean(const RunFolder&, const e2e::ProgramResult& r) {
  EXPECT_THAT(r.out, HasSubstr("autoplay: 1 of 1 levels clean")) << r.out;
}

json dumped(const RunFolder& run) {
  const std::string text = e2e::readFile(run.dir() / "d.json");
  return text.empty() ? json() : json::parse(text);
}

void titleShownWithLevelFiveClean(const RunFolder& run, const e2e::ProgramResult&) {
  const json d = dumped(run);
  ASSERT_FALSE(d.is_null()) << "no dump: the game did not carry on";
  EXPECT_EQ(d["scene"]["children"][0]["class"], "HomeScreen");
  EXPECT_EQ(d["store"]["LevelClean5"], true) << "progress that could be read was lost";
}

// The damaged store is beside the fresh one, byte for byte as it was.
std::function<void(const RunFolder&, const e2e::ProgramResult&)> keptAside(std::string bytes) {
  return [bytes](const RunFolder& run, const e2e::ProgramResult&) {
    const auto aside = run.data() / "settings.sqlite.damaged-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(e2e::readFile(aside), bytes);
    const json d = dumped(run);
    ASSERT_FALSE(d.is_null()) << "no dump: the game did not carry on";
    EXPECT_EQ(d["store"]["LaunchTime"], true) << "a fresh store took its place";
  };
}

// A store as the game writes it, with many keys so that half of it is a real cut; made once.
const std::string& truncatedStore() {
  static const std::string bytes = [] {
    const auto folder = e2e::freshFolder("bad-input-store-maker");
    sqlite3* db = nullptr;
    sqlite3_open((folder / "s.sqlite").c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                 "value INTEGER NOT NULL) WITHOUT ROWID; BEGIN",
                 nullptr, nullptr, nullptr);
    for (int n = 0; n < 1000; ++n) {
      const std::string insert = "INSERT INTO settings VALUES('LevelClean" + std::to_string(n) +
                                 " with a long name to fill pages', 'bool', 1)";
      sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string whole = e2e::readFile(folder / "s.sqlite");
    return whole.substr(0, whole.size() / 2);
  }();
  return bytes;
}

const std::string kRandomStore = randomBytes(8192, 7);

const BadInput kBadInputs[] = {
    // ---- command lines: status 2, the message names the argument -----------------------------
    {"UnknownOption", {}, {"--frobnicate"}, 2, {"tidyburg: unknown option --frobnicate"}},
    {"SurfaceOfAGigabyte",
     {},
     {"--headless", "--size", "16384x16384"},
     2,
     {"--size: expected WxH in pixels", "got \"16384x16384\""}},
    {"HugeSeed",
     {},
     {"--seed", std::string(100'000, '9')},
     2,
     {"--seed: expected a whole number", "...\" (100000 characters)"}},
    {"ScriptIsAFolder", {}, {"--headless", "--script", "."}, 2, {"tidyburg: .: is a folder"}},
    {"EndlessScript",
     {},
     {"--headless", "--script", "/dev/zero"},
     2,
     {"tidyburg: /dev/zero: cannot be read to its end"}},
    {"MissingScript",
     {},
     {"--headless", "--script", "missing.txt"},
     2,
     {"tidyburg: missing.txt: cannot read the script (No such file or directory)"}},
    {"LevelOutOfRange", {}, {"--level", "29"}, 2, {"--level: expected a level from 1 to 28"}},
    {"MiniGameThatDoesNotExist", {}, {"--popup", "14"}, 2, {"--popup 14: no mini-game"}},
    {"AssetsNotAFolder",
     {},
     {"--assets", "/no/such/pack"},
     2,
     {"--assets: no such folder /no/such/pack"}},
    {"AutoplayOverProgress",
     [](RunFolder& run) { run.realStore(); },
     kPlayLevelThree,
     2,
     {"--autoplay: ", "holds progress already"}},
    // ---- script lines: status 2 before the run starts, the message names the line ------------
    {"UnknownCommand",
     [](RunFolder& run) { script(run, "# start\nwait 1\nfly 1 2\n"); },
     kScript,
     2,
     {"tidyburg: s.txt:3: unknown command \"fly\""}},
    {"NotANumber",
     [](RunFolder& run) { script(run, "tap x 2\n"); },
     kScript,
     2,
     {"tidyburg: s.txt:1: \"x\" is not a number (tap X Y)"}},
    {"WaitOfADay",
     [](RunFolder& run) { script(run, "wait 86400\n"); },
     kScript,
     2,
     {"tidyburg: s.txt:1: duration longer than 3600 s"}},
    {"MegabyteToken",
     [](RunFolder& run) { script(run, "wait 1\ntap 1 " + std::string(1'000'000, '7') + "z\n"); },
     kScript,
     2,
     {"tidyburg: s.txt:2: \"777777777777777777777777777777777777777777777777777777777777...\" "
      "(1000001 characters) is not a number"}},
    {"ByteOrderMarkIsAccepted",
     [](RunFolder& run) { script(run, std::string("\xEF\xBB\xBF") + kLookAtTheTitle); },
     kScript,
     0,
     {},
     [](const RunFolder& run, const e2e::ProgramResult&) {
       EXPECT_EQ(dumped(run)["scene"]["children"][0]["class"], "HomeScreen");
     }},
    // A finger cannot leave the screen: a move to 1e30 is a move to the edge, scrubbed at once.
    {"ScrubToAFarPoint",
     [](RunFolder& run) {
       script(run,
              "wait 9\ndown 880 620\nmove 1e30 1e30\nmove -1e30 384\nmove 500 400\nup 500 400\n"
              "wait 1\ndump d.json\n");
     },
     {"--headless", "--popup", "73", "--script", "s.txt"},
     0,
     {},
     [](const RunFolder& run, const e2e::ProgramResult&) {
       EXPECT_EQ(dumped(run)["scene"]["children"][0]["class"], "PopupView");
     }},
    // ---- run-time failures: status 1, the message says what failed ----------------------------
    {"LogOnAFullDisk",
     {},
     {"--headless", "--log", "/dev/full"},
     1,
     {"tidyburg: cannot write the log file /dev/full: No space left on device"}},
    {"ShotIntoAMissingFolder",
     [](RunFolder& run) { script(run, "wait 0.5\nshot no/such/folder/x.png\n"); },
     kScript,
     1,
     {"tidyburg: s.txt:2: cannot write the shot no/such/folder/x.png"},
     [](const RunFolder& run, const e2e::ProgramResult&) {
       EXPECT_FALSE(std::filesystem::exists(run.dir() / "no"));
     }},
    // ---- damaged or missing pack files: logged once, and a level is still played clean --------
    {"PlayButtonMissing",
     [](RunFolder& run) { run.removeFromPack("HomeScreen/HomePlay.png"); },
     kPlayLevelThree,
     0,
     {"missing resource HomePlay.png"},
     playedClean},
    {"PlayButtonTruncated",
     [](RunFolder& run) {
       const std::string png = run.packFile("HomeScreen/HomePlay.png");
       run.replaceInPack("HomeScreen/HomePlay.png", png.substr(0, png.size() / 2));
     },
     kPlayLevelThree,
     0,
     {"broken picture HomePlay.png: broken PNG"},
     playedClean},
    {"PlayButtonRandomBytes",
     [](RunFolder& run) { run.replaceInPack("HomeScreen/HomePlay.png", randomBytes(5000, 1)); },
     kPlayLevelThree,
     0,
     {"broken picture HomePlay.png: neither a PNG nor a JPEG picture"},
     playedClean},
    {"PlayButtonEmpty",
     [](RunFolder& run) { run.replaceInPack("HomeScreen/HomePlay.png", ""); },
     kPlayLevelThree,
     0,
     {"broken picture HomePlay.png: empty file"},
     playedClean},
    {"PlayButtonTooLarge",
     [](RunFolder& run) { run.replaceInPack("HomeScreen/HomePlay.png", tooLargePng(run.dir())); },
     kPlayLevelThree,
     0,
     {"broken picture HomePlay.png: PNG of 4097x4097 has more than 16777216 pixels"},
     playedClean},
    {"LoadingBackgroundTruncatedJpeg",
     [](RunFolder& run) {
       const std::string jpg = run.packFile("BackGrounds/loadingbg.jpg");
       run.replaceInPack("BackGrounds/loadingbg.jpg", jpg.substr(0, jpg.size() / 2));
     },
     kPlayLevelThree,
     0,
     {"broken picture loadingbg.jpg: broken JPEG"},
     playedClean},
    {"FontMissing",
     [](RunFolder& run) { run.removeFromPack("Resources/DroidSans-Bold.ttf"); },
     kPlayLevelThree,
     0,
     {"missing resource DroidSans-Bold.ttf", "font DroidSans-Bold.ttf not usable, using"},
     playedClean},
    {"FontOfRandomBytes",
     [](RunFolder& run) {
       run.replaceInPack("Resources/DroidSans-Bold.ttf", randomBytes(40000, 2));
     },
     kPlayLevelThree,
     0,
     {"broken font DroidSans-Bold.ttf not usable, using"},
     playedClean},
    {"ParticleDescriptionBroken",
     [](RunFolder& run) {
       run.replaceInPack("CommonAll/Tool_Completion.plist", "<?xml version=\"1.0\"?><plist><dict>");
     },
     kPlayLevelThree,
     0,
     {"broken particle description Tool_Completion.plist: "},
     playedClean},
    {"ParticleDescriptionBeyondSaneRanges",
     [](RunFolder& run) {
       std::string plist = run.packFile("CommonAll/Tool_Completion.plist");
       // The text of the value element that follows the key.
       const auto set = [&plist](const std::string& key, const std::string& value) {
         const std::string element = "<key>" + key + "</key>";
         const std::size_t keyAt = plist.find(element);
         ASSERT_NE(keyAt, std::string::npos) << key;
         const std::size_t from = plist.find('>', plist.find('<', keyAt + element.size())) + 1;
         plist.replace(from, plist.find("</", from) - from, value);
       };
       set("maxParticles", "100000");
       set("emissionRate", "1e9");
       set("startSize", "1e30");
       set("life", "1e300");
       run.replaceInPack("CommonAll/Tool_Completion.plist", plist);
     },
     kPlayLevelThree,
     0,
     {"particle description Tool_Completion.plist out of sane ranges, held within them: "
      "maxParticles 100000 (0..500), emissionRate 1e+09 (0..5000), life inf (0..20), startSize "
      "1e+30 (0..512)"},
     [](const RunFolder& run, const e2e::ProgramResult& r) {
       playedClean(run, r);
       const std::string said = "out of sane ranges";
       EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << "said once, however often it bursts";
     }},
    {"SoundMissing",
     [](RunFolder& run) { run.removeFromPack("SoundsAll/dustbinDrop.mp3"); },
     kPlayLevelThree,
     0,
     {"missing resource dustbinDrop.mp3"},
     playedClean},
    {"SoundOfRandomBytes",
     [](RunFolder& run) { run.replaceInPack("SoundsAll/Particle1.mp3", randomBytes(3000, 3)); },
     kPlayLevelThree,
     0,
     {"cannot load sound Particle1.mp3: "},
     playedClean},
    // SDL_mixer leaves the file it opened for a sound too short to tell its format.
    {"SoundOfTenBytes",
     [](RunFolder& run) { run.replaceInPack("SoundsAll/Particle1.mp3", "0123456789"); },
     kPlayLevelThree,
     0,
     {"cannot load sound Particle1.mp3: "},
     playedClean},
    // ---- damaged settings stores: logged, kept aside, readable progress kept -------------------
    {"StoreTruncated",
     [](RunFolder& run) {
       std::filesystem::create_directories(run.data());
       writeFile(run.store(), truncatedStore());
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {"settings store data/settings.sqlite is damaged (", "set aside as "},
     [](const RunFolder& run, const e2e::ProgramResult& r) {
       keptAside(truncatedStore())(run, r);
     }},
    {"StoreOfRandomBytes",
     [](RunFolder& run) {
       std::filesystem::create_directories(run.data());
       writeFile(run.store(), kRandomStore);
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {"is damaged (file is not a database); set aside as data/settings.sqlite.damaged-1"},
     keptAside(kRandomStore)},
    {"StoreEmpty",
     [](RunFolder& run) {
       std::filesystem::create_directories(run.data());
       writeFile(run.store(), "");
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {"is damaged (an empty file); set aside as"},
     keptAside("")},
    {"StoreIsAFolder",
     [](RunFolder& run) {
       std::filesystem::create_directories(run.store() / "something");
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {"settings store data/settings.sqlite cannot be opened (", "settings are kept in memory only"},
     [](const RunFolder& run, const e2e::ProgramResult&) {
       EXPECT_TRUE(std::filesystem::is_directory(run.store() / "something"));
       EXPECT_EQ(dumped(run)["scene"]["children"][0]["class"], "HomeScreen");
     }},
    {"StoreReadOnly",
     [](RunFolder& run) {
       run.runAsOrdinaryUser();
       run.realStore();
       std::filesystem::permissions(run.store(), std::filesystem::perms(0444));
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {"settings store data/settings.sqlite is read-only: its settings are read, changes are kept "
      "in memory only"},
     titleShownWithLevelFiveClean},
    // ---- a data folder the store cannot use: the player's run could record nothing ----------
    {"AutoplayWithADataFolderThatIsAFile",
     [](RunFolder& run) { writeFile(run.data(), "not a folder"); },
     kPlayLevelThree,
     1,
     {"tidyburg: --autoplay: progress cannot be recorded: the settings store "
      "data/settings.sqlite cannot be written"},
     [](const RunFolder&, const e2e::ProgramResult& r) {
       EXPECT_THAT(r.out, Not(HasSubstr("levels clean"))) << "played for nothing";
     }},
    {"AutoplayWithAReadOnlyDataFolder",
     [](RunFolder& run) {
       run.runAsOrdinaryUser();
       std::filesystem::create_directories(run.data());
       std::filesystem::permissions(run.data(), std::filesystem::perms(0555));
     },
     kPlayLevelThree,
     1,
     {"tidyburg: --autoplay: progress cannot be recorded"},
     [](const RunFolder& run, const e2e::ProgramResult& r) {
       EXPECT_THAT(r.out, Not(HasSubstr("1 of 1 levels clean")));
       EXPECT_FALSE(std::filesystem::exists(run.store()));
     }},
    {"StoreWithWrongTypedValues",
     [](RunFolder& run) {
       run.realStore();
       run.sql(
           "UPDATE settings SET value = 'yes' WHERE key = 'LevelClean3';"
           "UPDATE settings SET value = 2.5 WHERE key = 'FirstMail'");
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {"settings store: LevelClean3 held the text \"yes\", not a boolean; repaired as false",
      "settings store: FirstMail held the real number 2.5, not an integer; repaired as 0"},
     titleShownWithLevelFiveClean},
    {"StoreThatLostItsLaunchMark",
     [](RunFolder& run) {
       run.realStore();
       run.sql("DELETE FROM settings WHERE key = 'LaunchTime'");
       script(run, kLookAtTheTitle);
     },
     kScript,
     0,
     {},
     titleShownWithLevelFiveClean},
};

class BadInputTest : public e2e::CliTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, IsAnsweredWithoutACrashOrAHang) {
  RunFolder run(dir);
  if (GetParam().prepare) GetParam().prepare(run);
  if (HasFatalFailure()) return;

  // A run that hangs is killed: status 137 then fails the row.
  std::vector<std::string> command = {"/usr/bin/timeout", "-s", "KILL", "600"};
  if (run.asOrdinaryUser && geteuid() == 0) {
    std::filesystem::permissions(run.dir(), std::filesystem::perms(0777));
    command.insert(command.begin(),
                   {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  command.insert(command.end(),
                 {run.program().string(), "--assets", run.assets().string(), "--data-dir", "data"});
  command.insert(command.end(), GetParam().args.begin(), GetParam().args.end());
  const auto r = e2e::runProgram(command.front(), {command.begin() + 1, command.end()}, run.dir());

  EXPECT_EQ(r.status, GetParam().status) << r.err;
  for (const std::string& words : GetParam().said) EXPECT_THAT(r.err, HasSubstr(words));
  if (GetParam().status == 2) {
    EXPECT_THAT(r.err, ::testing::StartsWith("tidyburg: "));
    EXPECT_LT(r.err.size(), 600u) << "one message, what came from outside cut short";
  }
  EXPECT_THAT(r.err, Not(HasSubstr("runtime error")));
  EXPECT_THAT(r.err, Not(HasSubstr("Sanitizer")));
  if (GetParam().check) GetParam().check(run, r);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
