/*
 * Moves the player between the menu's panels and on to the mission. Most handlers hide one panel,
 * show the next and click; the choices that must reach other components go into statics
 * (mission_no here, level_no in GameManager) before the panel that needs them is shown. The usual
 * path is mission, level, weapon screen, then play_game, which hands over to the loading panel.
 * Leaving the game goes through exit_rate, whose course depends on the stored answer to the rating
 * question.
 */
#include "menus/main_menu_1.h"

#include "core/DefaultWriters.h"
#include "core/PlayerSettings.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "core/game_data.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"
#include "mission/GameManager.h"
#include "mission/show_values.h"
#include "promotion/Share.h"
#include "promotion/interstitial_caps.h"
#include "promotion/links.h"

namespace game {

FARSHOT_REGISTER(main_menu_1) {
  c.field<&Self::main_menu_panel>("main_menu_panel");
  c.field<&Self::setting_menu_panel>("setting_menu_panel");
  c.field<&Self::level_selection_panel>("level_selection_panel");
  c.field<&Self::Weapon_Selection>("Weapon_Selection");
  c.field<&Self::Weapon_Upgrade>("Weapon_Upgrade");
  c.field<&Self::rate_us_panel>("rate_us_panel");
  c.field<&Self::want_to_rate>("want_to_rate");
  c.field<&Self::store_panel>("store_panel");
  c.field<&Self::nec_panel>("nec_panel");
  c.field<&Self::loading_panel>("loading_panel");
  c.field<&Self::level_no>("level_no");
  c.field<&Self::levels_unlocked>("levels_unlocked");
  c.field<&Self::once>("once");
  c.handler<&Self::play_btn_presssed>("play_btn_presssed");
  c.handler<&Self::setting_btn_pressed>("setting_btn_pressed");
  c.handler<&Self::back_of_setting_pressed>("back_of_setting_pressed");
  c.handler<&Self::mission_btn_pressed>("mission_btn_pressed");
  c.handler<&Self::back_of_mission_pressed>("back_of_mission_pressed");
  c.handler<&Self::level_btn_pressed>("level_btn_pressed");
  c.handler<&Self::back_of_level_selection_pressed>("back_of_level_selection_pressed");
  c.handler<&Self::play_game>("play_game");
  c.handler<&Self::music_clicked_on>("music_clicked_on");
  c.handler<&Self::music_clicked_off>("music_clicked_off");
  c.handler<&Self::sound_clicked_on>("sound_clicked_on");
  c.handler<&Self::sound_clicked_off>("sound_clicked_off");
  c.handler<&Self::store_open>("store_open");
  c.handler<&Self::rate_us_btn_pressed>("rate_us_btn_pressed");
  c.handler<&Self::more_game_pressed>("more_game_pressed");
  c.handler<&Self::open_more_games1>("open_more_games1");
  c.handler<&Self::privacy>("privacy");
  c.handler<&Self::share_game>("share_game");
  c.handler<&Self::exit_rate>("exit_rate");
  c.handler<&Self::yes_or_no>("yes_or_no");
  c.handler<&Self::show_pop_up>("show_pop_up");
  c.handler<&Self::quit>("quit");
  c.handler<&Self::fb_pressed>("fb_pressed");
  c.handler<&Self::Show_Banner>("Show_Banner");
  c.handler<&Self::Hide_Banner>("Hide_Banner");
  c.handler<&Self::show_ad_with_date_checker>("show_ad_with_date_checker");
  c.handler<&Self::show_ad_without_date_checker>("show_ad_without_date_checker");
  c.handler<&Self::set_player_prefs>("set_player_prefs");
}

namespace {

// An unset panel counts as closed.
bool is_active(const engine::Ref<engine::Object>& o) { return o && o->active_self(); }

}  // namespace

void main_menu_1::awake() {
  // The player's frame cap (60 unless changed in the settings).
  engine::application::set_target_frame_rate(settings::frame_rate_target());
  // The flag lives outside this component, so a value left by a finished mission would otherwise
  // still stand in the menu.
  game_data::is_game_end = false;
}

void main_menu_1::start() {
  // The stored text "yes" means muted; any other text counts as audible.
  isMusicMute = get(keys::Music) == "yes";
  isSoundMute = get(keys::Sound) == "yes";
  defaults::main_menu_start();
  levels_unlocked = get(keys::levels_unlocked);
  // A request to open on the level selection instead of the main menu. It is cleared as it is
  // used, so it holds for one visit and the next one starts on the main menu.
  if (GameManager1::make_weapon_selection) {
    GameManager1::make_weapon_selection = false;
    show(main_menu_panel, false);
    show(level_selection_panel, true);
  } else {
    show(main_menu_panel, true);
  }
  engine::application::keep_screen_awake(true);
  engine::application::set_orientation(engine::application::Orientation::landscape_left);
  show_values::refresh_all();
  Show_Banner();
}

// Without a main camera the click is skipped and the handler's other work still stands.
void main_menu_1::click() {
  if (engine::Object* cam = main_camera_object()) cam->send_message("Click");
}

void main_menu_1::play_btn_presssed() {
  show(main_menu_panel, false);
  show(level_selection_panel, true);
  click();
}

void main_menu_1::setting_btn_pressed() {
  show(main_menu_panel, false);
  show(setting_menu_panel, true);
  click();
}

void main_menu_1::back_of_setting_pressed() {
  show(setting_menu_panel, false);
  show(main_menu_panel, true);
  click();
}

void main_menu_1::mission_btn_pressed(int mission_no1) {
  // The number is static, so mission_sel_locking, level_selection_locking and mission_level_lists
  // read it without a reference to this menu, and it is still there when the menu scene is loaded
  // again.
  mission_no = mission_no1;
  // The level list reads the mission as it shows: an open list shows afresh.
  show(level_selection_panel, false);
  show(level_selection_panel, true);
  click();
}

void main_menu_1::back_of_mission_pressed() {
  show(main_menu_panel, true);
  click();
}

// The level is kept twice: in the field for this menu, and in GameManager's static, which still
// holds it once the menu's scene has been replaced. It has to be set before play_game starts the
// load.
void main_menu_1::level_btn_pressed(int level_no_pressed) {
  level_no = level_no_pressed;
  GameManager::level_no = level_no_pressed;
  show(level_selection_panel, false);
  show(Weapon_Selection, true);
  click();
}

void main_menu_1::back_of_level_selection_pressed() {
  show(level_selection_panel, false);
  show(main_menu_panel, true);
  click();
}

// The panel is shown before the message is sent, so that loading_text::on_enable has cleared
// `loaded` by the time the routine tests it. Without a loading panel nothing is loaded.
void main_menu_1::play_game() {
  show(Weapon_Selection, false);
  show(loading_panel, true);
  if (loading_panel) loading_panel->send_message("start_loading", std::string("assult_scene"));
}

// Keeps this menu's flag and GameManager1 on the same value; all four music and sound buttons come
// through this pair, so neither side changes alone.
void main_menu_1::set_music_mute(bool mute) {
  click();
  isMusicMute = mute;
  GameManager1::set_music_mute(mute);
}

void main_menu_1::set_sound_mute(bool mute) {
  click();
  isSoundMute = mute;
  GameManager1::set_sound_mute(mute);
}

// The button names speak of the sound being heard and the argument of the mute, so "on" passes
// false and "off" passes true.
void main_menu_1::music_clicked_on() { set_music_mute(false); }
void main_menu_1::music_clicked_off() { set_music_mute(true); }
void main_menu_1::sound_clicked_on() { set_sound_mute(false); }
void main_menu_1::sound_clicked_off() { set_sound_mute(true); }

void main_menu_1::store_open() {
  // Without a store in the scene, hiding the open panel would leave the
  // player on an empty screen with no way back.
  if (!store_panel) {
    click();
    return;
  }
  show(store_panel, true);
  // The store that takes the message is found by its tag and may be missing even when store_panel
  // is set; the open panels are then hidden without being reported.
  engine::Object* store = engine::find_with_tag(tags::kStore);
  for (auto* panel : {&main_menu_panel, &setting_menu_panel, &level_selection_panel, &Weapon_Upgrade, &Weapon_Selection,
                      &nec_panel}) {
    // Closed panels are skipped, so the store hears only of panels the player is leaving. If
    // several are open, it gets one message for each, in the order of this list.
    if (!is_active(*panel)) continue;
    // Sent as the object itself, not by name, so the store needs no list of the menu's panels.
    if (store) store->send_message("set_prev_panel", engine::Value(panel->get()));
    show(*panel, false);
  }
  click();
}

// The store links and the share sheet belong to the promotion layer: its
// components answer these messages when the scene holds them.
void main_menu_1::ask_links(engine::Name message) {
  // Looked up at each press, so no reference has to be wired. When nothing is found a line is
  // logged, and the calling handler still clicks.
  if (auto* promo = engine::world().find_component<links>())
    promo->object().send_message(message, {}, engine::Send::dont_require_receiver);
  else
    engine::log::info("no links in the scene");
}

void main_menu_1::rate_us_btn_pressed() {
  ask_links("open_rate_us_link");
  click();
}

void main_menu_1::more_game_pressed() {
  ask_links("open_more_games_link");
  click();
}

void main_menu_1::open_more_games1() {
  ask_links("open_more_games_link1");
  click();
}

void main_menu_1::privacy() {
  ask_links("open_privacy_link");
  click();
}

void main_menu_1::share_game() {
  // Without a Share component the press only clicks.
  if (auto* share = engine::world().find_component<Share>()) share->object().send_message("share_game");
  click();
}

// The stored answer decides: -1 is no answer yet, 0 is no, 1 is yes. With -1 the first press asks
// and sets `once`, so a second press without an answer falls through to the quit instead of asking
// again. With 1 each press shows the rate panel, and with 0 the game quits at once.
void main_menu_1::exit_rate() {
  const int answer = get(keys::yes_no_rate_us);
  if (!once && answer == -1) {
    show(want_to_rate, true);
    once = true;
  } else if (answer == 1) {
    show(rate_us_panel, true);
  } else {
    engine::application::quit();
  }
  click();
}

// Answers the question exit_rate asked: 0 is no, 1 is yes, and any other number only clicks,
// leaving the question open and nothing stored.
void main_menu_1::yes_or_no(int temp) {
  if (temp == 0) {
    show(want_to_rate, false);
    set(keys::yes_no_rate_us, 0);
    // The refusal is stored before the quit, so that exit_rate finds 0 next time and leaves
    // without asking.
    engine::application::quit();
  } else if (temp == 1) {
    show(want_to_rate, false);
    set(keys::yes_no_rate_us, 1);
    // A yes does not quit: the player stays in the game with the rate panel open.
    show(rate_us_panel, true);
  }
  click();
}

void main_menu_1::show_pop_up() { show(rate_us_panel, true); }

// Quits whatever the stored answer is. exit_rate does not do so once the answer is 1, so leaving
// then needs a handler such as this one.
void main_menu_1::quit() { engine::application::quit(); }

// The smart banner spans the screen, so it is not the adaptive size.
void main_menu_1::Show_Banner() { engine::ads::show_banner(engine::ads::BannerPosition::bottom, false); }

void main_menu_1::Hide_Banner() { engine::ads::hide_banner(); }

// Both ad handlers ask for the same place, the menu, and pass the network name on unchanged.
void main_menu_1::show_ad_without_date_checker(const std::string& network) {
  interstitial_caps::request(ad_place::menu, network);
}

// Differs from the handler above only in the last argument, which is true here.
void main_menu_1::show_ad_with_date_checker(const std::string& network) {
  interstitial_caps::request(ad_place::menu, network, true);
}

void main_menu_1::set_player_prefs() { defaults::set_player_prefs(); }

}  // namespace game
