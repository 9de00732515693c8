// Damaged and unusual saved-progress files: what the player is told and what
// the game keeps of their progress, read through the game's own keys.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

fs::path with(const fs::path& p, const char* suffix) { return fs::path(p.string() + suffix); }

// Runs SQL on the file as another program would (the store is closed).
void sql(const fs::path& file, const std::string& text) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The progress every case starts from.
void save_progress(engine::KeyValueStore& s) {
  s.set_int("total_coins", 1646);
  s.set_int("levels_unlocked", 7);
  s.set_float("sen_value", 0.8f);
  s.set_string("Music", "yes");
}

// The progress as a cleanly closed game leaves it (all in the main file).
void closed_store(const fs::path& file) {
  engine::KeyValueStore s(file);
  save_progress(s);
}

// The progress as a killed game leaves it: the values only in the -wal.
void crashed_store(const fs::path& file) {
  const pid_t child = fork();
  if (child == 0) {
    engine::KeyValueStore s(file);
    save_progress(s);
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

// A small tmpfs of its own (root only): a disk that fills up or turns read-only.
class ScratchDisk {
 public:
  ScratchDisk(fs::path dir, std::size_t bytes) : dir_(std::move(dir)) {
    const std::string size = "size=" + std::to_string(bytes);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, size.c_str()) == 0;
  }
  ~ScratchDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  void fill() const {
    std::ofstream filler(dir_ / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  void read_only() const { ASSERT_EQ(::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0); }
  // Writable again, with its space back.
  void restore() const {
    if (!mounted_) return;
    ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT, nullptr);
    fs::remove(dir_ / "filler");
  }

 private:
  fs::path dir_;
  bool mounted_ = false;
};

// The files that hold the store's data, to show that a refused store was not
// touched (the -shm is an index any reader rewrites).
std::map<std::string, std::string> snapshot(const fs::path& file) {
  std::map<std::string, std::string> files;
  for (const char* suffix : {"", "-wal"})
    if (fs::exists(with(file, suffix))) files[suffix] = read_bytes(with(file, suffix));
  return files;
}

enum class Outcome {
  opens,      // the same file, every readable value kept
  set_aside,  // moved aside byte for byte; the game starts afresh
  refused,    // a clear error; every file left exactly as it was
};

struct Progress {
  int coins, levels;
  float sensitivity;
};

struct Case {
  const char* name;
  bool needs_disk;  // a small file system of its own
  std::function<void(const fs::path& file, ScratchDisk& disk)> make;
  Outcome outcome;
  const char* message;  // what the player is told ("" nothing)
  Progress kept;        // read through the game's keys once open
};

}  // namespace

class DamagedStore : public ::testing::Test {
 protected:
  void TearDown() override { engine::prefs::close(); }
};

TEST_F(DamagedStore, EachCaseTellsThePlayerAndKeepsWhatItCan) {
  const Progress all{1646, 7, 0.8f}, fresh{0, 0, 0.f};
  const std::string garbage(4096, 'x');
  const Case cases[] = {
      {"empty file", false, [](auto& f, auto&) { write_bytes(f, ""); }, Outcome::opens, "", fresh},
      {"truncated", false,
       [](auto& f, auto&) {
         closed_store(f);
         fs::resize_file(f, fs::file_size(f) - 1000);
       },
       Outcome::set_aside, "is damaged (*** in database main ***", fresh},
      {"garbage", false, [&](auto& f, auto&) { write_bytes(f, garbage); }, Outcome::set_aside,
       "is damaged (file is not a database); moved it to", fresh},
      {"garbage journal", false,
       [&](auto& f, auto&) {
         closed_store(f);
         write_bytes(with(f, "-wal"), garbage);
       },
       Outcome::opens, "", all},
      {"garbage shared-memory index after a crash", false,
       [&](auto& f, auto&) {
         crashed_store(f);
         write_bytes(with(f, "-shm"), std::string(32768, 'x'));
       },
       Outcome::opens, "", all},
      {"locked by another program", false, nullptr, Outcome::refused, "another program is using it", all},
      {"read-only folder", true,
       [](auto& f, ScratchDisk& disk) {
         closed_store(f);
         disk.read_only();
       },
       Outcome::refused, "cannot be written (Read-only file system)", all},
      {"full disk", true,
       [](auto& f, ScratchDisk& disk) {
         crashed_store(f);
         disk.fill();
       },
       Outcome::refused, "is full (0 KiB free)", all},
      {"row without a key", false,
       [](auto& f, auto&) {
         closed_store(f);
         sql(f, "INSERT INTO prefs VALUES(NULL, 0, 5, 0, '')");
       },
       Outcome::opens, "skipped 1 row without a key", all},
      {"huge numbers",
       false,
       [](auto& f, auto&) {
         closed_store(f);
         sql(f,
             "UPDATE prefs SET ival = 5000000000 WHERE key = 'total_coins';"
             "UPDATE prefs SET fval = 1e300 WHERE key = 'sen_value'");
       },
       Outcome::opens,
       "",
       {INT_MAX, 7, 2.f}},
      {"negative numbers",
       false,
       [](auto& f, auto&) {
         closed_store(f);
         sql(f,
             "UPDATE prefs SET ival = -40 WHERE key = 'total_coins';"
             "UPDATE prefs SET ival = -3 WHERE key = 'levels_unlocked';"
             "UPDATE prefs SET fval = -1 WHERE key = 'sen_value'");
       },
       Outcome::opens,
       "",
       {0, 1, 0.1f}},
      {"no level unlocked",
       false,
       [](auto& f, auto&) {
         closed_store(f);
         sql(f, "UPDATE prefs SET ival = 0 WHERE key = 'levels_unlocked'");
       },
       Outcome::opens,
       "",
       {1646, 1, 0.8f}},
      {"wrong types",
       false,
       [](auto& f, auto&) {
         closed_store(f);
         sql(f,
             "UPDATE prefs SET type = 2, sval = 'fast' WHERE key = 'sen_value';"
             "UPDATE prefs SET ival = 'seven' WHERE key = 'levels_unlocked';"
             "UPDATE prefs SET type = 9 WHERE key = 'total_coins'");
       },
       Outcome::opens,
       "saved \"sen_value\" is not a number; it reads as 0.5",
       {10, 1, 0.5f}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir =
        fs::temp_directory_path() / ("farshot-damaged-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";
    {
      ScratchDisk disk(dir, 1 << 20);
      if (c.needs_disk && !disk.mounted()) {
        std::cout << "[  note   ] " << c.name << ": needs root to mount a small file system; not run\n";
        fs::remove_all(dir);
        continue;
      }
      // Another program holds the file for as long as the game tries to open it.
      sqlite3* holder = nullptr;
      if (c.make) {
        c.make(file, disk);
      } else {
        closed_store(file);
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
      }
      const std::map<std::string, std::string> before = snapshot(file);
      engine::log::Capture log;
      std::string error;
      try {
        engine::prefs::open(file, std::chrono::milliseconds(100));
      } catch (const engine::StoreError& e) {
        error = e.what();
      }
      switch (c.outcome) {
        case Outcome::refused:
          EXPECT_NE(error, "");
          EXPECT_TRUE(snapshot(file) == before) << "the refused store was changed";
          if (holder) sqlite3_close(holder);  // the player closes the other program...
          disk.restore();                     // ... or frees the disk
          engine::prefs::open(file);
          break;
        case Outcome::set_aside:
          ASSERT_EQ(error, "");
          EXPECT_TRUE(read_bytes(engine::prefs::store().set_aside()) == before.at("")) << "not kept byte for byte";
          break;
        case Outcome::opens:
          ASSERT_EQ(error, "");
          EXPECT_TRUE(engine::prefs::store().set_aside().empty());
          break;
      }
      EXPECT_EQ(get(keys::total_coins), c.kept.coins);
      EXPECT_EQ(get(keys::levels_unlocked), c.kept.levels);
      EXPECT_FLOAT_EQ(get(keys::sen_value), c.kept.sensitivity);
      std::string told = error;
      for (const auto& line : log.lines()) told += line.text + "\n";
      if (*c.message)
        EXPECT_NE(told.find(c.message), std::string::npos) << told;
      else
        EXPECT_EQ(told, "");
      engine::prefs::close();
    }
    fs::remove_all(dir);
  }
}

TEST_F(DamagedStore, ADiskThatFillsDuringPlayStopsTheSaveAndKeepsTheLastOne) {
  const fs::path dir = fs::temp_directory_path() / ("farshot-filling-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    ScratchDisk disk(dir, 1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a small file system";
    engine::prefs::open(dir / "prefs.sqlite");
    set(keys::total_coins, 100);
    disk.fill();
    std::string error;
    try {
      for (int i = 0; i < 1000; ++i) set(keys::total_coins, 101 + i);  // until the journal needs a new page
    } catch (const engine::StoreError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find("cannot store \"total_coins\": the disk is full"), std::string::npos) << error;
    const int shown = get(keys::total_coins);  // the last value that was stored
    engine::prefs::close();
    disk.restore();
    engine::prefs::open(dir / "prefs.sqlite");
    EXPECT_EQ(get(keys::total_coins), shown);
    EXPECT_GE(shown, 100);
    engine::prefs::close();
  }
  fs::remove_all(dir);
}
