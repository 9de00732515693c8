#pragma once
// Every key the game keeps in the key-value store, with its type, in one
// place: no other file spells a key. Reading an absent key gives 0, 0.0 or "".
#include <string>
#include <string_view>

namespace game {

template <class T>
struct Key {
  std::string_view name;
};

// A key whose name is built from numbers ("weapon_3_damage").
template <class T>
struct BuiltKey {
  std::string name;
};

namespace keys {
// Coins, supplies and progress.
inline constexpr Key<int> total_coins{"total_coins"};
inline constexpr Key<int> levels_unlocked{"levels_unlocked"};
inline constexpr Key<std::string> stars_value1{"stars_value1"};
inline constexpr Key<std::string> stars_value2{"stars_value2"};
inline constexpr Key<std::string> stars_value3{"stars_value3"};
inline constexpr Key<int> air_strike_count{"air_strike_count"};
inline constexpr Key<int> medic_pack_count{"medic_pack_count"};
inline constexpr Key<int> rocket_count{"rocket_count"};
inline constexpr Key<int> shield_count{"shield_count"};
inline constexpr Key<int> grenade_count{"grenade_count"};
inline constexpr Key<int> saved_missiles{"saved_missiles"};
// Weapons.
inline constexpr Key<int> weapon_sel_1{"weapon_sel_1"};
inline constexpr Key<int> current_weapon{"current_weapon"};
// Settings.
inline constexpr Key<std::string> Music{"Music"};
inline constexpr Key<std::string> Sound{"Sound"};
inline constexpr Key<float> music_value{"music_value"};
inline constexpr Key<float> sound_value{"sound_value"};
inline constexpr Key<float> sen_value{"sen_value"};
// Tutorial and mission start.
inline constexpr Key<int> tut{"tut"};
inline constexpr Key<int> run{"run"};
// The first level's hints the player has done: bit 0 look, 1 zoom, 2 fire.
inline constexpr Key<int> first_hints{"first_hints"};
// Boot and loading.
inline constexpr Key<float> fake_loading_time_factor{"fake_loading_time_factor"};
inline constexpr Key<float> level_end_total_fps{"level_end_total_fps"};
inline constexpr Key<int> consent_taken_or_not{"consent_taken_or_not"};
inline constexpr Key<int> video_watched{"video_watched"};
inline constexpr Key<int> share_us_propmt{"share_us_propmt"};
// Rate-us prompt and the release-date and country gate.
inline constexpr Key<int> yes_no_rate_us{"yes_no_rate_us"};
inline constexpr Key<int> rate_us_pressed{"rate_us_pressed"};
inline constexpr Key<int> dev_rel{"dev_rel"};
inline constexpr Key<std::string> which_country{"which_country"};
inline constexpr Key<int> language_selected{"language_selected"};
// Armour of the drawn-by-code store.
inline constexpr Key<int> armour_selected{"armour_selected"};
inline constexpr Key<int> armour_equipped{"armour_equipped"};
// Promotion addresses: an empty or absent value means the built-in one.
inline constexpr Key<std::string> promo_android_store{"promo_android_store"};
inline constexpr Key<std::string> promo_ios_store{"promo_ios_store"};
inline constexpr Key<std::string> promo_server{"promo_server"};
inline constexpr Key<std::string> promo_global_server{"promo_global_server"};
inline constexpr Key<std::string> promo_privacy{"promo_privacy"};
inline constexpr Key<std::string> promo_ad_privacy{"promo_ad_privacy"};
inline constexpr Key<std::string> geo_service{"geo_service"};  // the country lookup's address
// When the country lookup last had an answer: seconds since 1970 (UTC), in decimal.
inline constexpr Key<std::string> country_checked_at{"country_checked_at"};
// Missions played since the last interstitial (the caps count them).
inline constexpr Key<int> missions_since_interstitial{"missions_since_interstitial"};
// The player's setting: 1 turns every use of the network off.
inline constexpr Key<int> network_off{"network_off"};
// The ad service's own record of the user's consent.
inline constexpr Key<int> UserConsent{"UserConsent"};

// The upgrade names the weapon screen reads back into the mission.
inline constexpr std::string_view kClipSize = "clipsize";
inline constexpr std::string_view kDamage = "damage";
inline constexpr std::string_view kStability = "stability";

// "weapons_unlocked_" + weapon number: 1 when owned.
BuiltKey<int> weapons_unlocked(int weapon);
// "weapon_" + weapon number + "_" + upgrade name: an upgrade level.
BuiltKey<int> weapon_upgrade(int weapon, std::string_view upgrade);
}  // namespace keys

// Typed access to the store.
bool has(std::string_view name);
int get(const Key<int>& k);
float get(const Key<float>& k);
std::string get(const Key<std::string>& k);
int get(const BuiltKey<int>& k);
void set(const Key<int>& k, int v);
void set(const Key<float>& k, float v);
void set(const Key<std::string>& k, std::string_view v);
void set(const BuiltKey<int>& k, int v);
template <class K>
bool has(const K& k) {
  return has(std::string_view(k.name));
}
// Writes a first-run default: only when the key is absent. True when written.
bool write_default(const Key<int>& k, int v);
bool write_default(const Key<float>& k, float v);
bool write_default(const Key<std::string>& k, std::string_view v);
bool write_default(const BuiltKey<int>& k, int v);

// Stars earned: the digits at positions 1 to 30 of the three stars strings
// summed (position 0 is not used). Missing or short strings count what they
// hold; a character that is not a digit counts nothing.
int stars_total();

}  // namespace game
