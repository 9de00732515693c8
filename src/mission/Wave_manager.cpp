/*
 * Places the level's towers once, then releases its soldier groups in list order. show_enemy() and
 * enable_next_wave() share wave_count, which is both the number of groups passed and the index of
 * the next one. When none remain, enable_next_wave() marks the mission's waves complete, provided
 * the wave spawner has finished too.
 */
#include "mission/Wave_manager.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/enemy_spawner.h"

namespace game {

FARSHOT_REGISTER(Wave_manager) {
  c.field<&Self::wave>("wave");
  c.field<&Self::tower>("tower");
  c.field<&Self::tower_pos>("tower_pos");
  c.field<&Self::level_fail_gizmo>("level_fail_gizmo");
  c.field<&Self::player>("player");
  c.field<&Self::wave_count>("wave_count");
  c.field<&Self::gizmo_counter>("gizmo_counter");
  c.field<&Self::have_wave>("have_wave");
  c.handler<&Self::show_enemy>("show_enemy");
  c.handler<&Self::enable_next_wave>("enable_next_wave");
}

void Wave_manager::start() {
  const int places = static_cast<int>(tower_pos.size());
  // A random first place, then in order with wrap-around: with 3 places and a start at 2, towers
  // go to 2, 0, 1, and a fourth shares place 2. With no places, the check in the loop skips every
  // tower.
  int i = places > 0 ? engine::random().range(0, places - 1) : 0;
  for (const engine::Template& t : tower) {
    if (!t || i >= places || !tower_pos[i]) continue;
    engine::Object* at = tower_pos[i].get();
    engine::instantiate(t, at->position(), at->rotation());
    if (++i >= places) i = 0;
  }
  player = engine::find_with_tag(tags::kPlayer);
}

void Wave_manager::show_enemy() {
  if (wave_count >= static_cast<int>(wave.size())) return;
  if (engine::Object* group = wave[wave_count].get()) group->set_active(true);
  have_wave = true;
  ++wave_count;
}

// Stays true in a level without an environment object or wave manager, so such a level counts as
// having no groups to wait for.
bool Wave_manager::level_groups_out() {
  engine::Object* env = engine::find_with_tag(tags::kEnv);
  const auto* manager = env ? env->get<Wave_manager>() : nullptr;
  return !manager || manager->all_groups_shown();
}

namespace {
bool spawner_waves_out() {
  engine::Object* o = engine::find_with_tag(tags::kEnemySpawner);
  const auto* spawner = o ? o->get<enemy_spawner>() : nullptr;
  return !spawner || spawner->own_waves_out();
}
}  // namespace

void Wave_manager::enable_next_wave() {
  // Completion is set by a call after the last release, not by the release itself: with 3 groups,
  // the fourth call gets here. If the spawner still has waves, the flag is left alone and a later
  // call tests again.
  if (all_groups_shown()) {
    if (spawner_waves_out()) GameManager::waves_completed = true;
    return;
  }
  engine::Object* group = wave[wave_count].get();
  if (!group || !have_wave) return;
  group->set_active(true);
  if (player) player->send_message("move_to_next_point");
  // While this is false, another call to this method returns without releasing a group.
  have_wave = false;
  ++wave_count;
  announce("play_wave_sound");
  ++gizmo_counter;
  if (engine::Object* p = engine::find_with_tag(tags::kPlayer)) p->send_message("increase_speed");
  have_wave = true;
}

}  // namespace game
