#include "engine/platform/EventLog.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

void appendOneLine(std::string& out, std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    out.push_back(byte < 0x20 || byte == 0x7f ? ' ' : c);
  }
}

}  // namespace

EventLog& EventLog::instance() {
  static EventLog log;
  return log;
}

void EventLog::setClock(std::function<double()> gameSeconds) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(gameSeconds);
}

double EventLog::now() const {
  std::function<double()> clock;
  {
    std::lock_guard lock(mutex_);
    clock = clock_;
  }
  return clock ? clock() : 0.0;
}

bool EventLog::openFile(const std::filesystem::path& file) {
  std::unique_ptr<std::FILE, FileCloser> opened(std::fopen(file.c_str(), "w"));
  std::lock_guard lock(mutex_);
  if (!opened) {
    fileError_ = std::strerror(errno);
    return false;
  }
  file_ = std::move(opened);
  fileError_.clear();
  return true;
}

void EventLog::closeFile() {
  std::lock_guard lock(mutex_);
  if (file_ && std::fclose(file_.release()) != 0 && fileError_.empty())
    fileError_ = std::strerror(errno);
}

std::string EventLog::fileError() const {
  std::lock_guard lock(mutex_);
  return fileError_;
}

bool EventLog::fileOpen() const {
  std::lock_guard lock(mutex_);
  return file_ != nullptr;
}

void EventLog::write(std::string_view kind, std::string_view words) {
  // The clock is read outside the lock: it calls into the director, which may log itself.
  Entry entry{now(), std::string(kind), std::string(words)};
  std::lock_guard lock(mutex_);
  if (file_) {
    std::string line = formatLine(entry);
    line.push_back('\n');
    // A full disk shows only here: the first failure is kept for the host to report, and the file
    // is given up so that no later line pretends the log is whole.
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
        std::fflush(file_.get()) != 0) {
      fileError_ = std::strerror(errno);
      file_.reset();
    }
  }
  entries_.push_back(std::move(entry));
  // A session of hours must not keep every sound it ever played: past twice the limit, the oldest
  // half goes at once (so each event costs the same on average).
  if (entries_.size() >= 2 * kKeptEntries)
    entries_.erase(entries_.begin(),
                   entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - kKeptEntries));
}

const std::vector<EventLog::Entry>& EventLog::entries() const {
  return entries_;
}

std::vector<EventLog::Entry> EventLog::entriesOfKind(std::string_view kind) const {
  std::lock_guard lock(mutex_);
  std::vector<Entry> found;
  for (const Entry& entry : entries_) {
    if (entry.kind == kind) found.push_back(entry);
  }
  return found;
}

void EventLog::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::string EventLog::formatLine(const Entry& entry) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%.3f", entry.time);
  std::string line = stamp;
  line.push_back(' ');
  appendOneLine(line, entry.kind);
  line.push_back(' ');
  appendOneLine(line, entry.words);
  return line;
}

}  // namespace engine
