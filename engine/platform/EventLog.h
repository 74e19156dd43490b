#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One record of everything observable a run did (sounds, scene changes, host calls, log lines),
// stamped with game time so that two runs with the same seed and script produce the same log.
// Kept in memory for tests and, when a file is open, written one line per event:
//   <game seconds with 3 decimals> <kind> <words>
class EventLog {
 public:
  struct Entry {
    double time;
    std::string kind;
    std::string words;
  };

  static EventLog& instance();

  // The director supplies game seconds; without a clock every event is stamped 0. An empty
  // function restores that default.
  void setClock(std::function<double()> gameSeconds);
  double now() const;

  // Truncates and opens the file. Returns false (fileError() says why) when it cannot be opened;
  // the in-memory log carries on either way.
  bool openFile(const std::filesystem::path& file);
  // Closes the file; a failure to write its last lines shows in fileError().
  void closeFile();
  bool fileOpen() const;
  // Why the file could not be opened or written ("No space left on device"), empty while all is
  // well. A file that failed a write is closed: the log is incomplete from that line on.
  std::string fileError() const;

  // Each line is flushed as it is written, so a crash keeps everything up to the crash. Line
  // breaks and other control characters inside kind or words are written as spaces in the file
  // so that one event always stays one line; the in-memory entry keeps the words unchanged.
  void write(std::string_view kind, std::string_view words);

  // The events kept in memory: at least the last kKeptEntries (tests read them; a session of
  // hours keeps no more than twice that). The file, when one is open, has them all.
  static constexpr std::size_t kKeptEntries = 25000;
  const std::vector<Entry>& entries() const;
  std::vector<Entry> entriesOfKind(std::string_view kind) const;
  void clear();

  // "12.345 effect play tap.mp3 loop=0 id=3" (without the line break).
  static std::string formatLine(const Entry& entry);

 private:
  EventLog() = default;

  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  mutable std::mutex mutex_;
  std::function<double()> clock_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string fileError_;
  std::vector<Entry> entries_;
};

}  // namespace engine
