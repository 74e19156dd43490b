#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key -> value store for progress and first-launch data, one SQLite file.
//
// Every read and write goes to a copy of the store in memory, read from the file when it opens;
// the file receives what was set at flush(), in one durable commit: a flushed value survives the
// process being killed right after flush() returns, while writes after the last flush are lost
// on a crash and are also dropped by close(), so what is on disk always matches some flush the
// game asked for. Reads see every write, flushed or not, whatever the disk does.
//
// The API never throws and never gives up: a file that is not a readable store (not a database,
// damaged, empty, without its table, someone else's schema) is renamed aside to
// "<file>.damaged-<n>" (never deleted) and a fresh store is started in its place, holding every
// setting that could still be read from the damaged file; a store that can be read but not written
// is read into memory; a file that cannot be opened at all leaves the store working in memory. Each
// of these is reported through engine::log in one line. A new store file is built under a temporary
// name and renamed into place, so a crash while it is made never leaves an empty store behind.
// A flush the disk refuses (full, read-only, an I/O error) keeps what was set, says so in one line
// and tries again at each later flush; the lines stop until a flush gets through.
//
// A value that does not read back as the type asked for (text where a number belongs, a real, a
// boolean of 7) gives the default and is logged once a key, naming the key and what it holds.
class SettingsStore {
 public:
  // What a key holds for a reader of one type: nothing, a value of that type, or anything else.
  enum class KeyState { absent, valid, damaged };
  // Every key written since the previous durable flush, with its value as text, sorted by key.
  using Written = std::vector<std::pair<std::string, std::string>>;
  using FlushListener = std::function<void(const Written& written)>;

  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // True when the file is in use (possibly after setting a damaged one aside); false when the
  // store had to fall back to memory (read-only or unreachable file).
  bool open(const std::filesystem::path& file);
  // Drops writes since the last flush and releases the file.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // True when the settings live in memory only (the file could not be opened or written).
  bool inMemory() const { return db_ != nullptr && fileDb_ == nullptr; }
  // True when what is set does not reach the disk: the store is not open or lives in memory
  // only, or its file refused the last flush (until a flush gets through). What was read and set
  // still reads back; only a later launch would miss it.
  bool writesFail() const { return fileDb_ == nullptr || writesFailing_; }
  const std::filesystem::path& file() const { return file_; }

  bool getBool(std::string_view key, bool def) const;
  int getInt(std::string_view key, int def) const;
  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);

  // Tells a key's state without logging. Booleans are the integers 0 and 1; integers are whole
  // numbers in the range of int.
  KeyState boolState(std::string_view key) const;
  KeyState intState(std::string_view key) const;
  // Writes `value` over a damaged value, logging once what the key held; an absent or valid key is
  // left alone. True when it wrote.
  bool repairBool(std::string_view key, bool value);
  bool repairInt(std::string_view key, int value);

  // One durable commit of everything set since the last flush that reached the file. False when
  // the disk refused it (the first refusal in a row logged with why: the disk is full, the file is
  // read-only, ...); what was set stays readable and is written again at the next flush. True with
  // nothing written for a store in memory only, which said so when it was opened.
  bool flush();
  // Called after each flush that reached the file, with what it made durable.
  void setFlushListener(FlushListener listener) { flushListener_ = std::move(listener); }

  // Every key with its value as text ("true"/"false" for booleans), sorted by key.
  std::vector<std::pair<std::string, std::string>> all() const;

  // A value as written to the log: text cut to a readable length.
  static std::string shortened(std::string_view text);

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  enum class Outcome { ready, damaged, unavailable };
  enum class Kind { boolean, integer };
  struct Row;
  // A value set since the last flush that reached the file.
  struct Unflushed {
    const char* type;
    std::int64_t value;
  };

  Outcome attach(const std::filesystem::path& file, std::string& reason);
  Outcome createFresh(const std::filesystem::path& file, std::string& reason);
  Outcome attachOrCreate(const std::filesystem::path& file, std::string& reason);
  // Reads the attached file into memory; true when the file is also to be written.
  bool takeFile();
  bool prepareStatements(std::string& reason);
  void useMemory();
  bool copyIntoMemory(std::string& reason);
  // Copies into the store the rows of a damaged file that still read as settings; how many.
  int recoverFrom(const std::filesystem::path& damaged);
  static std::string recoveredText(int recovered);
  void setValue(std::string_view key, const char* type, std::int64_t value);
  // Commits every unflushed value to the file; false with why when the disk refused.
  bool writeUnflushed(std::string& why);
  bool readRow(std::string_view key, Row& row) const;
  KeyState stateOf(std::string_view key, Kind kind, std::string* held) const;
  // The value of a key for a reader of `kind`; false (the caller's default) when the key is
  // absent or damaged, a damaged one logged once.
  bool readValid(std::string_view key, Kind kind, const std::string& defaultText,
                 std::int64_t& value) const;
  bool repair(std::string_view key, Kind kind, std::int64_t value);

  std::filesystem::path file_;
  // The settings as the game sees them: every read and write.
  Database db_;
  Statement select_;
  Statement upsert_;
  Statement selectAll_;
  // The file, written at flushes only; null when the store lives in memory only.
  Database fileDb_;
  Statement fileUpsert_;
  std::map<std::string, Unflushed, std::less<>> unflushed_;
  // The file refused the last flush; the refusal has been logged.
  bool writesFailing_ = false;
  mutable std::set<std::string, std::less<>> reportedKeys_;
  FlushListener flushListener_;
};

}  // namespace engine
