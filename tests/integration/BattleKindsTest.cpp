// Every kind of battle the levels hold, played by the bot headless at 1/60 s
// with a fixed seed and only its own weapons (no air strikes): it has to ride,
// advance, man the mount and fight towers and soldiers behind cover. Each
// kind's level must also run the components that make it that kind: the
// test samples which components are awake on active objects during play.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/MissionRunner.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "mission/Wave_manager.h"
#include "player/Player_move_assult.h"
#include "player/missile_lock_marker.h"
#include "testing/GameWorld.h"

namespace {

using app::MissionRunner;

constexpr std::uint64_t kSeed = 1234;
constexpr int kSampleEvery = 20;  // frames

struct Kind {
  const char* name;
  int level;
  std::vector<const char*> ran;  // classes seen awake on an active object during the level
};

const Kind kKinds[] = {
    {"helicopter ride",
     7,
     {"heli_movement", "bird_movement_1", "speed_giver", "Wave_manager", "wave_caller", "go_into_heli", "ride_vehicle",
      "heli_mov", "Spawner", "enemy_movement_wave", "enemy_attacking_1", "enemy_attacking_active_sol",
      "heli_controller_1", "Parachute", "enemy_movement_tower", "DamageManager", "enemy_properties"}},
    {"boat ride",
     10,
     {"bird_movement_Boat", "speed_giver", "Wave_manager", "wave_caller", "go_into_heli", "ride_vehicle",
      "enemy_attacking_wave", "enemy_attacking_active_sol", "enemy_movement_tower_island", "enemy_attacking_tower",
      "enemy_properties"}},
    {"assault chain",
     3,
     {"Player_move_assult", "speed_giver", "Wave_manager", "wave_caller", "heli_static_movement", "enemy_movement2",
      "enemy_attacking_1", "enemy_attacking_active_sol"}},
    {"tower compound",
     5,
     {"enemy_movement_tower", "enemy_attacking_tower", "enemy_controller", "heli_controller", "heli_destroy_trigger",
      "on_barrel_explode", "enemy_damage_manager", "enemy_spawner"}},
    {"navigation-mesh compound",
     8,
     {"enemy_movement1", "stance_shooter", "position_distributor", "dest_positions", "target_properties",
      "moving_car_script", "car_driver", "humvee_controller"}},
    {"mounted launcher post",
     11,
     {"mounted_post", "WeaponController", "WeaponLauncher", "play_animation", "missile_lock_marker", "MoverMissile",
      "MoverBullet", "Damage", "send_message_to_fire", "vehicle_caller", "enemy_controller", "heli_controller_1",
      "heli_destroy_trigger", "humvee_controller", "enemy_weapon_controller", "enemy_bullet_mover", "DamageManager"}},
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name << " (level " << kind.level << ")"; }

class BattleKinds : public testing_support::GameWorld, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    engine::random().seed(kSeed);
    game::set(game::keys::levels_unlocked, 1);
    game::set(game::keys::medic_pack_count, 5);
    game::set(game::keys::air_strike_count, 0);
  }

  // Every class awake on an active object now, bases included.
  static void note_awake(std::set<std::string>& seen) {
    for (const auto& o : engine::world().objects()) {
      if (!o->active_in_hierarchy()) continue;
      for (const auto& c : o->components())
        if (c->enabled())
          for (const engine::ClassInfo* k = &c->class_info(); k; k = k->base()) seen.insert(k->name());
    }
  }
};

TEST_P(BattleKinds, TheBotWinsItAndItsLevelRunsWhatMakesItThatKind) {
  const Kind& kind = GetParam();
  std::set<std::string> seen;
  bool locked_on = false;
  long frame = 0;
  app::MissionLimits limits;
  limits.game_seconds = 240;
  limits.run_frame = [&] {
    engine::world().frame(limits.step);
    if (++frame % kSampleEvery) return;
    note_awake(seen);
    for (auto* marker : engine::world().find_all_components<game::missile_lock_marker>())
      locked_on = locked_on || marker->shown();
  };
  app::AutoPlayer bot;
  app::MissionResult r = MissionRunner::play(kind.level, bot, limits);
  std::printf("%s (level %d, seed %llu): %s\n", kind.name, kind.level, static_cast<unsigned long long>(kSeed),
              MissionRunner::summary(r).c_str());
  EXPECT_TRUE(r.won) << MissionRunner::summary(r);

  for (const char* cls : kind.ran) EXPECT_TRUE(seen.count(cls)) << cls << " never ran";
  // What the kind is about came to pass, not only its parts.
  if (engine::Object* env = engine::find_with_tag(game::tags::kEnv)) {
    if (auto* waves = env->get<game::Wave_manager>()) {
      EXPECT_TRUE(waves->all_groups_shown());
    }
  }
  if (kind.level == 3) {
    auto* advance = engine::find_with_tag(game::tags::kPlayer)->get<game::Player_move_assult>();
    EXPECT_EQ(advance->current_point, static_cast<int>(advance->move_points.size()) - 1) << "the advance's last point";
  }
  if (kind.level == 11) {
    EXPECT_TRUE(locked_on) << "the missile launcher never locked on";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BattleKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
