#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key -> value store for progress and first-launch data, one SQLite file.
//
// Writes collect in an open transaction and become durable together at flush(): a flushed value
// survives the process being killed right after flush() returns, while writes after the last
// flush are lost on a crash and are also dropped by close(), so what is on disk always matches
// some flush the game asked for. Reads see every write, flushed or not.
//
// The API never throws and never gives up: a file that is not a readable store (not a database,
// damaged, someone else's schema) is renamed aside to "<file>.damaged-<n>" and a fresh store is
// started in its place; a file that cannot be opened at all leaves the store working in memory.
// Each of these is reported through engine::log.
class SettingsStore {
 public:
  SettingsStore();
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // True when the file is in use (possibly after setting a damaged one aside); false when the
  // store had to fall back to memory.
  bool open(const std::filesystem::path& file);
  // Drops writes since the last flush and releases the file.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

  bool getBool(std::string_view key, bool def) const;
  int getInt(std::string_view key, int def) const;
  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);

  // One durable commit of everything set since the last flush. False (with a log line) when the
  // disk refused it.
  bool flush();

  // Every key with its value as text ("true"/"false" for booleans), sorted by key.
  std::vector<std::pair<std::string, std::string>> all() const;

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

  Outcome attach(const std::filesystem::path& file, std::string& reason);
  bool prepareStatements(std::string& reason);
  void useMemory();
  void setValue(std::string_view key, const char* type, std::int64_t value);
  // Reads the stored integer of a key; false when the key is absent or holds no integer.
  bool readValue(std::string_view key, std::int64_t& value) const;

  std::filesystem::path file_;
  Database db_;
  Statement select_;
  Statement upsert_;
  Statement selectAll_;
  bool inTransaction_ = false;
};

}  // namespace engine
