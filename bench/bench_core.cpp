// The engine core's hot paths beside plain C++ and raw SQLite baselines.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "BenchMain.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"

namespace {

class Health : public engine::Component {
  FARSHOT_COMPONENT(Health, engine::Component)
 public:
  float health = 100;
  void damage_is(float d) { health -= d; }
};
class Mover : public engine::Component {
  FARSHOT_COMPONENT(Mover, engine::Component)
 public:
  float speed = 1;
};
class Marker : public engine::Component {
  FARSHOT_COMPONENT(Marker, engine::Component)
 public:
  engine::Ref<engine::Object> target;
  int id = 0;
};

}  // namespace

// The strings are what the benchmarks go by: "damage_is" must match the name sent in
// BM_send_to_3_components, and "target" below the key in the template's JSON.
FARSHOT_REGISTER(Health) {
  c.field<&Self::health>("health");
  c.handler<&Self::damage_is>("damage_is");
}
FARSHOT_REGISTER(Mover) { c.field<&Self::speed>("speed"); }
FARSHOT_REGISTER(Marker) {
  c.field<&Self::target>("target");
  c.field<&Self::id>("id");
}

namespace {

struct Damageable {
  virtual ~Damageable() = default;
  virtual void damage_is(float d) = 0;
};
// Does the same subtraction as Health::damage_is, so the two benchmarks differ only in how the
// call gets there.
struct Soldier final : Damageable {
  float health = 100;
  void damage_is(float d) override { health -= d; }
};

void BM_virtual_call(benchmark::State& state) {
  std::unique_ptr<Damageable> s = std::make_unique<Soldier>();
  // The pointer itself is volatile and is reloaded for each call, so the compiler cannot work out
  // the object's type and turn the virtual call into a direct or inlined one.
  Damageable* volatile p = s.get();
  for (auto _ : state) p->damage_is(0.001f);
  benchmark::DoNotOptimize(static_cast<Soldier*>(s.get())->health);
}
BENCHMARK(BM_virtual_call);

// Only Health registers a handler; Mover and Marker are there for the message to get past, and are
// added first.
void BM_send_to_3_components(benchmark::State& state) {
  engine::reset_world();
  engine::Object* o = engine::create_object("soldier");
  o->add<Mover>();
  o->add<Marker>();
  auto* h = o->add<Health>();
  // Name and argument are built before the loop, which leaves the sending alone to be timed.
  static const engine::Name kDamage("damage_is");
  const engine::Value arg(0.001f);
  for (auto _ : state) o->send_message(kDamage, arg);
  benchmark::DoNotOptimize(h->health);
}
BENCHMARK(BM_send_to_3_components);

void BM_hash_map_list_lookup(benchmark::State& state) {
  std::unordered_map<std::string, std::vector<void*>> by_tag;
  std::vector<int> objects(1000);
  const std::string tag(game::tags::kEnemySoldier.name());
  // Multiples of 33 below 1000 number 31 (0 to 990); the size check stops at 30, and the other 970
  // go under "other". BM_find_all_by_tag tags its objects by the same rule, so both look up 30
  // among 1000.
  for (int i = 0; i < 1000; ++i) by_tag[i % 33 == 0 && by_tag[tag].size() < 30 ? tag : "other"].push_back(&objects[i]);
  for (auto _ : state) {
    // Copies the list on purpose: find_all_with_tag also returns a vector by value. The key is
    // sure to exist, since i = 0 was filed under it.
    std::vector<void*> found = by_tag.find(tag)->second;
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_hash_map_list_lookup);

void BM_find_all_by_tag(benchmark::State& state) {
  engine::reset_world();
  for (int i = 0; i < 1000; ++i) {
    engine::Object* o = engine::create_object("o" + std::to_string(i));
    if (i % 33 == 0 && engine::world().count_with_tag(game::tags::kEnemySoldier) < 30)
      o->set_tag(game::tags::kEnemySoldier);
  }
  for (auto _ : state) {
    std::vector<engine::Object*> found = engine::find_all_with_tag(game::tags::kEnemySoldier);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_find_all_by_tag);

void BM_copy_20_object_template(benchmark::State& state) {
  engine::reset_world();
  engine::TemplateLibrary::instance().clear();
  std::string children;
  // 19 parts and the root make 20 objects with 39 components. Each part's Marker refers to
  // "#root", the id given to the root below, so a copy has 19 references to fill in as well.
  for (int i = 0; i < 19; ++i)
    children += std::string(i ? "," : "") + R"({"id": "p)" + std::to_string(i) +
                R"(", "name": "part", "components": [{"type": "Mover"}, {"type": "Marker", "target": "#root"}]})";
  engine::TemplateLibrary::instance().define(
      "twenty",
      R"({"id": "root", "name": "root", "components": [{"type": "Health"}], "children": [)" + children + "]}");
  engine::Template t = engine::load_template("twenty");
  int made = 0;
  for (auto _ : state) {
    engine::Object* o = engine::instantiate(t, {1, 0, 0}, engine::identity_rotation());
    benchmark::DoNotOptimize(o);
    // Clears the world after every 500 copies, with the clock stopped, so that it never holds more
    // than 10,000 copied objects and their removal is not timed.
    if (++made % 500 == 0) {
      state.PauseTiming();
      for (engine::Object* r : engine::world().roots()) engine::destroy(r);
      engine::world().flush_removals();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_copy_20_object_template);

// The process id keeps simultaneous runs apart. SQLite's "-wal" and "-shm" companions go too, so a
// leftover log cannot meet a new database; removing a file that isn't there is no error.
std::filesystem::path bench_file(const char* name) {
  auto p = std::filesystem::temp_directory_path() / ("farshot-bench-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove(p);
  std::filesystem::remove(p.string() + "-wal");
  std::filesystem::remove(p.string() + "-shm");
  return p;
}

void BM_raw_sqlite_upsert(benchmark::State& state) {
  auto file = bench_file("raw.sqlite");
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // With WAL and synchronous=NORMAL a commit does not wait for a disk sync, which would otherwise
  // swamp the cost of the statement. No transaction is opened, so each upsert commits by itself.
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  // Prepared once, so SQL parsing stays out of the loop. The numbered parameters recur in the
  // UPDATE half, and five binds serve both halves.
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
                     "ON CONFLICT(key) DO UPDATE SET type=?2, ival=?3, fval=?4, sval=?5",
                     -1, &st, nullptr);
  int v = 0;
  for (auto _ : state) {
    // A statement that has been stepped must be reset before it takes new bindings; on the first
    // pass this does nothing.
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, "total_coins", -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 2, 0);
    // The key stays the same, so the first pass inserts and the later ones update; the growing
    // value makes each update a real change.
    sqlite3_bind_int(st, 3, ++v);
    sqlite3_bind_double(st, 4, 0);
    sqlite3_bind_text(st, 5, "", 0, SQLITE_STATIC);
    sqlite3_step(st);
  }
  // Must precede the close: sqlite3_close refuses while a statement is still open.
  sqlite3_finalize(st);
  sqlite3_close(db);
  std::filesystem::remove(file);
}
BENCHMARK(BM_raw_sqlite_upsert);

void BM_key_value_set(benchmark::State& state) {
  auto file = bench_file("kv.sqlite");
  {
    // The inner block destroys the store before its file is removed.
    engine::KeyValueStore store(file);
    int v = 0;
    for (auto _ : state) store.set_int("total_coins", ++v);
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_key_value_set);

}  // namespace

// Names are matched as text against the benchmarks above, so renaming one means changing it here
// too.
FARSHOT_BENCH_RATIO(BM_send_to_3_components, BM_virtual_call, 8.0);
FARSHOT_BENCH_RATIO(BM_find_all_by_tag, BM_hash_map_list_lookup, 2.0);
FARSHOT_BENCH_RATIO(BM_key_value_set, BM_raw_sqlite_upsert, 1.5);
FARSHOT_BENCH_MAIN();
