/*
 * Takes a mission from loading to the first moment of play. awake() clears leftovers, settles the
 * level and builds its environment, on_enable() stops the clock, and start() dresses the waiting
 * screen. start_the_game() then lets time run, opens the panels the level needs and disables this
 * component. The HUD's Mode is shared with other code: it is -1 while the start panel waits and 0
 * in play, and wave_caller holds back its groups until it is 0.
 */
#include "mission/game_starter.h"

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/array_start_pos.h"
#include "player/Gun.h"
#include "player/golden_effect_controller.h"
#include "promotion/interstitial_caps.h"
#include "vehicles/bird_movement_1.h"
#include "vehicles/bird_movement_Boat.h"
#include "vehicles/heli_movement.h"
#include "vehicles/heli_static_movement.h"

namespace game {

FARSHOT_REGISTER(game_starter) {
  c.field<&Self::env_array>("env_array");
  c.field<&Self::env_array_pos>("env_array_pos");
  c.field<&Self::prefabs_enemy_objs>("prefabs_enemy_objs");
  c.field<&Self::player>("player");
  c.field<&Self::start_objs>("start_objs");
  c.field<&Self::start_panel>("start_panel");
  c.field<&Self::tutorial_panel>("tutorial_panel");
  c.field<&Self::tips_panel>("tips_panel");
  c.field<&Self::level_show_text>("level_show_text");
  c.field<&Self::banners>("banners");
  c.field<&Self::play_it_is>("play_it_is");
  c.handler<&Self::start_the_game>("start_the_game");
  c.handler<&Self::Show_Banner>("Show_Banner");
  c.handler<&Self::Hide_Banner>("Hide_Banner");
  c.handler<&Self::show_ad_without_date_checker>("show_ad_without_date_checker");
  c.handler<&Self::show_ad_with_date_checker>("show_ad_with_date_checker");
}

void game_starter::awake() {
  set(keys::run, 0);
  // A mission left mid-fight (restart or home during a golden bullet, say)
  // must not hand its shots, alarm or frozen enemies to this one.
  Gun::reset_mission_statics();
  golden_effect_controller::is_golden_bullet = false;
  // The resets above are needed either way. With play_it_is set nothing is built, and level_no and
  // advances_ keep their defaults.
  if (play_it_is) return;
  level_no = GameManager::level_no == 0 ? 1 : GameManager::level_no;
  // Entry 0 is no level, so an array of 31 allows levels 1 to 30, and 31 falls back to 1.
  if (level_no >= static_cast<int>(env_array.size())) {
    engine::log::info("level number is greater than what we have made");
    level_no = 1;
  }
  // Written back so that code reading GameManager::level_no sees the corrected number too.
  GameManager::level_no = level_no;
  engine::Object* env = create_environment();
  if (!env) return;
  auto* points = env->get<array_start_pos>();
  // This and the tag search below must come after create_environment(), because the boat waypoints
  // and stand points they look for can arrive with the environment.
  choose_movement(points && points->is_static);
  advances_ = engine::find_with_tag(tags::kPlayerMovePoints) != nullptr;
  place_level_elements(*env);
}

// Exactly one of the four flags passed below is true: staying rules out both rides, a boat rules
// out the helicopter, and the path mover starts at once only if the player has no heli_movement to
// fly in with.
void game_starter::choose_movement(bool stays) {
  engine::Object* p = player.get();
  const bool boat = !stays && engine::find_with_tag(tags::kBoatWanderingPos);
  const bool helicopter = !stays && !boat;
  const bool flies_in = helicopter && p && p->get<heli_movement>();
  enable_if_there<heli_static_movement>(p, stays);
  enable_if_there<bird_movement_Boat>(p, boat);
  enable_if_there<heli_movement>(p, flies_in);
  enable_if_there<bird_movement_1>(p, helicopter && !flies_in);
}

// Null when the level has no template, and awake() then stops. A missing position entry only means
// the origin with no rotation.
engine::Object* game_starter::create_environment() {
  if (level_no >= static_cast<int>(env_array.size()) || !env_array[level_no]) return nullptr;
  engine::Object* at = level_no < static_cast<int>(env_array_pos.size()) ? env_array_pos[level_no].get() : nullptr;
  return engine::instantiate(env_array[level_no], at ? at->position() : engine::vec::zero,
                             at ? at->rotation() : engine::identity_rotation());
}

// Begins at a random start point and moves on one point per element, wrapping at the end: with 4
// points and a start of 3, three elements go to points 3, 0 and 1. More elements than points means
// shared points.
void game_starter::place_level_elements(engine::Object& env) {
  auto* points = env.get<array_start_pos>();
  if (!points || points->array_enemy_pos.empty()) return;
  const int count = static_cast<int>(points->array_enemy_pos.size());
  int d = engine::random().range(0, count - 1);
  for (int k : points->level_elements) {
    if (k < 0 || k >= static_cast<int>(prefabs_enemy_objs.size())) {
      engine::log::info("see your input regarding generation of the enemies");
      // A bad index uses up no point, so the next element takes this one.
      continue;
    }
    engine::Object* at = points->array_enemy_pos[d].get();
    engine::Object* element = engine::instantiate(prefabs_enemy_objs[k], at ? at->position() : engine::vec::zero,
                                                  engine::identity_rotation());
    // Only element kind 0 is told its point; d is an index into array_enemy_pos, the same
    // numbering enemy_spawner sends its soldiers.
    if (element && k == 0) element->send_message("my_spawn_id", d);
    if (++d >= count) d = 0;
  }
}

void game_starter::on_enable() {
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
  if (gui_script) gui_script->Mode = -1;
  // Stops the clock only the first time, so enabling the component again can't freeze a running
  // game.
  if (!is_game_started) {
    engine::time().set_time_scale(0);
    is_game_started = true;
  }
}

void game_starter::start() {
  if (gui_script) gui_script->Mode = -1;
  GameManager::soldier_killed = 0;
  for (auto& o : start_objs)
    if (o) o->set_active(false);
  if (level_show_text) level_show_text->text = std::to_string(level_no);
  Show_Banner();
  // The first level opens without an interstitial.
  if (GameManager::level_no != 1) show_ad_without_date_checker("");
}

void game_starter::start_the_game() {
  // Comes before the guard, so a repeated press still clears the banners while the rest runs once.
  Hide_Banner();
  if (once_called) return;
  once_called = true;
  engine::time().set_time_scale(1);
  if (gui_script) gui_script->Mode = 0;
  if (engine::Object* tut = engine::find_with_tag(tags::kTutManager))
    tut->send_message("custom_start");
  else
    engine::log::info("tut_manager not found");
  if (gui_script) gui_script->start_routine(gui_script->permit_to_fire());
  // A player who runs to his first stand point leaves the running pose on
  // arrival; one at a post or on a ride is ready from the start.
  if (!advances_) {
    if (engine::Object* gun = engine::find_with_tag(tags::kGun))
      gun->send_message("active_panel", {}, engine::Send::dont_require_receiver);
  }
  // Goes out in about half of the missions, and on level 1 in all of them.
  if (engine::random().range(0, 1) == 0 || level_no == 1) announce("play_kill_them_all");
  if (tips_panel) tips_panel->set_active(level_no == 1);
  if (start_panel) start_panel->set_active(false);
  if (tutorial_panel && get(keys::tut) != 3) tutorial_panel->set_active(true);
  set_enabled(false);
  if (engine::Object* cam = main_camera_object()) cam->send_message("play_click_sound");
}

void game_starter::Show_Banner() { engine::ads::show_banner(engine::ads::BannerPosition::bottom, true); }

// Clears both the ad service's banner and the scene's own banner objects.
void game_starter::Hide_Banner() {
  engine::ads::hide_banner();
  for (auto& b : banners)
    if (b) b->set_active(false);
}

void game_starter::show_ad_without_date_checker(const std::string& network) {
  interstitial_caps::request(ad_place::mission_start, network);
}

// Asks for the same mission_start placement as the method above; only the extra true differs.
void game_starter::show_ad_with_date_checker(const std::string& network) {
  interstitial_caps::request(ad_place::mission_start, network, true);
}

}  // namespace game
