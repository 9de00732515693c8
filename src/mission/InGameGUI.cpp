/*
 * Runs the in-mission interface: health and supply displays, weapon switching, pause, store access
 * and the results. Supply buttons pass their work by message to the store_item_controller found at
 * start, while this class keeps copies of the counts to decide between using an item and opening
 * the store. GameManager's game_is_ended message leads to calculate_scores, which chooses the
 * results panel and, after a win, pays coins and unlocks levels. Pausing stops time, so the
 * handlers that resume, restart or leave set the time scale back to 1.
 */
#include "mission/InGameGUI.h"

#include <algorithm>
#include <string>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "core/game_data.h"
#include "engine/base/Application.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/platform/AdService.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/GameManager1.h"
#include "menus/Language_Changer_Manager.h"
#include "menus/ShownTexts.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"
#include "menus/rate_us_check.h"
#include "mission/GameManager.h"
#include "mission/enemy_spawner.h"
#include "mission/game_starter.h"
#include "player/Gun.h"
#include "player/store_item_controller.h"
#include "promotion/Share.h"
#include "promotion/interstitial_caps.h"
#include "promotion/links.h"
#include "vehicles/humvee_controller.h"

namespace game {

FARSHOT_REGISTER(InGameGUI) {
  c.field<&Self::Mode>("Mode");
  c.field<&Self::total_level_rockets>("total_level_rockets");
  c.field<&Self::ingame_penel>("ingame_penel");
  c.field<&Self::pause_panel>("pause_panel");
  c.field<&Self::level_success_panel>("level_success_panel");
  c.field<&Self::level_fail_panel>("level_fail_panel");
  c.field<&Self::scrath_panel>("scrath_panel");
  c.field<&Self::store_panel>("store_panel");
  c.field<&Self::loading_obj>("loading_obj");
  c.field<&Self::not_enough_panel>("not_enough_panel");
  c.field<&Self::rate_us_panel>("rate_us_panel");
  c.field<&Self::rate_us_check>("rate_us_check");
  c.field<&Self::share_us_panel>("share_us_panel");
  c.field<&Self::share_added_coins>("share_added_coins");
  c.field<&Self::doubled_panel>("doubled_panel");
  c.field<&Self::out_of_rockets>("out_of_rockets");
  c.field<&Self::rocket_count_left>("rocket_count_left");
  c.field<&Self::cross>("cross");
  c.field<&Self::armour_label>("armour_label");
  c.field<&Self::rocket_launcher_obj>("rocket_launcher_obj");
  c.field<&Self::air_strike_count>("air_strike_count");
  c.field<&Self::medi_kit_count>("medi_kit_count");
  c.field<&Self::health_value_count>("health_value_count");
  c.field<&Self::enemies_killed_count>("enemies_killed_count");
  c.field<&Self::armour_value_count>("armour_value_count");
  c.field<&Self::game_end_total_coins>("game_end_total_coins");
  c.field<&Self::game_end_enimies_killed_count>("game_end_enimies_killed_count");
  c.field<&Self::game_end_headshot_count>("game_end_headshot_count");
  c.field<&Self::double_coins_text>("double_coins_text");
  c.field<&Self::rocket_count>("rocket_count");
  c.field<&Self::fail_reason_text>("fail_reason_text");
  c.field<&Self::fail_tip_text>("fail_tip_text");
  c.field<&Self::health_img>("health_img");
  c.field<&Self::but>("but");
  c.field<&Self::rocket_sprite>("rocket_sprite");
  c.field<&Self::gunner_sprite>("gunner_sprite");
  c.field<&Self::banners>("banners");

  c.handler<&Self::update_soldier_killed>("update_soldier_killed");
  c.handler<&Self::health_changes>("health_changes");
  c.handler<&Self::update_rocket_value>("update_rocket_value");
  c.handler<&Self::rocket_finished>("rocket_finished");
  c.handler<&Self::rocket_used>("rocket_used");
  c.handler<&Self::deactive_ingame_panel>("deactive_ingame_panel");
  c.handler<&Self::activeate_ingame_panel>("activeate_ingame_panel");
  c.handler<&Self::switch_gun>("switch_gun");
  c.handler<&Self::air_strike_pressed>("air_strike_pressed");
  c.handler<&Self::medi_kit_pressed>("medi_kit_pressed");
  c.handler<&Self::rocket_kit_pressed>("rocket_kit_pressed");
  c.handler<&Self::refresh_values>("refresh_values");
  c.routine<&Self::permit_to_fire>("permit_to_fire");
  c.handler<&Self::check_for_rockets>("check_for_rockets");
  c.handler<&Self::coins_add_pressed>("coins_add_pressed");
  c.handler<&Self::nec_open>("nec_open");
  c.handler<&Self::update_time_gui>("update_time_gui");
  c.handler<&Self::success_effect_completed>("success_effect_completed");
  c.handler<&Self::fb_pressed>("fb_pressed");
  c.handler<&Self::paused_btn_pressed>("paused_btn_pressed");
  c.handler<&Self::resume_pressed>("resume_pressed");
  c.handler<&Self::restart_btn_pressed>("restart_btn_pressed");
  c.handler<&Self::home_btn_pressed>("home_btn_pressed");
  c.handler<&Self::next_button_pressed>("next_button_pressed");
  c.handler<&Self::buy_button_pressed>("buy_button_pressed");
  c.handler<&Self::start_play>("start_play");
  c.handler<&Self::game_is_ended>("game_is_ended");
  c.handler<&Self::make_game_end_mode>("make_game_end_mode");
  c.handler<&Self::oprn_rate_check>("oprn_rate_check");
  c.handler<&Self::yes_or_no>("yes_or_no");
  c.handler<&Self::check_is_heyzap_avail>("check_is_heyzap_avail");
  c.handler<&Self::rate_us_pressed>("rate_us_pressed");
  c.handler<&Self::share_game>("share_game");
  c.handler<&Self::simple_share>("simple_share");
  c.handler<&Self::share_add_coins>("share_add_coins");
  c.handler<&Self::reward_video_add_coins>("reward_video_add_coins");
  c.handler<&Self::share_close_btn>("share_close_btn");
  c.handler<&Self::ok_pressed_doubled>("ok_pressed_doubled");
  c.handler<&Self::ok_pressed_share_added_coins>("ok_pressed_share_added_coins");
  c.handler<&Self::open_more_games>("open_more_games");
}

namespace {

// A label that is not wired is skipped, so callers need no check of their own.
void write(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

void InGameGUI::awake() {
  player_health = 100;
  Mode = 0;
  if (health_img) health_img->fill_amount = 1;
  // Looked up once and kept; switch_gun sends its message to this object.
  player = engine::find_with_tag(tags::kPlayer);
  engine::application::keep_screen_awake(true);
  engine::application::set_orientation(engine::application::Orientation::landscape_left);
}

void InGameGUI::start() {
  level_no = GameManager::level_no;
  // The spawner's limit is copied once, so it must be set before this runs. The level's allowance
  // then counts down in level_rockets_left.
  total_level_rockets = enemy_spawner::max_rockets;
  level_rockets_left = total_level_rockets;
  last_saved_missile_count = get(keys::saved_missiles);
  if (engine::Object* store = engine::find_with_tag(tags::kStoreItemController))
    store_controller = store->get<store_item_controller>();
  manager_script = object().get<GameManager>();
  // Writes the first value only when none is stored, so an existing one survives a new mission.
  if (!has(keys::video_watched)) set(keys::video_watched, 0);
  update_soldier_killed();
  // Zero damage draws full health and hides the armour label.
  health_changes(0);
}

void InGameGUI::update_soldier_killed() {
  write(enemies_killed_count, GameManager::soldier_killed);
  write(game_end_enimies_killed_count, GameManager::soldier_killed);
}

// The argument is the total damage so far, not a single hit, and a negative total means armour. 30
// gives health 70; -50 gives 150, split into health 100 and shield 50; 130 gives health 0.
void InGameGUI::health_changes(int damage) {
  player_health = 100 - damage;
  // The bar stops at full, so armour above 100 is shown only by its own label.
  if (health_img) health_img->fill_amount = std::clamp((100.f - static_cast<float>(damage)) / 100.f, 0.f, 1.f);
  shield_value = 0;
  if (player_health > 100) {
    shield_value = player_health - 100;
    player_health = 100;
    show(armour_label, true);
    write(armour_value_count, shield_value);
  } else {
    show(armour_label, false);
    player_health = std::max(player_health, 0);
  }
  write(health_value_count, player_health);
}

// The copies decide what the buttons do. Only air strikes and med kits are written to labels here;
// the rocket label is set by update_rocket_value.
void InGameGUI::set_items_gui_values(int air, int medic, int shields, int rockets) {
  total_air_strikes = air;
  total_medic_packs = medic;
  total_shields = shields;
  total_rocket_pack = rockets;
  write(air_strike_count, air);
  write(medi_kit_count, medic);
}

void InGameGUI::update_rocket_value(int rockets) {
  // A positive count takes the warning down, but a count of 0 does not raise it; rocket_finished
  // does that.
  if (rockets > 0) show(out_of_rockets, false);
  write(rocket_count, rockets);
}

void InGameGUI::rocket_finished() { show(out_of_rockets, true); }

// The level's free rockets go first. With 2 left and 5 bought, the first two uses only lower the
// allowance, and the third asks the supplies controller to consume a bought one.
void InGameGUI::rocket_used() {
  if (level_rockets_left > 0) {
    --level_rockets_left;
    return;
  }
  if (total_rocket_pack > 0) supplies("consume_rocket");
}

int InGameGUI::rockets_for_launcher() const {
  // Adds bought rockets to the level's remaining ones: 3 stored and 2 left make 5. A negative
  // allowance counts as 0 so it cannot eat into the bought stock, and the saturating sum stops at
  // the integer limit instead of overflowing.
  return engine::saturating_add(get(keys::rocket_count), std::max(level_rockets_left, 0));
}

void InGameGUI::deactive_ingame_panel() { show(ingame_penel, false); }
void InGameGUI::activeate_ingame_panel() { show(ingame_penel, true); }

void InGameGUI::switch_gun() {
  if (player) player->send_message("SwitchGun");
  // The lookup follows the switch message, so the button picture and the rocket counter are chosen
  // from the gun found afterwards.
  engine::Object* gun_obj = engine::find_with_tag(tags::kGun);
  Gun* gun = gun_obj ? gun_obj->get<Gun>() : nullptr;
  // The button's target may be some other kind of graphic; the cast then gives null and the
  // picture is left alone.
  auto* button_image = but ? dynamic_cast<engine::Image*>(but->target_graphic.get()) : nullptr;
  if (gun && gun->is_rocket_launcher) {
    show(rocket_count_left, true);
    if (button_image) button_image->sprite = rocket_sprite;
  } else {
    // The rocket warning means nothing for another gun, so it goes away together with the rocket
    // counter.
    show(out_of_rockets, false);
    show(rocket_count_left, false);
    if (button_image) button_image->sprite = gunner_sprite;
  }
  show(cross, true);
}

// A scene without the supplies controller (a test's) leaves the buttons idle.
void InGameGUI::supplies(engine::Name operation) {
  if (store_item_controller* store = store_controller.get())
    store->object().send_message(operation, {}, engine::Send::dont_require_receiver);
}

// The count tested is the copy last given to set_items_gui_values. With none left, the button
// opens the store at the air strike page instead.
void InGameGUI::air_strike_pressed() {
  if (total_air_strikes > 0) {
    supplies("bombard_enemies");
    if (engine::Object* cam = main_camera_object())
      cam->send_message("play_request_air_strike", {}, engine::Send::dont_require_receiver);
  } else {
    open_store(3, true);
  }
}

void InGameGUI::medi_kit_pressed() {
  if (total_medic_packs > 0)
    supplies("use_medic_kit");
  else
    open_store(2, true);
}

// Opens the rocket page whatever the stock, and without a banner; rockets are spent by firing,
// through rocket_used.
void InGameGUI::rocket_kit_pressed() { open_store(1, false); }

void InGameGUI::refresh_values() { supplies("calculate_variable_values"); }

void InGameGUI::open_store(int page, bool with_banner) {
  if (with_banner) show_banner();
  // The store is shown before it is messaged, so its object is active when the page number
  // arrives.
  show(store_panel, true);
  if (engine::Object* store = store_panel.get()) {
    store->send_message("open_store_panel_no", page);
    // The store is given the in-game panel to return to, because that panel is hidden just below
    // and has to come back when the store closes.
    store->send_message("set_prev_panel", engine::Value(ingame_penel.get()));
  }
  show(ingame_penel, false);
}

engine::Routine InGameGUI::permit_to_fire() {
  co_await engine::wait_seconds(0.3f);
  can_fire = true;
}

// Only ever lowers the saved number: 5 saved with 3 remaining becomes 3, while 2 saved stays 2.
void InGameGUI::check_for_rockets() {
  set(keys::saved_missiles, std::min(get(keys::saved_missiles), rocket_remaining));
}

void InGameGUI::coins_add_pressed() { show(not_enough_panel, true); }

void InGameGUI::nec_open() {
  if (not_enough_panel && !not_enough_panel->active_self()) show(not_enough_panel, true);
}

void InGameGUI::show_banner() { engine::ads::show_banner(engine::ads::BannerPosition::bottom, true); }

// Besides the ad itself, the scene's own banner objects are hidden.
void InGameGUI::hide_banner() {
  engine::ads::hide_banner();
  for (auto& b : banners) show(b, false);
}

void InGameGUI::click_sound() {
  if (engine::Object* cam = main_camera_object()) cam->send_message("play_click_sound");
}

// Mode is 0 in play, 1 while paused and 2 once the results have settled. What is changed here is
// undone by resume_pressed, so the two must be kept in step.
void InGameGUI::paused_btn_pressed() {
  show_banner();
  interstitial_caps::request(ad_place::pause);
  show(ingame_penel, false);
  show(pause_panel, true);
  engine::time().set_time_scale(0);
  Mode = 1;
  click_sound();
}

void InGameGUI::resume_pressed() {
  hide_banner();
  engine::time().set_time_scale(1);
  Mode = 0;
  show(ingame_penel, true);
  show(pause_panel, false);
  click_sound();
}

void InGameGUI::restart_btn_pressed() {
  // The button may be pressed while time is stopped; a scale left at 0 would hold up whatever
  // waits on game time during and after loading.
  engine::time().set_time_scale(1);
  show(loading_obj, true);
  // The flag is static and outlives the scene, so it is cleared before the mission loads again.
  game_data::is_game_end = false;
  if (loading_obj) loading_obj->send_message("start_loading_loaded");
  click_sound();
}

// Takes the same steps as a restart but names the main menu as the scene to load.
void InGameGUI::home_btn_pressed() {
  engine::time().set_time_scale(1);
  show(loading_obj, true);
  game_data::is_game_end = false;
  if (loading_obj) loading_obj->send_message("start_loading", "main_menu");
  click_sound();
}

// A win of a level at or past the newest unlocked one, and of the last level
// only once: "levels_unlocked" never passes the last level.
bool InGameGUI::first_win() const {
  // With 10 levels and 4 unlocked, winning level 3 is a repeat and winning level 4 is a first win.
  // With all 10 unlocked, level 10 counts until last_level_won is stored.
  const int unlocked = get(keys::levels_unlocked);
  if (level_no < unlocked) return false;
  const int last = levels_in_game();
  return !(last > 0 && level_no >= last && get(keys::last_level_won) != 0);
}

// Changes the very values first_win reads, so first_win must be asked beforehand. With 10 levels,
// a count of 4 becomes 5, while a count of 10 stays and last_level_won is stored instead.
void InGameGUI::unlock_next_level() {
  const int last = levels_in_game();
  if (last > 0 && get(keys::levels_unlocked) >= last) {
    set(keys::last_level_won, 1);
    return;
  }
  add(keys::levels_unlocked, 1);
}

// A table of 11 entries means 10 levels. The result is 0 when there is no starter or no real
// entry, and callers take 0 to mean that no last level is known.
int InGameGUI::levels_in_game() {
  const auto* starter = engine::world().find_component<game_starter>();
  // Entry 0 of the level tables belongs to no level.
  return starter && starter->env_array.size() > 1 ? static_cast<int>(starter->env_array.size()) - 1 : 0;
}

// The menu opens on the next level's mission; past the last level there is
// no next one, and the last level stays chosen.
void InGameGUI::next_button_pressed() {
  engine::time().set_time_scale(1);
  const int last = levels_in_game();
  // With no known last level the number simply goes on rising.
  if (last == 0 || level_no < last) {
    level_no += 1;
    // The static is raised along with the member because the member goes away with this scene,
    // while the static carries the level to the next one.
    GameManager::level_no += 1;
  }
  // Levels count from 1 and missions from 0, hence the subtraction before dividing. If a mission
  // held 5 levels, level 5 would give mission 0 and level 6 mission 1. The lower bound keeps level
  // 0 from producing a negative number.
  main_menu_1::mission_no = (std::max(level_no, 1) - 1) / mission_sel_locking::levels_in_mission;
  game_data::is_game_end = false;
  show(loading_obj, true);
  // Static, so the request is still there after the scene change; it must be set before loading
  // starts.
  GameManager1::make_weapon_selection = true;
  if (loading_obj) loading_obj->send_message("start_loading", "main_menu");
}

void InGameGUI::buy_button_pressed() {
  show(store_panel, true);
  // The store returns to the fail panel rather than to the in-game panel, since the mission is
  // already over.
  if (store_panel) store_panel->send_message("set_prev_panel", engine::Value(level_fail_panel.get()));
  show(level_fail_panel, false);
  click_sound();
}

// Reloads the current scene directly, without the loading panel that restart_btn_pressed uses.
void InGameGUI::start_play() {
  engine::time().set_time_scale(1);
  engine::scenes().reload();
}

void InGameGUI::game_is_ended(bool won) {
  game_data::is_game_end = true;
  // A repeated message stops here; going on would score the mission again and pay its coins a
  // second time.
  if (is_game_ended) return;
  game_status = won;
  is_game_ended = true;
  interstitial_caps::mission_ended();
  calculate_scores();
  // The results are already up by now; only the change of Mode waits a second.
  invoke("make_game_end_mode", 1.f);
}

void InGameGUI::make_game_end_mode() { Mode = 2; }

// Clears away the panels used during play, not the results panels, and runs for a win and a loss
// before the matching result is shown.
void InGameGUI::hide_end_panels() {
  show(ingame_penel, false);
  show(pause_panel, false);
  show(scrath_panel, false);
}

// An example of a first win: 1 humvee, 10 soldiers at a rate of 4 and 1 helicopter give 5 + 40 +
// 10 = 55, doubled to 110; 2 head shots add 10, so 120 coins are stored. The same win repeated
// gives 55 + 10 = 65.
void InGameGUI::calculate_scores() {
  show_banner();
  interstitial_caps::request(game_status ? ad_place::mission_won : ad_place::mission_lost);
  soldier_killed = GameManager::soldier_killed;
  // Despite its name this holds the destroyed humvees, which are worth 5 coins each.
  infantry_units_killed = GameManager::humvee_destroyed;
  heli_destroyed = GameManager::heli_destroyed;
  // One rate is drawn for the whole mission, not one for each soldier.
  const int r = engine::random().range(3, 5);
  const int h = Gun::head_shot_count;
  total_coins = 5 * infantry_units_killed + r * soldier_killed + 10 * heli_destroyed;
  // A loss leaves from this branch, before coins are stored or a level is unlocked.
  if (!game_status) {
    if (engine::Object* cam = main_camera_object())
      cam->send_message("play_mission_failed_sound", {}, engine::Send::dont_require_receiver);
    hide_end_panels();
    show(level_fail_panel, true);
    show_failure_reason();
    return;
  }
  // Asked before unlock_next_level runs, which would change the answer.
  if (first_win()) {
    total_coins *= 2;
    // The count is read before it is raised, so the three air strikes come with the first win made
    // while 9 levels are unlocked.
    if (get(keys::levels_unlocked) == 9) add(keys::air_strike_count, 3);
    unlock_next_level();
  }
  // Head shots are added after the doubling, so they are worth 5 coins each on a first win too.
  total_coins += 5 * h;
  add(keys::total_coins, total_coins);
  if (engine::Object* cam = main_camera_object())
    cam->send_message("play_mission_accomplish_sound", {}, engine::Send::dont_require_receiver);
  hide_end_panels();
  show(level_success_panel, true);
  write(game_end_total_coins, total_coins);
  write(game_end_headshot_count, h);
  // The rating question belongs to a win on level 2; a loss has already returned above.
  if (GameManager::level_no == 2) oprn_rate_check();
}

// Why the mission was lost, and the tip that would have helped most.
void InGameGUI::show_failure_reason() {
  namespace shown = shown_texts;
  // Without a manager to ask, the loss is put down to the player's death.
  const bool killed = !manager_script || manager_script->player_killed;
  if (fail_reason_text)
    fail_reason_text->text = Language_Changer_Manager::text_of(killed ? shown::kKilled : shown::kRideFailed);
  if (!fail_tip_text) return;
  bool humvee_left = false;
  // One object still tagged as an enemy and carrying a humvee_controller is enough to choose the
  // rocket tip.
  for (engine::Object* o : engine::find_all_with_tag(tags::kEnemy))
    humvee_left = humvee_left || o->get<humvee_controller>();
  static const char* const kGeneral[] = {shown::kTipHeadShot, shown::kTipScope, shown::kTipAirStrike};
  // The range includes both ends, so the upper bound is the size less one: three tips give 0 to 2.
  const char* tip = kGeneral[engine::random().range(0, static_cast<int>(std::size(kGeneral)) - 1)];
  // A remaining humvee outranks the player's death. The random general tip stands only when
  // neither applies, that is, when the route failed and no humvee was left.
  if (humvee_left)
    tip = shown::kTipRocket;
  else if (killed)
    tip = get(keys::medic_pack_count) > 0 ? shown::kTipMedKitLeft : shown::kTipBuyMedKits;
  fail_tip_text->text = Language_Changer_Manager::text_of(tip);
}

// A stored -1 brings up the question and 1 goes on to choose a panel. The 0 stored after a refusal
// matches neither, so the player is not asked again.
void InGameGUI::oprn_rate_check() {
  const int answer = get(keys::yes_no_rate_us);
  if (answer == -1)
    show(rate_us_check, true);
  else if (answer == 1)
    check_is_heyzap_avail();
}

// The answer is stored so that later wins skip the question. Yes goes on to the panel choice, no
// hands over to the rate_us_check component if the scene has one, and other values leave the
// question open.
void InGameGUI::yes_or_no(int answer) {
  if (answer == 1) {
    show(rate_us_check, false);
    set(keys::yes_no_rate_us, 1);
    check_is_heyzap_avail();
  } else if (answer == 0) {
    show(rate_us_check, false);
    set(keys::yes_no_rate_us, 0);
    if (auto* rate = engine::world().find_component<game::rate_us_check>())
      rate->object().send_message("Do_Rate_Us_Things");
  }
}

// Despite its name, this decides only from the stored press and the level number.
void InGameGUI::check_is_heyzap_avail() {
  const int pressed = get(keys::rate_us_pressed);
  const int level = GameManager::level_no;
  // Until it is pressed, the rate-us panel shows on the first level and on
  // every even one; otherwise the share panel goes with it.
  const bool rate_us = pressed == 0 && (level == 1 || level % 2 == 0);
  // For example, with nothing pressed yet, levels 1, 2 and 4 show the panel and level 3 hides it;
  // after a press it is hidden on each level.
  show(rate_us_panel, rate_us);
  if (!rate_us) show(share_us_panel, false);
}

// The store links and the share sheet belong to the promotion layer: their
// components answer these messages when the scene holds them.
void InGameGUI::rate_us_pressed() {
  if (auto* promo = engine::world().find_component<links>())
    promo->object().send_message("open_rate_us_link", {}, engine::Send::dont_require_receiver);
  click_sound();
}

void InGameGUI::open_more_games() {
  if (auto* promo = engine::world().find_component<links>())
    promo->object().send_message("open_more_games_link", {}, engine::Send::dont_require_receiver);
}

// Opens sharing without a reward; share_game wraps it and adds the coins.
void InGameGUI::simple_share() {
  if (auto* share = engine::world().find_component<Share>()) share->object().send_message("share_game");
}

void InGameGUI::share_game() {
  set(keys::share_us_propmt, 1);
  simple_share();
  share_add_coins();
  // The offer gives way to the panel that confirms the added coins, and
  // ok_pressed_share_added_coins closes that one.
  show(share_us_panel, false);
  show(share_added_coins, true);
}

void InGameGUI::share_add_coins() {
  add(keys::total_coins, 100);
  // The mission's total grows along with the stored balance, so the results label stays right and
  // a later doubling includes these 100 coins.
  total_coins += 100;
  write(game_end_total_coins, total_coins);
}

void InGameGUI::reward_video_add_coins() {
  // The mission's coins are already stored, so adding the same amount once more doubles them: 120
  // paid plus 120 here makes 240. This must come before the total itself is doubled, or 240 would
  // be added and the pay would triple.
  add(keys::total_coins, total_coins);
  show(doubled_panel, true);
  total_coins *= 2;
  write(double_coins_text, total_coins);
  write(game_end_total_coins, total_coins);
}

void InGameGUI::share_close_btn() { show(share_us_panel, false); }
void InGameGUI::ok_pressed_doubled() { show(doubled_panel, false); }

// The share panel may still be open if the coins panel was reached without share_game, so both are
// closed.
void InGameGUI::ok_pressed_share_added_coins() {
  show(share_us_panel, false);
  show(share_added_coins, false);
}

}  // namespace game
