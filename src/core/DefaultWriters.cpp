/*
 * Seeds the preference store with starting values, one function per place that needs its keys to
 * exist. Several keys appear in more than one function with different values, and whichever runs
 * first on an empty store decides: once boot() has stored 5 rockets, the 2 and the 1 further down
 * change nothing. A new starting value for a shared key therefore belongs in the function that
 * runs first.
 */
#include "core/DefaultWriters.h"

#include "core/PrefKeys.h"

namespace game::defaults {

void boot(int default_coins, bool can_show_direct_rate_us) {
  write_default(keys::which_country, "");
  write_default(keys::fake_loading_time_factor, 6.0f);
  write_default(keys::total_coins, default_coins);
  write_default(keys::level_end_total_fps, 30.0f);
  write_default(keys::sen_value, 0.5f);
  write_default(keys::which_country, "");
  write_default(keys::air_strike_count, 2);
  write_default(keys::medic_pack_count, 2);
  // Both outcomes are stored explicitly, since an absent key would read as 0, which is neither of
  // them.
  write_default(keys::yes_no_rate_us, can_show_direct_rate_us ? 1 : -1);
  write_default(keys::grenade_count, 2);
  write_default(keys::rocket_count, 5);
  write_default(keys::tut, 0);
  write_default(keys::rate_us_pressed, 0);
  write_default(keys::music_value, 1.0f);
  write_default(keys::sound_value, 1.0f);
}

void main_menu_start() { write_default(keys::levels_unlocked, 1); }

void set_player_prefs() {
  write_default(keys::consent_taken_or_not, 1);
  write_default(keys::which_country, "");
  write_default(keys::total_coins, 10);
  write_default(keys::air_strike_count, 2);
  write_default(keys::medic_pack_count, 2);
  write_default(keys::rocket_count, 2);
  write_default(keys::rate_us_pressed, 0);
}

void supplies_controller() {
  write_default(keys::air_strike_count, 1);
  write_default(keys::medic_pack_count, 1);
  write_default(keys::shield_count, 0);
  write_default(keys::rocket_count, 1);
}

void wave_spawner() { write_default(keys::saved_missiles, 0); }

void hud() { write_default(keys::video_watched, 0); }

void weapon_card(int weapon) {
  write_default(keys::weapons_unlocked(weapon), 0);
  // set() overwrites, unlike the default above, so weapon 1 becomes owned even if a 0 was already
  // stored for it.
  if (weapon == 1) set(keys::weapons_unlocked(1), 1);
}

void upgrade_bar(int weapon, const char* upgrade, int initial_value) {
  // The value is clamped on the way in, so an initial_value of 0 is stored as level 1.
  write_default(keys::weapon_upgrade(weapon, upgrade), initial_value);
}

void release_gate() { write_default(keys::dev_rel, 0); }

void sensitivity_slider() { write_default(keys::sen_value, 1.0f); }
void music_slider() { write_default(keys::music_value, 0.5f); }
void sound_slider() { write_default(keys::sound_value, 0.5f); }

void drawn_store(int air_strikes, int med_kits) {
  write_default(keys::total_coins, 0);
  write_default(keys::air_strike_count, air_strikes);
  write_default(keys::medic_pack_count, med_kits);
}

}  // namespace game::defaults
