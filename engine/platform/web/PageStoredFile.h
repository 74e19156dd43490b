#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One file of the page's in-memory file system kept in the page's storage, so that it outlives
// the page: the settings store's file, written back before the store opens and saved after each
// of its flushes. The store's own rules (a damaged file set aside, what it holds recovered) then
// hold in the page as on the desktop.
class PageStoredFile {
 public:
  PageStoredFile(std::filesystem::path file, std::string storageKey);

  // Writes the kept copy to the file, before the file is opened. No copy (a first visit, or the
  // page's storage cleared) leaves no file. A damaged copy is reported in one line and what
  // could be read of it is written, for the store to set aside and recover from.
  void restore() const;
  // Copies the file as it is now into the page's storage. False, in one line, when the file
  // cannot be read or the browser refuses it (storage full or switched off); the next save
  // tries again.
  bool save();

  const std::string& storageKey() const { return storageKey_; }

 private:
  std::filesystem::path file_;
  std::string storageKey_;
  bool failing_ = false;  // the last save was refused and said so
};

}  // namespace engine
