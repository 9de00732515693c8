/*
 * Stamps the database and its "-wal" file by modification time and size, and asks the page to
 * persist only when either stamp differs from the last one; a missing file stamps as -1, -1.
 */
#include "app/web/WebSaves.h"

#include <sys/stat.h>

extern "C" void farshot_persist_saves();  // web_library.js

namespace app {

WebSaves::Stamp WebSaves::stamp_of(const std::string& file) const {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return {};
  return {static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
          static_cast<long long>(st.st_size)};
}

void WebSaves::persist_if_changed() {
  const Stamp db = stamp_of(database_), wal = stamp_of(database_ + "-wal");
  if (db == db_ && wal == wal_) return;
  db_ = db;
  wal_ = wal;
  farshot_persist_saves();
}

}  // namespace app
