/*
 * Runs a level's battle from update(), one step a frame: start_wave() waits until the field is
 * thin, spawn_soldier() then puts down one soldier a frame, and finish_wave() adds vehicles and
 * counts the wave. The flag can_gen_enemies and the countdown number_to_generate decide which step
 * runs. awake() settles the level number and the rockets, and start() must have read the start
 * points before a soldier or vehicle is placed. Once the waves are out, and Wave_manager has shown
 * its groups, GameManager::waves_completed is set.
 */
#include "mission/enemy_spawner.h"

#include <algorithm>

#include "core/DefaultWriters.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "mission/Wave_manager.h"
#include "mission/array_start_pos.h"
#include "mission/class_of_trans.h"

namespace game {

FARSHOT_REGISTER(enemy_spawner) {
  c.field<&Self::number_of_waves>("number_of_waves");
  c.field<&Self::max_number_of_waves>("max_number_of_waves");
  c.field<&Self::number_of_helis>("number_of_helis");
  c.field<&Self::number_of_humvees>("number_of_humvees");
  c.field<&Self::min_enemies>("min_enemies");
  c.field<&Self::enemy_soldier_prefab>("enemy_soldier_prefab");
  c.field<&Self::heli_prefab>("heli_prefab");
  c.field<&Self::humvee_prefab>("humvee_prefab");
  // invoke() further down asks for make_heli and make_humvee by these strings, so a renamed
  // handler needs the same change there.
  c.handler<&Self::make_heli>("make_heli");
  c.handler<&Self::make_humvee>("make_humvee");
  c.handler<&Self::invoke_heli>("invoke_heli");
  c.handler<&Self::invoke_humvees>("invoke_humvees");
}

namespace {
int size_of(const std::vector<int>& v) { return static_cast<int>(v.size()); }

// A random point index of a list, 0 for an empty one.
int random_index(int count) { return count > 0 ? engine::random().range(0, count - 1) : 0; }

// Null for a missing list, an index outside it or an empty slot; the vehicle makers then fall back
// to the world origin.
engine::Object* point(const class_of_trans* list, int i) {
  if (!list || i < 0 || i >= static_cast<int>(list->trasn.size())) return nullptr;
  return list->trasn[i].get();
}
}  // namespace

void enemy_spawner::awake() {
  level_no = GameManager::level_no == 0 ? 1 : GameManager::level_no;
  if (level_no < size_of(number_of_helis) && level_no < size_of(number_of_humvees)) {
    // One rocket for each vehicle of the level. The HUD gets this figure before the saved missiles
    // are added: 2 helicopters, 1 humvee and 4 saved missiles give total_level_rockets 3 and
    // max_rockets 7.
    max_rockets = number_of_helis[level_no] + number_of_humvees[level_no];
  } else {
    max_rockets = 3;
    engine::log::info("problem is with the level number and array in enemy_spawner");
  }
  defaults::wave_spawner();
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
  if (gui_script)
    gui_script->total_level_rockets = max_rockets;
  else
    engine::log::info("enemy spawner::: issue in finding ingamegui script");
  max_rockets = engine::saturating_add(max_rockets, get(keys::saved_missiles));
}

// A missing environment or point list leaves its count at 0, and the spawning code copes with
// that: soldiers are skipped and vehicles appear at the origin.
void enemy_spawner::start() {
  can_gen_enemies = false;
  waves_completed = false;
  current_wave = 0;
  engine::Object* env = engine::find_with_tag(tags::kEnv);
  start_positions_script = env ? env->get<array_start_pos>() : nullptr;
  if (!start_positions_script) engine::log::error("enemy_spawner: no level environment with start points");
  max_start_pos = start_positions_script ? static_cast<int>(start_positions_script->array_enemy_pos.size()) : 0;
  max_waves = level_entry(number_of_waves, level_no);

  engine::Object* humvees = engine::find_with_tag(tags::kHumveeSpawnPos);
  engine::Object* helis = engine::find_with_tag(tags::kHeliSpawnPos);
  start_pos_script = humvees ? humvees->get<class_of_trans>() : nullptr;
  heli_start_pos = helis ? helis->get<class_of_trans>() : nullptr;
  max_humvee_start_pos = start_pos_script ? static_cast<int>(start_pos_script->trasn.size()) : 0;
  max_heli_start_pos = heli_start_pos ? static_cast<int>(heli_start_pos->trasn.size()) : 0;
  // Vehicles begin at a random point and then take the points in turn: with 3 points and a start
  // of 2, the order is 2, 0, 1.
  humvee_rand_pos = random_index(max_humvee_start_pos);
  ran_heli_start_pos = random_index(max_heli_start_pos);

  if (level_no > 0 && level_no < size_of(max_number_of_waves)) {
    max_of_wave = max_number_of_waves[level_no];
  } else {
    max_of_wave = engine::random().range(10, 14);
    engine::log::info("maximum number of waves is not defined in aray");
  }
  number_to_generate = level_entry(number_of_waves, level_no);
}

void enemy_spawner::update() {
  // Tested first, so a level with no waves of its own never reaches start_wave() and only waits
  // here for the placed groups.
  if (current_wave >= max_waves) {
    // A level's placed groups are waves too: the mission's waves are out only
    // once the wave manager has shown every one of them.
    if (waves_completed || !Wave_manager::level_groups_out()) return;
    GameManager::waves_completed = true;
    waves_completed = true;
  } else if (!can_gen_enemies) {
    start_wave();
  } else if (number_to_generate >= 0 && wave_active) {
    // The countdown includes zero, so a draw of 2 makes three calls, at 2, 1 and 0, and the wave
    // ends on the frame after.
    spawn_soldier();
  } else {
    finish_wave();
  }
}

void enemy_spawner::start_wave() {
  if (++counter < 5) return;  // counter is never reset: from the fifth frame the test runs every frame
  auto& w = engine::world();
  // The two tags are compared separately, not added up: with min_enemies 2, two objects of each
  // tag still let the wave start.
  if (static_cast<int>(w.count_with_tag(tags::kEnemySoldier)) > min_enemies ||
      static_cast<int>(w.count_with_tag(tags::kEnemy)) > min_enemies)
    return;
  wave_active = true;
  // The draw is held between 2 and 10 whatever the level's table says: with max_of_wave 14, a draw
  // of 13 becomes 10 and a draw of 1 becomes 2.
  number_to_generate = std::clamp(engine::random().range(1, max_of_wave - 1), 2, 10);
  start_rand = 0;
  can_gen_enemies = true;
  announce("play_wave_sound");
}

// Soldiers take the points in order from index 0, which start_wave() sets, and wrap round when the
// wave is larger than the list.
void enemy_spawner::spawn_soldier() {
  engine::Object* at = nullptr;
  if (start_positions_script && start_rand < max_start_pos)
    at = start_positions_script->array_enemy_pos[start_rand].get();
  if (at && enemy_soldier_prefab) {
    engine::Object* soldier = engine::instantiate(enemy_soldier_prefab, at->position(), engine::identity_rotation());
    soldier->send_message("start_shooting", engine::Send::dont_require_receiver);
    soldier->send_message("my_spawn_id", start_rand);
  }
  // Counts down even when no soldier could be made, so a missing point or template can't hold the
  // wave open.
  --number_to_generate;
  if (++start_rand >= max_start_pos) start_rand = 0;
}

void enemy_spawner::finish_wave() {
  ++current_wave;
  can_gen_enemies = false;
  const int helis = level_entry(number_of_helis, level_no);
  const int humvees = level_entry(number_of_humvees, level_no);
  // Each finished wave brings at most one helicopter and one humvee. The counters are raised here
  // and not in the makers, so they advance even if a template is missing.
  if (heli_generated < helis) {
    make_heli();
    ++heli_generated;
  }
  if (humvee_generated < humvees) {
    make_humvee();
    ++humvee_generated;
  }
  if (current_wave < max_waves) return;
  if (Wave_manager::level_groups_out()) {
    GameManager::waves_completed = true;
    waves_completed = true;
  }
  // The last wave sends whatever is still owed at once: with 3 waves and 5 helicopters, one
  // follows each wave and the other two come in this loop.
  for (; humvee_generated < humvees; ++humvee_generated) make_humvee();
  for (; heli_generated < helis; ++heli_generated) make_heli();
}

void enemy_spawner::make_heli() {
  if (!heli_prefab) return;
  engine::Object* at = point(heli_start_pos.get(), ran_heli_start_pos);
  engine::Object* heli =
      engine::instantiate(heli_prefab, at ? at->position() : engine::vec::zero, engine::identity_rotation());
  heli->send_message("my_spawn_id", ran_heli_start_pos);
  // With an empty list the index returns to 0 every time, so it stays valid for the next call.
  if (++ran_heli_start_pos >= max_heli_start_pos) ran_heli_start_pos = 0;
}

void enemy_spawner::make_humvee() {
  if (!humvee_prefab) return;
  engine::Object* at = point(start_pos_script.get(), humvee_rand_pos);
  engine::Object* humvee =
      engine::instantiate(humvee_prefab, at ? at->position() : engine::vec::zero, engine::identity_rotation());
  humvee->send_message("set_spawn_id", humvee_rand_pos);
  if (++humvee_rand_pos >= max_humvee_start_pos) humvee_rand_pos = 0;
}

// Needs start() to have run, since the point count comes from there. Vehicles scheduled this way
// aren't added to humvee_generated, so finish_wave() would still send its own on a level that also
// has waves.
void enemy_spawner::invoke_humvees() {
  humvee_rand_pos = random_index(max_humvee_start_pos);
  const int humvees = level_entry(number_of_humvees, level_no);
  for (int i = 1; i <= humvees; ++i) invoke("make_humvee", 10.f * static_cast<float>(i));
}

void enemy_spawner::invoke_heli() {
  const int helis = level_entry(number_of_helis, level_no);
  // Delays count from this call: three helicopters come after 12, 24 and 36 seconds.
  for (int i = 1; i <= helis; ++i) invoke("make_heli", 12.f * static_cast<float>(i));
}

}  // namespace game
