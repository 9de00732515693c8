/*
 * Keeps an SQLite table and a map in memory in step: opening checks the file and loads its rows,
 * getters read the map alone, and setters write the row first and the map second. Opening has a
 * fixed order: folder, file check, at most one move of a damaged file, permissions, load. The
 * trouble_ text carries the cause of a failed open into the messages. One store for the whole
 * process and its folder sit in function-local slots at the end, filled on first use.
 */
#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/UserDirs.h"

namespace engine {
namespace {

std::string errno_text(int err) { return std::strerror(err); }

// Why SQLite refused, in words a player can act on; the system's error
// number, when there is one, says more than SQLite's own code.
std::string reason(int code, int system_errno) {
  // Extended codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff gives 10, SQLITE_IOERR.
  const int primary = code & 0xff;
  if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_FULL) {
    if (system_errno == ENOSPC || system_errno == EDQUOT) return "the disk is full";
    if (system_errno == EROFS || system_errno == EACCES || system_errno == EPERM) return "it cannot be written";
  }
  switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program is using it";
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return "it cannot be written";
    case SQLITE_CANTOPEN:
      return "it cannot be opened";
    case SQLITE_IOERR:
      return "the disk reported a read or write error";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return "it is damaged";
    default:
      return sqlite3_errstr(code);
  }
}

// This decides whether a file is moved aside, so a code added here makes the store start afresh
// instead of throwing.
bool is_damage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

// Renames without ever replacing `to`; errno tells why not.
bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two mean that the file system or kernel lacks the flag; any other error, EEXIST
  // included, is a real answer for the caller.
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  // A file system without the flag: a hard link cannot replace either.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  return ::unlink(from.c_str()) == 0;
}

// Appends to the file name itself, so prefs.sqlite becomes prefs.sqlite-wal; the / operator would
// name a child of it instead.
std::filesystem::path with_suffix(std::filesystem::path p, std::string_view suffix) {
  p += std::string(suffix);
  return p;
}

constexpr std::string_view kSideFiles[] = {"-wal", "-shm"};
// Room for the journal of a session's saves.
constexpr unsigned long long kMinFreeBytes = 256ULL * 1024;

// The type codes of the file's type column.
using ValueType = KeyValueStore::ValueType;
// These numbers are stored in existing files: renumbering them would make old rows load as broken
// or as another type.
constexpr int kIntegerCode = 0, kRealCode = 1, kTextCode = 2;
// Anything but integer and real maps to text, so absent and broken must not get here; the setters
// pass only the three storable types.
int code_of(ValueType t) {
  return t == ValueType::integer ? kIntegerCode : t == ValueType::real ? kRealCode : kTextCode;
}

}  // namespace

// Tries the file, and after damage tries once more with a fresh one. A second damaged verdict ends
// in the throw, so there is no endless cycle of moving files.
KeyValueStore::KeyValueStore(std::filesystem::path file, std::chrono::milliseconds lock_wait)
    : file_(std::move(file)), lock_wait_(lock_wait) {
  check_folder();
  Opened r = open_and_check();
  if (r == Opened::damaged) {
    // The connection must go before the file is renamed, or it would stay attached to the moved
    // file, and the next open would overwrite db_ and leak it.
    close();
    move_aside();
    r = open_and_check();
  }
  if (r != Opened::ok) {
    close();
    throw StoreError("saved progress " + file_.string() + " cannot be opened: " + trouble_ + "; it was left as it is");
  }
  keep_private();
  try {
    load_all();
  } catch (...) {
    close();  // a constructor that throws runs no destructor
    throw;
  }
}

KeyValueStore::~KeyValueStore() { close(); }

// A folder the store cannot live in is the folder's trouble, not damage.
void KeyValueStore::check_folder() const {
  // A bare file name has an empty parent path, which stands for the current folder.
  const std::filesystem::path dir = file_.has_parent_path() ? file_.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw StoreError("the data folder " + dir.string() + " cannot be created: " + ec.message());
  if (::access(dir.c_str(), W_OK) != 0)
    throw StoreError("the data folder " + dir.string() + " cannot be written (" + errno_text(errno) +
                     "): the saved progress in it was left as it is");
  // Better said now than at the first save in the middle of a mission.
  struct statvfs disk {};
  // If statvfs itself fails, the check is skipped. With 4096-byte blocks the limit is 64 blocks:
  // 63 free ones make 258048 bytes, below 262144, and the message says 252 KiB.
  if (::statvfs(dir.c_str(), &disk) == 0 && disk.f_bavail * disk.f_frsize < kMinFreeBytes)
    throw StoreError("the disk of the data folder " + dir.string() + " is full (" +
                     std::to_string(disk.f_bavail * disk.f_frsize / 1024) +
                     " KiB free): the saved progress in it was left as it is");
}

// Reads the error kept by the connection, so call it before another SQLite call on db_ can replace
// that error.
void KeyValueStore::fail(const std::string& what) const {
  std::string msg = "saved progress " + file_.string() + ": " + what;
  if (db_)
    msg += ": " + reason(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)) + " (" + sqlite3_errmsg(db_) + ")";
  throw StoreError(msg);
}

// Sorts an error code into damaged or failed and fills trouble_. Damage keeps SQLite's own words,
// because the messages around it already say that the file is damaged.
KeyValueStore::Opened KeyValueStore::classify(int code) {
  const std::string said = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  if (is_damage(code)) {
    trouble_ = said;
    return Opened::damaged;
  }
  trouble_ = reason(code, db_ ? sqlite3_system_errno(db_) : 0) + " (" + said + ")";
  return Opened::failed;
}

// Leaves db_ and upsert_ ready when it returns ok. On other results db_ may still be open, since
// SQLite can hand out a handle even when opening fails, so the caller must run close() before
// trying again.
KeyValueStore::Opened KeyValueStore::open_and_check() {
  // Made here first so that SQLite, which gives its -wal and -shm the mode of
  // the database, never creates any of them readable by others.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
  } else if (errno != EEXIST) {
    trouble_ = "it cannot be created (" + errno_text(errno) + ")";
    return Opened::failed;
  }
  // No SQLITE_OPEN_CREATE is needed: the file exists by now, and SQLite takes an empty file as a
  // new database.
  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  sqlite3_extended_result_codes(db_, 1);
  // SQLite keeps retrying a locked file for this long before it reports SQLITE_BUSY, which then
  // counts as failed and not as damaged.
  sqlite3_busy_timeout(db_, static_cast<int>(lock_wait_.count()));
  // quick_check reads every page: a file that is not a database, or a
  // database with broken pages, fails here rather than later mid-game.
  sqlite3_stmt* check = nullptr;
  if ((rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK) return classify(rc);
  // A sound database gives the single row "ok"; otherwise the rows describe problems, and the
  // first is enough for the verdict.
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW)
    if (auto* t = sqlite3_column_text(check, 0)) verdict = reinterpret_cast<const char*>(t);
  // The text belongs to the statement, which is why verdict took a copy before this call.
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return classify(rc);
  if (verdict != "ok") {
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    trouble_ = verdict;
    return Opened::damaged;
  }
  // Runs only after the check has passed, so a file judged damaged is not altered by these
  // statements. On an existing store the table is left alone.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
      "ival INTEGER, fval REAL, sval TEXT);";
  if ((rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) return classify(rc);
  // An update replaces every value column, so nothing of the old type lingers: storing the integer
  // 5 over the text "abc" leaves type 0, ival 5, fval 0 and an empty sval.
  const char* upsert =
      "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT(key) DO UPDATE SET type=?2, ival=?3, fval=?4, sval=?5";
  if ((rc = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr)) != SQLITE_OK) return classify(rc);
  return Opened::ok;
}

// The statement goes first, because sqlite3_close refuses to close a connection that still has
// one. Clearing both pointers makes a second call harmless.
void KeyValueStore::close() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Stores made before files were created private keep the owner's access only.
void KeyValueStore::keep_private() const {
  using std::filesystem::perms;
  // Errors are ignored on purpose: a mode that cannot be changed does not keep the store from
  // opening. Side files that do not exist are skipped.
  std::error_code ec;
  for (std::string_view suffix : {std::string_view{}, kSideFiles[0], kSideFiles[1]}) {
    const std::filesystem::path p = with_suffix(file_, suffix);
    if (std::filesystem::exists(p, ec)) std::filesystem::permissions(p, perms::owner_read | perms::owner_write, ec);
  }
}

// Renames the database and then its journal files under one new name, and takes the renames back
// if a journal file will not move. The connection must be closed beforehand.
void KeyValueStore::move_aside() {
  const std::string stamp = std::to_string(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  const std::string failed =
      "saved progress " + file_.string() + " is damaged (" + trouble_ + ") but could not be moved aside: ";
  std::filesystem::path aside;
  // Only a taken name leads to another try: with a stamp of 1000 the names end in .damaged-1000,
  // then .damaged-1000-2, then .damaged-1000-3.
  for (int n = 1;; ++n) {
    aside = with_suffix(file_, ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : ""));
    if (rename_no_replace(file_, aside)) break;
    if (errno != EEXIST) throw StoreError(failed + errno_text(errno) + "; it was left as it is");
  }
  // The journal files go with it: a fresh database must not replay an old log.
  std::vector<std::string_view> moved;
  for (std::string_view side : kSideFiles) {
    const std::filesystem::path from = with_suffix(file_, side);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    // The suffix follows the new name, so SQLite still finds the journal beside the moved database
    // if someone opens it.
    if (rename_no_replace(from, with_suffix(aside, side))) {
      moved.push_back(side);
      continue;
    }
    // Taken now, because the renames below can change errno.
    const std::string why = errno_text(errno);
    for (std::string_view back : moved) std::filesystem::rename(with_suffix(aside, back), with_suffix(file_, back), ec);
    std::filesystem::rename(aside, file_, ec);
    std::string message = failed;
    message.append(side).append(": ").append(why).append("; it was left as it is");
    throw StoreError(message);
  }
  set_aside_ = aside;
  log::error("saved progress " + file_.string() + " is damaged (" + trouble_ + "); moved it to " + aside.string() +
             " and started afresh");
}

void KeyValueStore::load_all() {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM prefs", -1, &q, nullptr) != SQLITE_OK)
    fail("cannot read");
  int without_key = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) add_row(q, without_key);
  // Finalized before fail can throw, so that the close() in the constructor's handler is not
  // refused over an open statement.
  sqlite3_finalize(q);
  if (rc != SQLITE_DONE) fail("cannot read");
  if (without_key > 0)
    log::warning("saved progress " + file_.string() + ": skipped " + std::to_string(without_key) +
                 (without_key == 1 ? " row" : " rows") + " without a key");
}

// Turns one row into a cache entry. It starts as broken and gets a real type only if the type code
// and the matching value column agree; a broken row is cached too, so has_key is true for it.
void KeyValueStore::add_row(sqlite3_stmt* row, int& without_key) {
  const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  // SQLite allows NULL in a primary key that is not an integer one, so a row can lack its key.
  if (!key) {
    ++without_key;
    return;
  }
  Entry e{ValueType::broken, 0, 0.0, {}};
  // A type column that holds no integer becomes -1, which matches no code and leaves the entry
  // broken.
  const int code = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : -1;
  const int ival = sqlite3_column_type(row, 2), fval = sqlite3_column_type(row, 3), sval = sqlite3_column_type(row, 4);
  if (code == kIntegerCode && ival == SQLITE_INTEGER) {
    e.type = ValueType::integer;
    e.i = sqlite3_column_int64(row, 2);
  } else if (code == kRealCode && (fval == SQLITE_FLOAT || fval == SQLITE_INTEGER)) {
    e.type = ValueType::real;
    e.f = sqlite3_column_double(row, 3);
  } else if (code == kTextCode && sval == SQLITE_TEXT) {
    e.type = ValueType::text;
    // Taking the length from SQLite keeps text with a zero byte inside it whole.
    e.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(row, 4)),
               static_cast<std::size_t>(sqlite3_column_bytes(row, 4)));
  }
  cache_[std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)))] = std::move(e);
}

// Stores the row first and updates the cache only on success, so after a throw getters still
// return the last stored value. SQLITE_STATIC makes SQLite use the caller's bytes without a copy;
// they must live through the step, and the next write binds all five again.
void KeyValueStore::write(std::string_view key, const Entry& e) {
  // A statement that has been stepped takes no new bindings until it is reset.
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, code_of(e.type));
  sqlite3_bind_int64(upsert_, 3, e.i);
  sqlite3_bind_double(upsert_, 4, e.f);
  sqlite3_bind_text(upsert_, 5, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
  // No transaction is open, so this statement commits by itself, and SQLITE_DONE means that the
  // commit has happened.
  if (sqlite3_step(upsert_) != SQLITE_DONE) {
    sqlite3_reset(upsert_);
    fail("cannot store \"" + std::string(key) + "\"");
  }
  // Hash and comparison accept a string_view, so a string for the key is built only when the key
  // is new.
  auto it = cache_.find(key);
  if (it == cache_.end())
    cache_.emplace(std::string(key), e);
  else
    it->second = e;
}

bool KeyValueStore::has_key(std::string_view key) const { return cache_.find(key) != cache_.end(); }

KeyValueStore::ValueType KeyValueStore::type_of(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? ValueType::absent : it->second.type;
}

int KeyValueStore::get_int(std::string_view key, int fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end() || it->second.type != ValueType::integer) return fallback;
  // A stored 3000000000 comes back as 2147483647, where a plain cast would wrap.
  constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(it->second.i, lo, hi));
}

float KeyValueStore::get_float(std::string_view key, float fallback) const {
  auto it = cache_.find(key);
  if (it == cache_.end() || it->second.type != ValueType::real) return fallback;
  // Clamped as a double first, since converting a value outside float's range is undefined: 1e300
  // gives FLT_MAX.
  return static_cast<float>(std::clamp(it->second.f, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

std::string KeyValueStore::get_string(std::string_view key, const std::string& fallback) const {
  auto it = cache_.find(key);
  return it != cache_.end() && it->second.type == ValueType::text ? it->second.s : fallback;
}

void KeyValueStore::set_int(std::string_view key, int v) { write(key, Entry{ValueType::integer, v, 0.0, {}}); }
// Each float fits a double exactly, so an ordinary value reads back unchanged.
void KeyValueStore::set_float(std::string_view key, float v) { write(key, Entry{ValueType::real, 0, v, {}}); }
void KeyValueStore::set_string(std::string_view key, std::string_view v) {
  write(key, Entry{ValueType::text, 0, 0.0, std::string(v)});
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

// Settles on the default at the first call and keeps it until set() replaces it. A store already
// open stays with its file.
const std::filesystem::path& data_dir::path() {
  auto& d = dir_slot();
  if (!d) d = user_dirs::data();
  return *d;
}

void data_dir::set(std::filesystem::path dir) { dir_slot() = std::move(dir); }

// Opens the store on first use. If the constructor throws, the slot stays empty and the next call
// tries again.
KeyValueStore& prefs::store() {
  auto& s = store_slot();
  if (!s) s = std::make_unique<KeyValueStore>(data_dir::path() / "prefs.sqlite");
  return *s;
}

void prefs::open(const std::filesystem::path& file, std::chrono::milliseconds lock_wait) {
  // The old store must close first, or both would be open at once when the file is the same. If
  // the new one then throws, no store is open.
  store_slot().reset();
  store_slot() = std::make_unique<KeyValueStore>(file, lock_wait);
}

// A later prefs call opens a store again, at the data folder's prefs.sqlite and not at a file
// given earlier to open().
void prefs::close() { store_slot().reset(); }

}  // namespace engine
