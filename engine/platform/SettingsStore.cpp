#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
    "value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kBoolType = "bool";
constexpr const char* kIntType = "int";
// Log lines quote stored text and keys up to this many characters.
constexpr std::size_t kQuotedLength = 60;

// Errors that say the bytes on disk are not a store we can use, as opposed to a file we cannot
// reach (permissions, disk, another process holding a lock), which must never be set aside.
bool meansDamaged(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
         primary == SQLITE_SCHEMA;
}

std::string errorText(sqlite3* db, int code) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// What a failed write means for whoever reads the log: SQLite's "database or disk is full" is
// the disk, its "attempt to write a readonly database" the file's permissions.
std::string writeErrorText(sqlite3* db, int code) {
  switch (code & 0xff) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
      // A folder that refuses the journal beside the store stops writes as surely as the file.
      if (db && sqlite3_extended_errcode(db) == SQLITE_READONLY_DIRECTORY)
        return "the folder is read-only";
      return "the file is read-only";
    case SQLITE_IOERR:
      return "the disk reported an error (" + errorText(db, code) + ")";
    default:
      return errorText(db, code);
  }
}

// Resets a statement when the reading or writing scope ends, whatever path it leaves by.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int bindKey(sqlite3_stmt* statement, std::string_view key) {
  // A null destructor tells SQLite the text outlives the statement use, which StatementUse
  // guarantees by clearing the binding before the key goes away.
  return sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), nullptr);
}

// Writes one value through an upsert statement of the settings table; SQLITE_DONE when it did.
int upsert(sqlite3_stmt* statement, std::string_view key, const char* type, std::int64_t value) {
  StatementUse use(statement);
  int code = bindKey(statement, key);
  if (code == SQLITE_OK) code = sqlite3_bind_text(statement, 2, type, -1, nullptr);
  if (code == SQLITE_OK) code = sqlite3_bind_int64(statement, 3, value);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  return code;
}

constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.native() + suffix);
}

bool pathExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Makes a rename in `folder` durable: without it a crash may bring back the folder as it was.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves a damaged store and any journal it left behind out of the way, so the fresh store does
// not replay someone else's journal. Returns the new name of the store file.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& reason) {
  static const char* const companions[] = {"-journal", "-wal", "-shm"};
  for (int n = 1; n < 10000; ++n) {
    const auto aside = withSuffix(file, ".damaged-" + std::to_string(n));
    bool taken = pathExists(aside);
    for (const char* companion : companions)
      taken = taken || pathExists(withSuffix(aside, companion));
    if (taken) continue;
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
      reason = error.message();
      return std::nullopt;
    }
    for (const char* companion : companions) {
      const auto leftover = withSuffix(file, companion);
      if (!pathExists(leftover)) continue;
      std::filesystem::rename(leftover, withSuffix(aside, companion), error);
      if (error) std::filesystem::remove(leftover, error);
    }
    syncFolder(file.parent_path());
    return aside;
  }
  reason = "too many damaged stores beside it";
  return std::nullopt;
}

// The first line of SQLite's integrity report, and how many more problems it lists: the whole
// report of a badly damaged file runs to dozens of lines.
std::string integrityProblem(const std::vector<std::string>& rows) {
  std::vector<std::string> lines;
  for (const std::string& row : rows) {
    std::size_t start = 0;
    while (start <= row.size()) {
      const std::size_t end = row.find('\n', start);
      const std::string line = row.substr(start, end == std::string::npos ? end : end - start);
      // "*** in database main ***" heads the report; the problems follow it.
      if (!line.empty() && !line.starts_with("*** in database")) lines.push_back(line);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (lines.empty()) return "integrity check failed";
  std::string text = "integrity check: " + SettingsStore::shortened(lines.front());
  if (lines.size() > 1) text += " (and " + std::to_string(lines.size() - 1) + " more problems)";
  return text;
}

}  // namespace

// One stored row as SQLite gives it back.
struct SettingsStore::Row {
  std::string type;
  int storage = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  int bytes = 0;
};

void SettingsStore::DatabaseCloser::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

void SettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
  close();
}

std::string SettingsStore::shortened(std::string_view text) {
  if (text.size() <= kQuotedLength) return std::string(text);
  return std::string(text.substr(0, kQuotedLength)) + "... (" + std::to_string(text.size()) +
         " characters)";
}

bool SettingsStore::open(const std::filesystem::path& file) {
  close();
  file_ = file;
  std::string reason;
  switch (attachOrCreate(file, reason)) {
    case Outcome::ready:
      return takeFile();
    case Outcome::unavailable:
      log("settings store " + file.string() + " cannot be opened (" + reason +
          "); settings are kept in memory only");
      useMemory();
      return false;
    case Outcome::damaged:
      break;
  }
  const auto aside = setAside(file, reason);
  if (!aside) {
    log("settings store " + file.string() + " is damaged and cannot be set aside (" + reason +
        "); settings are kept in memory only");
    useMemory();
    return false;
  }
  const std::string damage = reason;
  if (attachOrCreate(file, reason) != Outcome::ready) {
    const std::string why = reason;
    useMemory();
    const int recovered = recoverFrom(*aside);
    log("settings store " + file.string() + " is damaged (" + damage + "); set aside as " +
        aside->string() + ", and a fresh store cannot be started (" + why +
        "); settings are kept in memory only" + recoveredText(recovered));
    return false;
  }
  const bool onFile = takeFile();
  const int recovered = recoverFrom(*aside);
  log("settings store " + file.string() + " is damaged (" + damage + "); set aside as " +
      aside->string() + ", starting a fresh store" + recoveredText(recovered));
  if (recovered > 0) flush();
  return onFile;
}

bool SettingsStore::takeFile() {
  const bool readOnly = sqlite3_db_readonly(fileDb_.get(), "main") == 1;
  std::string reason;
  if (!copyIntoMemory(reason)) {
    log("settings store " + file_.string() + (readOnly ? " is read-only and" : "") +
        " cannot be read (" + reason + "); settings are kept in memory only");
    useMemory();
    return false;
  }
  if (readOnly) {
    // Progress that can be read is shown; what changes lives for this run only. One line says so,
    // rather than one a write.
    log("settings store " + file_.string() +
        " is read-only: its settings are read, changes are kept in memory only");
    fileUpsert_.reset();
    fileDb_.reset();
    return false;
  }
  return true;
}

SettingsStore::Outcome SettingsStore::attachOrCreate(const std::filesystem::path& file,
                                                     std::string& reason) {
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file, error);
  if (!std::filesystem::exists(status)) {
    const Outcome created = createFresh(file, reason);
    if (created != Outcome::ready) return created;
  } else if (std::filesystem::is_regular_file(status) &&
             std::filesystem::file_size(file, error) == 0 && !error) {
    // Only a crash or someone else leaves an empty file here (ours are made whole, then renamed):
    // it is kept aside like any other store that holds no settings table.
    reason = "an empty file";
    return Outcome::damaged;
  }
  return attach(file, reason);
}

SettingsStore::Outcome SettingsStore::createFresh(const std::filesystem::path& file,
                                                  std::string& reason) {
  const auto building = withSuffix(file, ".new");
  std::error_code error;
  std::filesystem::remove(building, error);
  std::filesystem::remove(withSuffix(building, "-journal"), error);
  {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(building.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
      reason = errorText(db.get(), opened);
      return Outcome::unavailable;
    }
    for (const char* sql :
         {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", kCreateTable}) {
      const int code = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
      if (code != SQLITE_OK) {
        reason = writeErrorText(db.get(), code);
        db.reset();
        std::filesystem::remove(building, error);
        return Outcome::unavailable;
      }
    }
  }
  std::filesystem::rename(building, file, error);
  if (error) {
    reason = error.message();
    std::filesystem::remove(building, error);
    return Outcome::unavailable;
  }
  syncFolder(file.parent_path());
  return Outcome::ready;
}

SettingsStore::Outcome SettingsStore::attach(const std::filesystem::path& file,
                                             std::string& reason) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  Database db(raw);
  auto failure = [&](int code) {
    reason = errorText(db.get(), code);
    return meansDamaged(code) ? Outcome::damaged : Outcome::unavailable;
  };
  if (opened != SQLITE_OK) return failure(opened);
  sqlite3_busy_timeout(db.get(), 1000);

  // The rollback journal keeps the store in one file between runs; FULL makes each commit wait
  // for the disk, which is what makes a flush durable.
  for (const char* pragma : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL"}) {
    const int code = sqlite3_exec(db.get(), pragma, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failure(code);
  }

  {
    sqlite3_stmt* rawCheck = nullptr;
    // The full check, not the quick one: only it sees keys out of order, which make a key that
    // is there unreadable and its next write a second copy of it. A store of a few dozen keys
    // is checked in well under a millisecond.
    int code = sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check(20)", -1, &rawCheck, nullptr);
    Statement check(rawCheck);
    if (code != SQLITE_OK) return failure(code);
    std::vector<std::string> rows;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
      const auto* verdict = sqlite3_column_text(check.get(), 0);
      rows.emplace_back(verdict ? reinterpret_cast<const char*>(verdict) : "");
    }
    if (code != SQLITE_DONE) return failure(code);
    if (rows.size() != 1 || rows.front() != "ok") {
      reason = integrityProblem(rows);
      return Outcome::damaged;
    }
  }

  {
    sqlite3_stmt* rawSchema = nullptr;
    int code = sqlite3_prepare_v2(
        db.get(),
        "SELECT (SELECT count(*) FROM sqlite_schema),"
        " (SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('settings')"
        " ORDER BY cid))",
        -1, &rawSchema, nullptr);
    Statement schema(rawSchema);
    if (code != SQLITE_OK) return failure(code);
    code = sqlite3_step(schema.get());
    if (code != SQLITE_ROW) return failure(code);
    const auto objects = sqlite3_column_int64(schema.get(), 0);
    const auto* columns = sqlite3_column_text(schema.get(), 1);
    if (columns) {
      if (std::string(reinterpret_cast<const char*>(columns)) != "key,type,value") {
        reason = "unexpected settings table";
        return Outcome::damaged;
      }
      // Our stores hold the one table. Anything more (a trigger would run on our own writes, an
      // index or view of someone else's) means the file is not ours as we made it.
      if (objects != 1) {
        reason = "more in it than the settings table";
        return Outcome::damaged;
      }
    } else if (objects != 0) {
      reason = "not a settings store";
      return Outcome::damaged;
    } else {
      // Our stores are made with their table before they take the name; one without it was
      // emptied by someone else.
      reason = "no settings table";
      return Outcome::damaged;
    }
  }

  sqlite3_stmt* rawUpsert = nullptr;
  const int code =
      sqlite3_prepare_v3(db.get(), kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &rawUpsert, nullptr);
  Statement fileUpsert(rawUpsert);
  if (code != SQLITE_OK) return failure(code);
  fileDb_ = std::move(db);
  fileUpsert_ = std::move(fileUpsert);
  return Outcome::ready;
}

std::string SettingsStore::recoveredText(int recovered) {
  if (recovered == 0) return "";
  return " with the " + std::to_string(recovered) + (recovered == 1 ? " setting" : " settings") +
         " that could still be read from it";
}

int SettingsStore::recoverFrom(const std::filesystem::path& damaged) {
  // Read only, so the file set aside stays byte for byte as it was; a row that reads back as a
  // boolean or an integer of ours is progress, whatever else the file has lost.
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(damaged.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(raw);
    return 0;
  }
  Database db(raw);
  sqlite3_stmt* rawRows = nullptr;
  if (sqlite3_prepare_v2(db.get(), "SELECT key, type, value FROM settings", -1, &rawRows,
                         nullptr) != SQLITE_OK)
    return 0;
  Statement rows(rawRows);
  int recovered = 0;
  // However damaged the file, a bounded number of rows: a store holds a few dozen.
  for (int n = 0; n < 100000 && sqlite3_step(rows.get()) == SQLITE_ROW; ++n) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
    if (key == nullptr || type == nullptr || sqlite3_column_type(rows.get(), 2) != SQLITE_INTEGER)
      continue;
    const std::string_view keyText(key,
                                   static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 0)));
    const std::string_view typeText(type);
    const std::int64_t value = sqlite3_column_int64(rows.get(), 2);
    const bool boolean = typeText == kBoolType && (value == 0 || value == 1);
    const bool integer = typeText == kIntType && value >= std::numeric_limits<int>::min() &&
                         value <= std::numeric_limits<int>::max();
    if (!boolean && !integer) continue;
    setValue(keyText, boolean ? kBoolType : kIntType, value);
    ++recovered;
  }
  return recovered;
}

bool SettingsStore::prepareStatements(std::string& reason) {
  auto prepare = [&](const char* sql, Statement& into) {
    sqlite3_stmt* raw = nullptr;
    const int code =
        sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    into.reset(raw);
    if (code != SQLITE_OK) reason = errorText(db_.get(), code);
    return code == SQLITE_OK;
  };
  return prepare("SELECT type, value FROM settings WHERE key = ?1", select_) &&
         prepare(kUpsert, upsert_) &&
         prepare("SELECT key, type, value FROM settings ORDER BY key", selectAll_);
}

void SettingsStore::useMemory() {
  close();
  sqlite3* raw = nullptr;
  const int code = sqlite3_open(":memory:", &raw);
  Database db(raw);
  if (code != SQLITE_OK ||
      sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
    log("settings store: no memory store either; settings are not kept");
    return;
  }
  db_ = std::move(db);
  std::string reason;
  if (!prepareStatements(reason)) {
    log("settings store: memory store unusable (" + reason + ")");
    close();
  }
}

bool SettingsStore::copyIntoMemory(std::string& reason) {
  sqlite3* raw = nullptr;
  int code = sqlite3_open(":memory:", &raw);
  Database memory(raw);
  if (code != SQLITE_OK) {
    reason = errorText(memory.get(), code);
    return false;
  }
  sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", fileDb_.get(), "main");
  if (backup == nullptr) {
    reason = errorText(memory.get(), sqlite3_errcode(memory.get()));
    return false;
  }
  sqlite3_backup_step(backup, -1);
  code = sqlite3_backup_finish(backup);
  if (code != SQLITE_OK) {
    reason = errorText(memory.get(), code);
    return false;
  }
  db_ = std::move(memory);
  return prepareStatements(reason);
}

void SettingsStore::close() {
  writesFailing_ = false;
  unflushed_.clear();
  reportedKeys_.clear();
  select_.reset();
  upsert_.reset();
  selectAll_.reset();
  db_.reset();
  fileUpsert_.reset();
  fileDb_.reset();
}

bool SettingsStore::readRow(std::string_view key, Row& row) const {
  if (!db_) return false;
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement);
  if (bindKey(statement, key) != SQLITE_OK) return false;
  if (sqlite3_step(statement) != SQLITE_ROW) return false;
  const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  row.type = type ? type : "";
  row.storage = sqlite3_column_type(statement, 1);
  switch (row.storage) {
    case SQLITE_INTEGER:
      row.integer = sqlite3_column_int64(statement, 1);
      break;
    case SQLITE_FLOAT:
      row.real = sqlite3_column_double(statement, 1);
      break;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      row.text.assign(text ? text : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(statement, 1)));
      break;
    }
    case SQLITE_BLOB:
      row.bytes = sqlite3_column_bytes(statement, 1);
      break;
    default:
      break;
  }
  return true;
}

SettingsStore::KeyState SettingsStore::stateOf(std::string_view key, Kind kind,
                                               std::string* held) const {
  Row row;
  if (!readRow(key, row)) return KeyState::absent;
  std::string what;
  if (row.storage == SQLITE_INTEGER && row.type != kBoolType && row.type != kIntType) {
    what = "the number " + std::to_string(row.integer) + " of type \"" + shortened(row.type) + "\"";
  } else if (row.storage == SQLITE_INTEGER) {
    const bool fits = kind == Kind::boolean ? (row.integer == 0 || row.integer == 1)
                                            : (row.integer >= std::numeric_limits<int>::min() &&
                                               row.integer <= std::numeric_limits<int>::max());
    if (fits) return KeyState::valid;
    what = "the number " + std::to_string(row.integer);
  } else if (row.storage == SQLITE_FLOAT) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", row.real);
    what = std::string("the real number ") + text;
  } else if (row.storage == SQLITE_TEXT) {
    what = "the text \"" + shortened(row.text) + "\"";
  } else if (row.storage == SQLITE_BLOB) {
    what = std::to_string(row.bytes) + " bytes of binary data";
  } else {
    what = "no value";
  }
  if (held != nullptr)
    *held = what + (kind == Kind::boolean ? ", not a boolean" : ", not an integer");
  return KeyState::damaged;
}

bool SettingsStore::readValid(std::string_view key, Kind kind, const std::string& defaultText,
                              std::int64_t& value) const {
  std::string held;
  switch (stateOf(key, kind, &held)) {
    case KeyState::absent:
      return false;
    case KeyState::damaged:
      if (reportedKeys_.emplace(key).second)
        log("settings store: " + shortened(key) + " holds " + held + "; " + defaultText +
            " is used instead");
      return false;
    case KeyState::valid:
      break;
  }
  Row row;
  readRow(key, row);
  value = row.integer;
  return true;
}

bool SettingsStore::getBool(std::string_view key, bool def) const {
  std::int64_t value = 0;
  return readValid(key, Kind::boolean, def ? "true" : "false", value) ? value != 0 : def;
}

int SettingsStore::getInt(std::string_view key, int def) const {
  std::int64_t value = 0;
  return readValid(key, Kind::integer, std::to_string(def), value) ? static_cast<int>(value) : def;
}

SettingsStore::KeyState SettingsStore::boolState(std::string_view key) const {
  return stateOf(key, Kind::boolean, nullptr);
}

SettingsStore::KeyState SettingsStore::intState(std::string_view key) const {
  return stateOf(key, Kind::integer, nullptr);
}

bool SettingsStore::repair(std::string_view key, Kind kind, std::int64_t value) {
  std::string held;
  if (stateOf(key, kind, &held) != KeyState::damaged) return false;
  const bool boolean = kind == Kind::boolean;
  const std::string text = boolean ? (value != 0 ? "true" : "false") : std::to_string(value);
  // One line a key: a read that already reported it has said what it held.
  if (reportedKeys_.emplace(key).second)
    log("settings store: " + shortened(key) + " held " + held + "; repaired as " + text);
  else
    log("settings store: " + shortened(key) + " repaired as " + text);
  setValue(key, boolean ? kBoolType : kIntType, value);
  return true;
}

bool SettingsStore::repairBool(std::string_view key, bool value) {
  return repair(key, Kind::boolean, value ? 1 : 0);
}

bool SettingsStore::repairInt(std::string_view key, int value) {
  return repair(key, Kind::integer, value);
}

void SettingsStore::setBool(std::string_view key, bool value) {
  setValue(key, kBoolType, value ? 1 : 0);
}

void SettingsStore::setInt(std::string_view key, int value) {
  setValue(key, kIntType, value);
}

void SettingsStore::setValue(std::string_view key, const char* type, std::int64_t value) {
  if (!db_) {
    log("settings store is not open; " + shortened(key) + " is not kept");
    return;
  }
  const int code = upsert(upsert_.get(), key, type, value);
  if (code != SQLITE_DONE) {
    // Only memory running out refuses a write to the copy in memory.
    log("settings store: cannot keep " + shortened(key) + " (" + errorText(db_.get(), code) + ")");
    return;
  }
  if (fileDb_) unflushed_.insert_or_assign(std::string(key), Unflushed{type, value});
}

bool SettingsStore::writeUnflushed(std::string& why) {
  sqlite3* db = fileDb_.get();
  int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (auto it = unflushed_.begin(); code == SQLITE_OK && it != unflushed_.end(); ++it) {
    code = upsert(fileUpsert_.get(), it->first, it->second.type, it->second.value);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code == SQLITE_OK) code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  why = writeErrorText(db, code);
  // Whatever the failure left open is undone: the file keeps its last commit, and the next flush
  // starts afresh with everything still unflushed.
  if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool SettingsStore::flush() {
  if (!db_) return false;
  if (!fileDb_ || unflushed_.empty()) return true;
  std::string why;
  if (!writeUnflushed(why)) {
    // A disk that refuses one flush mostly refuses the next ones too: one line until one works.
    if (!writesFailing_) {
      const std::size_t count = unflushed_.size();
      log("settings store: flush failed (" + why + "); " + std::to_string(count) +
          (count == 1 ? " setting is" : " settings are") +
          " kept for this run only until a flush gets through (further failures are not logged)");
    }
    writesFailing_ = true;
    return false;
  }
  writesFailing_ = false;
  Written written;
  written.reserve(unflushed_.size());
  for (const auto& [key, value] : unflushed_) {
    const bool boolean = std::strcmp(value.type, kBoolType) == 0;
    written.emplace_back(
        key, boolean ? (value.value != 0 ? "true" : "false") : std::to_string(value.value));
  }
  unflushed_.clear();
  if (flushListener_ && !written.empty()) flushListener_(written);
  return true;
}

std::vector<std::pair<std::string, std::string>> SettingsStore::all() const {
  std::vector<std::pair<std::string, std::string>> result;
  if (!db_) return result;
  sqlite3_stmt* statement = selectAll_.get();
  StatementUse use(statement);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    const std::string typeText = type ? type : "";
    const bool integer = sqlite3_column_type(statement, 2) == SQLITE_INTEGER;
    std::string text;
    if (integer && typeText == kBoolType) {
      text = sqlite3_column_int64(statement, 2) != 0 ? "true" : "false";
    } else if (integer && typeText == kIntType) {
      text = std::to_string(sqlite3_column_int64(statement, 2));
    } else {
      const auto* raw = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
      text = raw ? raw : "";
    }
    result.emplace_back(key ? key : "", std::move(text));
  }
  return result;
}

}  // namespace engine
