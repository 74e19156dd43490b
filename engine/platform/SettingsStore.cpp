#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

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

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.native() + suffix);
}

bool pathExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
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
    return aside;
  }
  reason = "too many damaged stores beside it";
  return std::nullopt;
}

}  // namespace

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

bool SettingsStore::open(const std::filesystem::path& file) {
  close();
  file_ = file;
  std::string reason;
  switch (attach(file, reason)) {
    case Outcome::ready:
      return true;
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
  log("settings store " + file.string() + " is damaged (" + reason + "); set aside as " +
      aside->string() + ", starting a fresh store");
  if (attach(file, reason) == Outcome::ready) return true;
  log("settings store " + file.string() + " cannot be started fresh (" + reason +
      "); settings are kept in memory only");
  useMemory();
  return false;
}

SettingsStore::Outcome SettingsStore::attach(const std::filesystem::path& file,
                                             std::string& reason) {
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
    int code = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &rawCheck, nullptr);
    Statement check(rawCheck);
    if (code != SQLITE_OK) return failure(code);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failure(code);
    const auto* verdict = sqlite3_column_text(check.get(), 0);
    const std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
    if (text != "ok") {
      reason = "integrity check: " + text;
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
    } else if (objects != 0) {
      reason = "not a settings store";
      return Outcome::damaged;
    } else {
      schema.reset();
      code = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
      if (code != SQLITE_OK) return failure(code);
    }
  }

  db_ = std::move(db);
  if (!prepareStatements(reason)) {
    close();
    return Outcome::unavailable;
  }
  return Outcome::ready;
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
         prepare(
             "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
             " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
             upsert_) &&
         prepare("SELECT key, type, value FROM settings ORDER BY key", selectAll_);
}

void SettingsStore::useMemory() {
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

void SettingsStore::close() {
  if (db_ && inTransaction_) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  inTransaction_ = false;
  select_.reset();
  upsert_.reset();
  selectAll_.reset();
  db_.reset();
}

bool SettingsStore::readValue(std::string_view key, std::int64_t& value) const {
  if (!db_) return false;
  sqlite3_stmt* statement = select_.get();
  StatementUse use(statement);
  if (bindKey(statement, key) != SQLITE_OK) return false;
  if (sqlite3_step(statement) != SQLITE_ROW) return false;
  if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) return false;
  value = sqlite3_column_int64(statement, 1);
  return true;
}

bool SettingsStore::getBool(std::string_view key, bool def) const {
  std::int64_t value = 0;
  return readValue(key, value) ? value != 0 : def;
}

int SettingsStore::getInt(std::string_view key, int def) const {
  std::int64_t value = 0;
  if (!readValue(key, value)) return def;
  // Only this code writes the store, but a hand-edited file must not wrap around.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void SettingsStore::setBool(std::string_view key, bool value) {
  setValue(key, kBoolType, value ? 1 : 0);
}

void SettingsStore::setInt(std::string_view key, int value) {
  setValue(key, kIntType, value);
}

void SettingsStore::setValue(std::string_view key, const char* type, std::int64_t value) {
  if (!db_) {
    log("settings store is not open; " + std::string(key) + " is not kept");
    return;
  }
  if (!inTransaction_) {
    const int code = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
      inTransaction_ = true;
    } else {
      // Without a transaction the write commits on its own: durable early, never lost.
      log("settings store: cannot start a transaction (" + errorText(db_.get(), code) + ")");
    }
  }
  sqlite3_stmt* statement = upsert_.get();
  StatementUse use(statement);
  int code = bindKey(statement, key);
  if (code == SQLITE_OK) code = sqlite3_bind_text(statement, 2, type, -1, nullptr);
  if (code == SQLITE_OK) code = sqlite3_bind_int64(statement, 3, value);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  if (code != SQLITE_DONE) {
    log("settings store: cannot write " + std::string(key) + " (" + errorText(db_.get(), code) +
        ")");
  }
}

bool SettingsStore::flush() {
  if (!db_ || !inTransaction_) return db_ != nullptr;
  const int code = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
  // A failed COMMIT either leaves the transaction open (busy: the next flush retries it) or
  // rolls it back (disk full, I/O error): the autocommit state tells which.
  inTransaction_ = sqlite3_get_autocommit(db_.get()) == 0;
  if (code == SQLITE_OK) return true;
  log("settings store: flush failed (" + errorText(db_.get(), code) + ")" +
      (inTransaction_ ? "; will retry at the next flush" : "; unflushed settings are lost"));
  return false;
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
    std::string text;
    if (typeText == kBoolType) {
      text = sqlite3_column_int64(statement, 2) != 0 ? "true" : "false";
    } else if (typeText == kIntType) {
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
