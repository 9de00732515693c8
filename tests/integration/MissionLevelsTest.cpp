#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/anim/Animator.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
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
    return static_cast<int>(engine::world().find_all_with_tag(game::tags::kEnemySoldier).size());
  }
  static engine::Object* named(const char* name) { return engine::world().find_object(name); }
};

// What the player holds once a level has begun.
enum class Gun { raised, running, put_away };

struct LevelPlan {
  int level;
  const char* battlefield;
  Gun gun;
};

// The first level of each battlefield in tools/levels.py, and the first and
// last levels of the second mission.
const LevelPlan kLevels[] = {
    {1, "env_desert", Gun::raised},     {2, "env_harbour", Gun::raised},   {3, "env_village", Gun::running},
    {4, "env_pass", Gun::raised},       {5, "env_compound", Gun::raised},  {7, "env_valley", Gun::raised},
    {8, "env_depot", Gun::raised},      {10, "env_bay", Gun::raised},      {11, "env_hilltop", Gun::put_away},
    {14, "env_snowbase", Gun::raised},  {16, "env_refinery", Gun::raised}, {20, "env_airfield", Gun::put_away},
    {22, "env_jungle", Gun::raised},    {23, "env_city", Gun::running},    {41, "env_pass", Gun::raised},
    {80, "env_hilltop", Gun::put_away},
};

TEST_F(MissionLevels, EachLevelOpensFrozenAndBeginsOnTheStartButton) {
  for (const LevelPlan& plan : kLevels) {
    const int level = plan.level;
    SCOPED_TRACE("level " + std::to_string(level));
    GameManager::level_no = level;
    engine::scenes().load("assult_scene");
    frames(3);

    engine::Object* env = engine::find_with_tag(game::tags::kEnv);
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
    // The spawner's first wave waits until the field thins out: the battlefield's
    // own soldiers wander, quiet until the first shot, while a newcomer finds them.
    auto* spawner = engine::find_with_tag(game::tags::kEnemySpawner)->get<game::enemy_spawner>();
    EXPECT_FALSE(spawner->wave_active);
    EXPECT_EQ(soldiers(), placed);
    EXPECT_EQ(GameManager::level_no, level);
    // At a post or on a ride the weapon is raised; on an advance it is carried
    // while the player runs; at a mount the rifles are put away.
    engine::Object* gun = engine::find_with_tag(game::tags::kGun);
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

// A level that sends vehicles gives the player's launcher a rocket for each,
// spent before the bought ones and not kept after the mission.
TEST_F(MissionLevels, ALevelsVehiclesBringTheirRocketsSpentBeforeTheBoughtOnes) {
  struct Case {
    int level, vehicles, bought;
  } cases[] = {{1, 0, 0}, {6, 1, 0}, {6, 1, 2}, {11, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.bought) + " bought");
    game::set(game::keys::rocket_count, c.bought);
    GameManager::level_no = c.level;
    engine::scenes().load("assult_scene");
    frames(3);
    auto* gui = engine::world().find_component<game::InGameGUI>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->rockets_for_launcher(), c.vehicles + c.bought);
    for (int shot = 1; shot <= c.vehicles + c.bought; ++shot) {
      gui->rocket_used();
      EXPECT_EQ(gui->rockets_for_launcher(), c.vehicles + c.bought - shot);
      EXPECT_EQ(game::get(game::keys::rocket_count), std::min(c.bought, c.vehicles + c.bought - shot));
    }
  }
}
