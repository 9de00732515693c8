#pragma once
// The persistent key-value store: int, float and string values by key, in
// SQLite (WAL). Every set is committed before it returns, so what the player
// earned survives a crash at any moment. Reads come from a copy in memory. A
// key holds one type; reading it as another type gives the caller's fallback.
//
// Opening tells damage from trouble. A file SQLite reports as corrupt or as
// not a database is moved aside (never over an earlier one) and a fresh store
// starts, with one logged error. Anything else (the file is in use, the disk
// is full, the folder is read-only) throws StoreError and leaves the file
// exactly as it was. The file and its -wal/-shm are readable by the owner only.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store cannot be opened or written for a reason other than damage; the
// message says which file and why, in words a player can act on.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KeyValueStore {
 public:
  // Waits up to `lock_wait` for another program that holds the file.
  explicit KeyValueStore(std::filesystem::path file,
                         std::chrono::milliseconds lock_wait = std::chrono::milliseconds(2000));
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // What a key holds: `broken` is a row whose value does not match its own
  // type (edited by hand or by another program); every getter gives it the
  // caller's fallback.
  enum class ValueType { absent, integer, real, text, broken };

  bool has_key(std::string_view key) const;
  ValueType type_of(std::string_view key) const;
  // Stored integers are 64-bit; this reads them saturated into int's range.
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.f) const;
  std::string get_string(std::string_view key, const std::string& fallback = "") const;

  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string_view value);

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved on opening, or empty.
  const std::filesystem::path& set_aside() const { return set_aside_; }

 private:
  struct Entry {
    ValueType type;
    std::int64_t i = 0;
    double f = 0;
    std::string s;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  enum class Opened { ok, damaged, failed };

  void check_folder() const;
  Opened open_and_check();
  Opened classify(int code);
  void close();
  void move_aside();
  void load_all();
  void add_row(sqlite3_stmt* row, int& without_key);
  void write(std::string_view key, const Entry& e);
  void keep_private() const;
  [[noreturn]] void fail(const std::string& what) const;

  std::filesystem::path file_;
  std::chrono::milliseconds lock_wait_;
  std::filesystem::path set_aside_;
  std::string trouble_;  // why the last open failed
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> cache_;
};

// The game's store in the data directory; tests and --data-dir move it.
namespace prefs {
KeyValueStore& store();
// Opens the store at this file (closing the one open before).
void open(const std::filesystem::path& file, std::chrono::milliseconds lock_wait = std::chrono::milliseconds(2000));
void close();

inline bool has_key(std::string_view k) { return store().has_key(k); }
inline KeyValueStore::ValueType type_of(std::string_view k) { return store().type_of(k); }
inline int get_int(std::string_view k, int fallback = 0) { return store().get_int(k, fallback); }
inline float get_float(std::string_view k, float fallback = 0.f) { return store().get_float(k, fallback); }
inline std::string get_string(std::string_view k, const std::string& fallback = "") {
  return store().get_string(k, fallback);
}
inline void set_int(std::string_view k, int v) { store().set_int(k, v); }
inline void set_float(std::string_view k, float v) { store().set_float(k, v); }
inline void set_string(std::string_view k, std::string_view v) { store().set_string(k, v); }
}  // namespace prefs

// The folder of the saved progress: user_dirs::data() unless set.
namespace data_dir {
const std::filesystem::path& path();
void set(std::filesystem::path dir);
}  // namespace data_dir

}  // namespace engine
