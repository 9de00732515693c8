#pragma once
// The persistent key-value store: int, float and string values by key, in
// SQLite (WAL). Every set is committed before it returns, so what the player
// earned survives a crash at any moment. Reads come from a copy in memory. A
// key holds one type; reading it as another type gives that type's default.
// A damaged file is moved aside with a logged error, never overwritten.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool has_key(std::string_view key) const;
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
  enum class Type { integer = 0, real = 1, text = 2 };
  struct Entry {
    Type type;
    int i = 0;
    float f = 0;
    std::string s;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  bool open_and_check();
  void close();
  void move_aside(const std::string& why);
  void load_all();
  void write(std::string_view key, const Entry& e);
  void fail(const std::string& what) const;

  std::filesystem::path file_;
  std::filesystem::path set_aside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> cache_;
};

// The game's store in the data directory; tests and --data-dir move it.
namespace prefs {
KeyValueStore& store();
// Opens the store at this file (closing the one open before).
void open(const std::filesystem::path& file);
void close();

inline bool has_key(std::string_view k) { return store().has_key(k); }
inline int get_int(std::string_view k, int fallback = 0) { return store().get_int(k, fallback); }
inline float get_float(std::string_view k, float fallback = 0.f) { return store().get_float(k, fallback); }
inline std::string get_string(std::string_view k, const std::string& fallback = "") {
  return store().get_string(k, fallback);
}
inline void set_int(std::string_view k, int v) { store().set_int(k, v); }
inline void set_float(std::string_view k, float v) { store().set_float(k, v); }
inline void set_string(std::string_view k, std::string_view v) { store().set_string(k, v); }
}  // namespace prefs

// $XDG_DATA_HOME/farshot, else ~/.local/share/farshot, unless set.
namespace data_dir {
const std::filesystem::path& path();
void set(std::filesystem::path dir);
}  // namespace data_dir

}  // namespace engine
