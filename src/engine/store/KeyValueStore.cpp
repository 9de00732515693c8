#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (!open_and_check()) {
    close();
    move_aside(sqlite3_errstr(SQLITE_CORRUPT));
    if (!open_and_check()) fail("cannot create a fresh store");
  }
  load_all();
}

KeyValueStore::~KeyValueStore() { close(); }

void KeyValueStore::fail(const std::string& what) const {
  std::string msg = "key-value store " + file_.string() + ": " + what;
  if (db_) msg += " (" + std::string(sqlite3_errmsg(db_)) + ")";
  log::error(msg);
  throw std::runtime_error(msg);
}

bool KeyValueStore::open_and_check() {
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page: a file that is not a database, or a
  // database with broken pages, fails here rather than later mid-game.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(check) == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) return false;
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
      "ival INTEGER, fval REAL, sval TEXT);";
  if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  const char* upsert =
      "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(key) DO UPDATE SET type=?2, ival=?3, fval=?4, sval=?5";
  return sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) == SQLITE_OK;
}

void KeyValueStore::close() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void KeyValueStore::move_aside(const std::string& why) {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  std::filesystem::path aside = file_;
  aside += ".damaged-" + std::to_string(stamp);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  for (const char* extra : {"-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += extra;
    std::filesystem::path side_aside = aside;
    side_aside += extra;
    if (std::filesystem::exists(side)) std::filesystem::rename(side, side_aside, ec);
  }
  set_aside_ = aside;
  log::error("key-value store " + file_.string() + " is damaged (" + why + "); moved it to " + aside.string() +
             " and started a new one");
}

void KeyValueStore::load_all() {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM prefs", -1, &q, nullptr) != SQLITE_OK)
    fail("cannot read");
  while (sqlite3_step(q) == SQLITE_ROW) {
    Entry e{static_cast<Type>(sqlite3_column_int(q, 1)), 0, 0.f, {}};
    e.i = sqlite3_column_int(q, 2);
    e.f = static_cast<float>(sqlite3_column_double(q, 3));
    if (auto* t = sqlite3_column_text(q, 4)) e.s = reinterpret_cast<const char*>(t);
    cache_[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] = std::move(e);
  }
  sqlite3_finalize(q);
}

void KeyValueStore::write(std::string_view key, const Entry& e) {
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(e.type));
  sqlite3_bind_int(upsert_, 3, e.i);
  sqlite3_bind_double(upsert_, 4, e.f);
  sqlite3_bind_text(upsert_, 5, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
  if (sqlite3_step(upsert_) != SQLITE_DONE) fail("cannot store \"" + std::string(key) + "\"");
  auto it = cache_.find(key);
  if (it == cache_.end()) cache_.emplace(std::string(key), e);
  else it->second = e;
}

bool KeyValueStore::has_key(std::string_view key) const { return cache_.find(key) != cache_.end(); }

int KeyValueStore::get_int(std::string_view key, int fallback) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == Type::integer ? it->second.i : fallback;
}

float KeyValueStore::get_float(std::string_view key, float fallback) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == Type::real ? it->second.f : fallback;
}

std::string KeyValueStore::get_string(std::string_view key, const std::string& fallback) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == Type::text ? it->second.s : fallback;
}

void KeyValueStore::set_int(std::string_view key, int v) { write(key, Entry{Type::integer, v, 0.f, {}}); }
void KeyValueStore::set_float(std::string_view key, float v) { write(key, Entry{Type::real, 0, v, {}}); }
void KeyValueStore::set_string(std::string_view key, std::string_view v) {
  write(key, Entry{Type::text, 0, 0.f, std::string(v)});
}

// The global store.

namespace {
std::optional<std::filesystem::path>& dir_slot() {
  static std::optional<std::filesystem::path> d;
  return d;
}
std::unique_ptr<KeyValueStore>& store_slot() {
  static std::unique_ptr<KeyValueStore> s;
  return s;
}
}  // namespace

const std::filesystem::path& data_dir::path() {
  auto& d = dir_slot();
  if (!d) {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) d = std::filesystem::path(x) / "farshot";
    else if (const char* h = std::getenv("HOME"); h && *h) d = std::filesystem::path(h) / ".local/share/farshot";
    else d = std::filesystem::current_path() / "farshot-data";
  }
  return *d;
}

void data_dir::set(std::filesystem::path dir) { dir_slot() = std::move(dir); }

KeyValueStore& prefs::store() {
  auto& s = store_slot();
  if (!s) s = std::make_unique<KeyValueStore>(data_dir::path() / "prefs.sqlite");
  return *s;
}

void prefs::open(const std::filesystem::path& file) {
  store_slot().reset();
  store_slot() = std::make_unique<KeyValueStore>(file);
}

void prefs::close() { store_slot().reset(); }

}  // namespace engine
