#pragma once
// Every key the game keeps in the key-value store, with its type, in one
// place: no other file spells a key. Reading an absent key gives 0, 0.0 or "".
// A stored number is read clamped into its key's range, so a hand-edited or
// damaged value can neither overflow a sum nor lock the player out; a value
// of the wrong type (text where a number belongs) reads as the key's
// first-run default. Values are clamped on the way in as well.
#include <limits>
#include <string>
#include <string_view>

namespace game {

template <class T>
struct Key {
  std::string_view name;
  T fallback{};  // what a value of the wrong type reads as
  T min = std::numeric_limits<T>::lowest();
  T max = std::numeric_limits<T>::max();
};

template <>
struct Key<std::string> {
  std::string_view name;
};

// A key whose name is built from numbers ("weapon_3_damage").
template <class T>
struct BuiltKey {
  std::string name;
  T fallback{};
  T min = std::numeric_limits<T>::lowest();
  T max = std::numeric_limits<T>::max();
};

namespace keys {
// Coins, supplies and progress.
inline constexpr Key<int> total_coins{"total_coins", 10, 0};
inline constexpr Key<int> levels_unlocked{"levels_unlocked", 1, 1};  // level 1 is always open
// 1 once the last level has been won: "levels_unlocked" stops at the last level,
// so it alone cannot tell a first win of that level from a replay.
inline constexpr Key<int> last_level_won{"last_level_won", 0, 0, 1};
inline constexpr Key<std::string> stars_value1{"stars_value1"};
inline constexpr Key<std::string> stars_value2{"stars_value2"};
inline constexpr Key<std::string> stars_value3{"stars_value3"};
inline constexpr Key<int> air_strike_count{"air_strike_count", 2, 0};
inline constexpr Key<int> medic_pack_count{"medic_pack_count", 2, 0};
inline constexpr Key<int> rocket_count{"rocket_count", 5, 0};
inline constexpr Key<int> shield_count{"shield_count", 0, 0};
inline constexpr Key<int> grenade_count{"grenade_count", 2, 0};
inline constexpr Key<int> saved_missiles{"saved_missiles", 0, 0};
// Weapons.
inline constexpr Key<int> weapon_sel_1{"weapon_sel_1", 0, 0};
inline constexpr Key<int> current_weapon{"current_weapon", 0, 0};
// Settings.
inline constexpr Key<std::string> Music{"Music"};
inline constexpr Key<std::string> Sound{"Sound"};
inline constexpr Key<float> music_value{"music_value", 1.f, 0.f, 1.f};
inline constexpr Key<float> sound_value{"sound_value", 1.f, 0.f, 1.f};
inline constexpr Key<float> sen_value{"sen_value", 0.5f, 0.1f, 2.f};
// The player's settings beyond the sliders above; each key's fallback is its
// default too (settings::value_or_default), read while nothing is stored.
// Aim: the scope's share of the look sensitivity, each axis's share, invert.
inline constexpr Key<float> scope_sen_value{"scope_sen_value", 1.f, 0.1f, 2.f};
inline constexpr Key<float> sen_x_value{"sen_x_value", 1.f, 0.25f, 2.f};
inline constexpr Key<float> sen_y_value{"sen_y_value", 1.f, 0.25f, 2.f};
inline constexpr Key<int> invert_y{"invert_y", 0, 0, 1};
// Fire and scope on the left of the screen, the look on its right half.
inline constexpr Key<int> left_handed{"left_handed", 0, 0, 1};
// Sound: the volume of everything, under the music and sound volumes.
inline constexpr Key<float> master_value{"master_value", 1.f, 0.f, 1.f};
// Display: fullscreen, the window's size, vsync, the frame cap (0: none).
inline constexpr Key<int> fullscreen{"fullscreen", 0, 0, 1};
inline constexpr Key<int> window_width{"window_width", 1280, 64, 16384};
inline constexpr Key<int> window_height{"window_height", 800, 64, 16384};
inline constexpr Key<int> vsync{"vsync", 1, 0, 1};
inline constexpr Key<int> frame_cap{"frame_cap", 60, 0, 1000};
// The frames-per-second corner (F3 switches it; the counter reads the key by this name).
inline constexpr Key<int> show_fps{"show_fps", 0, 0, 1};
// The announcer's lines written out, the colour-blind-safe palette for
// markers and health, less camera shake.
inline constexpr Key<int> subtitles{"subtitles", 0, 0, 1};
inline constexpr Key<int> colour_safe{"colour_safe", 0, 0, 1};
inline constexpr Key<int> reduced_shake{"reduced_shake", 0, 0, 1};
// The keys and mouse inputs the player chose, "action=input,input;..." with
// each input in the control table's text form; absent actions keep their defaults.
inline constexpr Key<std::string> key_bindings{"key_bindings"};
// Tutorial and mission start.
inline constexpr Key<int> tut{"tut", 0, 0, 100};
inline constexpr Key<int> run{"run", 0, 0, 1};
// The first level's hints the player has done: bit 0 look, 1 zoom, 2 fire.
inline constexpr Key<int> first_hints{"first_hints", 0, 0, 7};
// Boot and loading.
inline constexpr Key<float> fake_loading_time_factor{"fake_loading_time_factor", 6.f, 0.f, 60.f};
inline constexpr Key<float> level_end_total_fps{"level_end_total_fps", 30.f, 0.f};
inline constexpr Key<int> consent_taken_or_not{"consent_taken_or_not", 1, 0, 1};
inline constexpr Key<int> video_watched{"video_watched", 0, 0};
inline constexpr Key<int> share_us_propmt{"share_us_propmt", 0, 0, 1};
// Rate-us prompt and the release-date and country gate.
inline constexpr Key<int> yes_no_rate_us{"yes_no_rate_us", -1, -1, 1};
inline constexpr Key<int> rate_us_pressed{"rate_us_pressed", 0, 0, 1};
inline constexpr Key<int> dev_rel{"dev_rel", 0, 0, 1};
inline constexpr Key<std::string> which_country{"which_country"};
inline constexpr Key<int> language_selected{"language_selected", 0, 0};
// Armour of the drawn-by-code store.
inline constexpr Key<int> armour_selected{"armour_selected", 0, 0};
inline constexpr Key<int> armour_equipped{"armour_equipped", 0, 0};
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
inline constexpr Key<int> missions_since_interstitial{"missions_since_interstitial", 0, 0};
// The player's setting: 1 turns every use of the network off.
inline constexpr Key<int> network_off{"network_off", 0, 0, 1};
// The ad service's own record of the user's consent.
inline constexpr Key<int> UserConsent{"UserConsent", 0, 0, 1};

// The upgrade names the weapon screen reads back into the mission.
inline constexpr std::string_view kClipSize = "clipsize";
inline constexpr std::string_view kDamage = "damage";
inline constexpr std::string_view kStability = "stability";

// "weapons_unlocked_" + weapon number: 1 when owned.
BuiltKey<int> weapons_unlocked(int weapon);
// "weapon_" + weapon number + "_" + upgrade name: an upgrade level, 1 to 100
// (the clip holds up to level x 100 rounds; level 0 would hold none).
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
// Adds to a stored count, saturating at the key's range; returns the new value.
int add(const Key<int>& k, int amount);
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
