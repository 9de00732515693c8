/*
 * Watches for a win, takes messages about a loss, and passes the result on. awake reads how many
 * vehicles the level requires, start clears the static counters, and update looks for a win once
 * the waves are complete. A win and a loss both set is_game_status and go through call_game_end,
 * which schedules the result message once. That message goes to this object, where InGameGUI
 * handles it.
 */
#include "mission/GameManager.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/scene/World.h"
#include "mission/enemy_spawner.h"

namespace game {

FARSHOT_REGISTER(GameManager) {
  c.field<&Self::counter>("counter");
  c.field<&Self::max_humvee>("max_humvee");
  c.field<&Self::max_heli>("max_heli");
  c.handler<&Self::player_dead>("player_dead");
  c.handler<&Self::game_lost_called>("game_lost_called");
  c.handler<&Self::send_msg_for_game_end>("send_msg_for_game_end");
}

void GameManager::awake() {
  engine::Object* o = engine::find_with_tag(tags::kEnemySpawner);
  // Without a spawner the limits keep the values the fields already hold.
  if (auto* spawner = o ? o->get<enemy_spawner>() : nullptr) {
    max_humvee = level_entry(spawner->number_of_humvees, level_no);
    max_heli = level_entry(spawner->number_of_helis, level_no);
  }
}

void GameManager::start() {
  // These counters are static, so kills from the previous mission would otherwise count towards
  // this one.
  humvee_destroyed = 0;
  heli_destroyed = 0;
  soldier_killed = 0;
  waves_completed = false;
  is_game_end = false;
}

void GameManager::update() {
  if (is_game_end || !waves_completed) return;
  if (++counter < 6) return;  // every sixth frame once the waves are out
  counter = 0;
  if (engine::world().count_with_tag(tags::kEnemySoldier) > 0) return;
  bool vehicles_gone = engine::world().count_with_tag(tags::kEnemy) == 0;
  // Reaching the targets is not enough while an object tagged as an enemy remains. On a level
  // without vehicles the targets are 0, and 0 >= 0 passes.
  if (humvee_destroyed >= max_humvee && heli_destroyed >= max_heli && waves_completed && vehicles_gone) {
    is_game_status = true;
    is_game_end = true;
    call_game_end();
  }
}

// A win is final: a bullet still in flight, or a failing path point, in the
// moments before the results must not turn it into a loss.
void GameManager::player_dead() {
  if (is_game_end) return;
  // A death after the mission is already lost does not change the recorded cause, so a failed
  // route stays a failed route.
  if (!game_end_called) player_killed = true;
  is_game_status = false;
  call_game_end();
}

void GameManager::game_lost_called() {
  if (is_game_end) return;
  is_game_status = false;
  call_game_end();
}

void GameManager::call_game_end() {
  // Later calls stop here, so the announcement and the delayed message are issued once.
  if (game_end_called) return;
  game_end_called = true;
  invoke("send_msg_for_game_end", 0.4f);
  announce(is_game_status ? "play_mission_accomplished" : "play_generic_mission_fail");
}

void GameManager::send_msg_for_game_end() { object().send_message("game_is_ended", is_game_status); }

}  // namespace game
