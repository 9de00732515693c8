#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "mission/enemy_spawner.h"
#include "player/Gun.h"
#include "player/golden_effect_controller.h"
#include "testing/GameWorld.h"

using game::GameManager;

// Every level of the mission scene, opened as the menu opens it: the level's
// battlefield appears, the game waits behind the start panel, and a press on
// the start button lets the first wave in.
class MissionLevels : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  static int soldiers() {
    return static_cast<int>(engine::world().find_all_with_tag(engine::Tag("enemy_soldier")).size());
  }
  static engine::Object* named(const char* name) { return engine::world().find_object(name); }
};

// What the player holds once a level has begun.
enum class Gun { raised, running, put_away };

struct LevelPlan {
  const char* battlefield;
  // The wave spawner's first wave comes at once: the field holds no more than
  // two soldiers (elsewhere it waits for the field to thin out, or the level's
  // own groups are its waves).
  bool first_wave_at_start;
  Gun gun;
};

// The shipped levels, as tools/levels.py lists them.
const LevelPlan kLevels[] = {
    {"env_desert", true, Gun::raised},    {"env_harbour", true, Gun::raised}, {"env_village", false, Gun::running},
    {"env_compound", false, Gun::raised}, {"env_valley", false, Gun::raised}, {"env_pass", true, Gun::raised},
    {"env_depot", false, Gun::raised},    {"env_bay", false, Gun::raised},    {"env_hilltop", false, Gun::put_away},
    {"env_desert", true, Gun::raised},
};

TEST_F(MissionLevels, EachLevelOpensFrozenAndBeginsOnTheStartButton) {
  for (int level = 1; level <= 10; ++level) {
    const LevelPlan& plan = kLevels[level - 1];
    SCOPED_TRACE("level " + std::to_string(level));
    GameManager::level_no = level;
    engine::scenes().load("assult_scene");
    frames(3);

    engine::Object* env = engine::find_with_tag("env");
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->name(), plan.battlefield);
    EXPECT_EQ(engine::time().time_scale(), 0.f);
    ASSERT_NE(named("start_panel"), nullptr);
    const int placed = soldiers();
    EXPECT_GE(placed, 2);  // the battlefield's own soldiers, before any wave

    engine::Object* button = named("start_button");
    ASSERT_NE(button, nullptr);
    auto rect = button->get<engine::RectTransform>()->screen_rect();
    engine::input::script().tap(rect.min + rect.size * 0.5f);
    frames(30);

    EXPECT_EQ(engine::time().time_scale(), 1.f);
    EXPECT_EQ(named("start_panel"), nullptr);  // hidden
    auto* spawner = engine::find_with_tag("enemy_spawner")->get<game::enemy_spawner>();
    EXPECT_EQ(spawner->wave_active, plan.first_wave_at_start);
    if (plan.first_wave_at_start) {
      EXPECT_GE(soldiers(), placed + 3);  // a wave holds 3 to 11 soldiers
    }
    EXPECT_EQ(GameManager::level_no, level);
    // At a post or on a ride the weapon is raised; on an advance it is carried
    // while the player runs; at a mount the rifles are put away.
    engine::Object* gun = engine::find_with_tag("gun");
    if (plan.gun == Gun::put_away) {
      EXPECT_EQ(gun, nullptr);
      continue;
    }
    ASSERT_NE(gun, nullptr);
    auto* animator = gun->get_in_children<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->get_bool("running"), plan.gun == Gun::running);
  }
}

// Restart or home pressed while a golden bullet flew, after head shots and
// the alarm: the next mission opens with none of them.
TEST_F(MissionLevels, AMissionOpensWithNoGoldenBulletHeadShotsOrAlarmLeftFromTheLast) {
  game::golden_effect_controller::is_golden_bullet = true;
  game::Gun::head_shot_count = 4;
  game::Gun::flag_alarmed = true;
  GameManager::level_no = 1;
  engine::scenes().load("assult_scene");
  frames(3);
  EXPECT_FALSE(game::golden_effect_controller::is_golden_bullet);
  EXPECT_EQ(game::Gun::head_shot_count, 0);
  EXPECT_FALSE(game::Gun::flag_alarmed);
}
