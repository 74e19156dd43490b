/*
 * Refuses a run whose outputs would land on a file it needs. A list of kept files starts with the
 * settings store and its companions and grows as each option passes its check, so every later
 * output is compared with the earlier ones too. The first clash throws, with a message naming both
 * the output and the file it would hit.
 */
#include "desktop/ProtectedFiles.h"

#include <optional>

#include "desktop/QuotedText.h"
#include "desktop/SameFile.h"

namespace desktop {

namespace {

struct KeptFile {
  std::filesystem::path file;
  std::string what;  // "the settings store data/settings.sqlite"
};

// SQLite keeps a store's unfinished commit beside it under these endings.
constexpr const char* kStoreCompanions[] = {"-journal", "-wal", "-shm"};

std::vector<KeptFile> storeFiles(const std::filesystem::path& store) {
  const std::string name = printable(store.string());
  std::vector<KeptFile> kept{{store, "the settings store " + name}};
  // The ending is appended to the whole file name, and `ending + 1` drops its dash for the
  // message: "-wal" gives "the settings store's wal file data/settings.sqlite-wal".
  for (const char* ending : kStoreCompanions)
    kept.push_back({store.native() + ending,
                    "the settings store's " + std::string(ending + 1) + " file " + name + ending});
  return kept;
}

void keep(std::vector<KeptFile>& kept, const std::optional<std::filesystem::path>& file,
          const char* option) {
  if (file)
    kept.push_back({*file, std::string("the ") + option + " file " + printable(file->string())});
}

// Only a file's contents can be lost: a device or a pipe (a script read from /dev/stdin, a log
// on the terminal that shows it) is no file that writing destroys.
bool holdsContents(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A file that does not exist yet counts as well: the log may not have been created when --record
  // names the same path.
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

// Returns a pointer into `kept`, valid only until the vector next grows; callers use it at once
// for their message.
const KeptFile* landsOn(const std::filesystem::path& file, const std::vector<KeptFile>& kept) {
  for (const KeptFile& k : kept)
    if (holdsContents(k.file) && sameFile(file, k.file)) return &k;
  return nullptr;
}

void checkOption(const char* option, const std::optional<std::filesystem::path>& file,
                 const std::vector<KeptFile>& kept) {
  if (!file) return;
  if (const KeptFile* k = landsOn(*file, kept))
    throw CommandLineError(std::string(option) + ": " + printable(file->string()) + " is " +
                           k->what + ", which the run must not write over");
}

}  // namespace

void checkProtectedFiles(const Options& options, const std::filesystem::path& store,
                         const std::vector<ScriptCommand>& script, const std::string& scriptName) {
  std::vector<KeptFile> kept = storeFiles(store);
  keep(kept, options.script, "--script");
  // Each option is checked before it joins the list, otherwise it would clash with itself.
  checkOption("--log", options.log, kept);
  keep(kept, options.log, "--log");
  checkOption("--record", options.record, kept);
  keep(kept, options.record, "--record");
  for (const ScriptCommand& command : script) {
    if (command.kind != ScriptCommand::Kind::Shot && command.kind != ScriptCommand::Kind::Dump)
      continue;
    if (const KeptFile* k = landsOn(command.file, kept))
      throw ScriptError(scriptName + ":" + std::to_string(command.line) + ": " +
                        (command.kind == ScriptCommand::Kind::Shot ? "shot " : "dump ") +
                        printable(command.file.string()) + " would replace " + k->what);
  }
}

}  // namespace desktop
