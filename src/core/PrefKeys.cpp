/*
 * Gives typed access to the key-value store and applies the rules for absent, mistyped and
 * out-of-range values. Numeric reads look at the stored type before the value, and numeric writes
 * are clamped. Defaults and additions go through the same set() as other writes, so they obey the
 * same limits.
 */
#include "core/PrefKeys.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/store/KeyValueStore.h"

namespace game {

BuiltKey<int> keys::weapons_unlocked(int weapon) { return {"weapons_unlocked_" + std::to_string(weapon), 0, 0, 1}; }

// Weapon 3 with "clipsize" gives "weapon_3_clipsize". The key owns its name as a string, because a
// view would be left pointing at a destroyed temporary.
BuiltKey<int> keys::weapon_upgrade(int weapon, std::string_view upgrade) {
  return {"weapon_" + std::to_string(weapon) + "_" + std::string(upgrade), 1, 1, 100};
}

namespace {

using engine::KeyValueStore;

// Says once per store and key which stored value is not of its key's type.
void report_wrong_type(std::string_view name, std::string_view expected, const std::string& reads_as) {
  static std::set<std::string> reported;
  // insert() tells whether the pair is new, so a setting read every frame logs one warning and not
  // a stream of them.
  if (!reported.insert(engine::prefs::store().file().string() + '\n' + std::string(name)).second) return;
  engine::log::warning("saved \"" + std::string(name) + "\" is not " + std::string(expected) + "; it reads as " +
                       reads_as);
}

template <class K>
int read_int(const K& k) {
  switch (engine::prefs::type_of(k.name)) {
    case KeyValueStore::ValueType::absent:
      // This 0 is returned unclamped, so an absent levels_unlocked reads as 0 although the key's
      // minimum is 1.
      return 0;
    case KeyValueStore::ValueType::integer:
      return std::clamp(engine::prefs::get_int(k.name), k.min, k.max);
    default:
      report_wrong_type(k.name, "a whole number", std::to_string(k.fallback));
      return k.fallback;
  }
}

template <class K>
void write_int(const K& k, int v) {
  engine::prefs::set_int(k.name, std::clamp(v, k.min, k.max));
}

}  // namespace

bool has(std::string_view name) { return engine::prefs::has_key(name); }
int get(const Key<int>& k) { return read_int(k); }
int get(const BuiltKey<int>& k) { return read_int(k); }

float get(const Key<float>& k) {
  switch (engine::prefs::type_of(k.name)) {
    case KeyValueStore::ValueType::absent:
      return 0.f;
    case KeyValueStore::ValueType::real:
      return std::clamp(engine::prefs::get_float(k.name), k.min, k.max);
    default:
      report_wrong_type(k.name, "a number", (std::ostringstream() << k.fallback).str());
      return k.fallback;
  }
}

std::string get(const Key<std::string>& k) {
  const auto type = engine::prefs::type_of(k.name);
  if (type != KeyValueStore::ValueType::absent && type != KeyValueStore::ValueType::text)
    report_wrong_type(k.name, "text", "\"\"");
  return engine::prefs::get_string(k.name);
}

void set(const Key<int>& k, int v) { write_int(k, v); }
void set(const BuiltKey<int>& k, int v) { write_int(k, v); }
void set(const Key<float>& k, float v) { engine::prefs::set_float(k.name, std::clamp(v, k.min, k.max)); }
void set(const Key<std::string>& k, std::string_view v) { engine::prefs::set_string(k.name, v); }

int add(const Key<int>& k, int amount) {
  // From 10 coins, adding -25 sums to -15, the clamp in set() stores 0, and the second read
  // returns that 0.
  const int now = engine::saturating_add(get(k), amount);
  set(k, now);
  return get(k);
}

namespace {
template <class K, class V>
bool write_if_absent(const K& k, V v) {
  // Any stored value counts as present, even one of the wrong type, so a damaged number is not
  // replaced here and keeps reading as its fallback.
  if (has(k)) return false;
  set(k, v);
  return true;
}
}  // namespace

bool write_default(const Key<int>& k, int v) { return write_if_absent(k, v); }
bool write_default(const Key<float>& k, float v) { return write_if_absent(k, v); }
bool write_default(const Key<std::string>& k, std::string_view v) { return write_if_absent(k, v); }
bool write_default(const BuiltKey<int>& k, int v) { return write_if_absent(k, v); }

int stars_total() {
  int total = 0;
  for (const auto& key : {keys::stars_value1, keys::stars_value2, keys::stars_value3}) {
    std::string s = get(key);
    // For "0312" the loop skips the first character and adds 3, 1 and 2 to give 6; an empty string
    // ends it at once.
    for (std::size_t i = 1; i <= 30 && i < s.size(); ++i)
      if (s[i] >= '0' && s[i] <= '9') total += s[i] - '0';
  }
  return total;
}

}  // namespace game
