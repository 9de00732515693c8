#pragma once
// The first-run default writers. Each writes a key only when it is absent;
// the boot scene's writer runs first in a normal start and its values win.
namespace game::defaults {

// The boot scene, on start. The caller refreshes the value labels after.
void boot(int default_coins, bool can_show_direct_rate_us);
// The main menu, on start.
void main_menu_start();
// The main menu's own writer.
void set_player_prefs();
// The in-mission supplies controller, on creation.
void supplies_controller();
// The wave spawner, on creation.
void wave_spawner();
// The mission HUD, on start.
void hud();
// A weapon card, on creation: locked unless bought; weapon 1 is always owned.
void weapon_card(int weapon);
// An upgrade bar, on creation.
void upgrade_bar(int weapon, const char* upgrade, int initial_value);
// The release-date gate, on creation.
void release_gate();
// The settings sliders, when they first show.
void sensitivity_slider();
void music_slider();
void sound_slider();
// A drawn-by-code store, on creation.
void drawn_store(int air_strikes, int med_kits);

}  // namespace game::defaults
