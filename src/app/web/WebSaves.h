#pragma once
// Keeps the saved progress in the browser's IndexedDB. The store writes its
// SQLite files to /persist (emscripten's IDBFS, restored by the page before
// the game starts); after any frame that changed them, the folder is
// written back to IndexedDB, so a reload or a closed tab keeps every coin.
#include <string>
#include <utility>

namespace app {

class WebSaves {
 public:
  explicit WebSaves(std::string database) : database_(std::move(database)) {}
  // Cheap when nothing changed: two stat calls on the in-memory file system.
  void persist_if_changed();

 private:
  struct Stamp {
    long long mtime_ns = -1;
    long long size = -1;
    bool operator==(const Stamp&) const = default;
  };
  Stamp stamp_of(const std::string& file) const;

  std::string database_;
  Stamp db_{}, wal_{};
};

}  // namespace app
