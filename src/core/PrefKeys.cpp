#include "core/PrefKeys.h"

#include "engine/store/KeyValueStore.h"

namespace game {

BuiltKey<int> keys::weapons_unlocked(int weapon) { return {"weapons_unlocked_" + std::to_string(weapon)}; }

BuiltKey<int> keys::weapon_upgrade(int weapon, std::string_view upgrade) {
  return {"weapon_" + std::to_string(weapon) + "_" + std::string(upgrade)};
}

bool has(std::string_view name) { return engine::prefs::has_key(name); }
int get(const Key<int>& k) { return engine::prefs::get_int(k.name); }
float get(const Key<float>& k) { return engine::prefs::get_float(k.name); }
std::string get(const Key<std::string>& k) { return engine::prefs::get_string(k.name); }
int get(const BuiltKey<int>& k) { return engine::prefs::get_int(k.name); }
void set(const Key<int>& k, int v) { engine::prefs::set_int(k.name, v); }
void set(const Key<float>& k, float v) { engine::prefs::set_float(k.name, v); }
void set(const Key<std::string>& k, std::string_view v) { engine::prefs::set_string(k.name, v); }
void set(const BuiltKey<int>& k, int v) { engine::prefs::set_int(k.name, v); }

namespace {
template <class K, class V>
bool write_if_absent(const K& k, V v) {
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
    for (std::size_t i = 1; i <= 30 && i < s.size(); ++i)
      if (s[i] >= '0' && s[i] <= '9') total += s[i] - '0';
  }
  return total;
}

}  // namespace game
