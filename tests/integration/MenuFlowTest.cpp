// The way a player goes through the menus, pressing the real buttons of the
// real scenes: boot, consent, main menu, level selection, the mission, and
// back home from the mission's pause panel.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "testing/GameWorld.h"

using game::GameManager;

class MenuFlow : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  static engine::Object* named(const std::string& name) { return engine::world().find_object(name); }
  // Taps the middle of the active element at that path ("panel/button") and lets the press happen.
  void press(const std::string& path) {
    engine::Object* o = nullptr;
    for (auto& candidate : engine::world().objects())
      if (candidate->active_in_hierarchy() && ends_with_path(*candidate, path)) o = candidate.get();
    ASSERT_NE(o, nullptr) << path;
    auto rect = o->get<engine::RectTransform>()->screen_rect();
    engine::input::script().tap(rect.min + rect.size * 0.5f);
    frames(3);
  }
  // Frames until the named scene is open and has started; false if it does not open within
  // `limit` frames. Scenes are read on a worker thread, so a frame may also wait for it.
  bool frames_until_scene(const std::string& scene, int limit) {
    for (int i = 0; i < limit && engine::scenes().active_scene() != scene; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (engine::scenes().active_scene() != scene) return false;
    frames(2);
    return true;
  }

 private:
  static bool ends_with_path(const engine::Object& o, const std::string& path) {
    std::string full = o.name();
    for (const engine::Object* p = o.parent(); p; p = p->parent()) full = p->name() + "/" + full;
    return full.size() >= path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
           (full.size() == path.size() || full[full.size() - path.size() - 1] == '/');
  }
};

TEST_F(MenuFlow, BootToTheMenuIntoLevelTwoAndHomeAgain) {
  game::set(game::keys::levels_unlocked, 2);
  engine::scenes().load(engine::scenes().build_list().front());
  frames(2);
  ASSERT_EQ(engine::scenes().active_scene(), "boot");
  press("dialog/card/accept");
  ASSERT_TRUE(frames_until_scene("main_menu", 7 * 60)) << "the bar fills in six seconds";
  EXPECT_EQ(game::get(game::keys::total_coins), 10);

  press("main_menu_panel/play");
  ASSERT_NE(named("level_selection_panel"), nullptr);
  EXPECT_NE(named("level_2"), nullptr);
  EXPECT_EQ(named("level_3"), nullptr) << "locked";
  EXPECT_NE(named("locked_3"), nullptr);
  frames(25);  // the list scrolls to the newest level
  press("slot_2/level_2");
  EXPECT_EQ(GameManager::level_no, 2);
  // A fresh install has equipped nothing: the sniper rifle's card offers equip, then play.
  EXPECT_EQ(named("weapon_1_play"), nullptr);
  press("weapon_1/owned/equip");
  EXPECT_EQ(game::get(game::keys::weapon_sel_1), 1);
  press("weapon_1/owned/play");
  ASSERT_TRUE(frames_until_scene("assult_scene", 120));
  engine::Object* env = engine::find_with_tag(game::tags::kEnv);
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->name(), "env_harbour") << "level 2's battlefield";
  EXPECT_EQ(GameManager::level_no, 2);

  press("start_panel/card/start_button");
  press("ingame_penel/pause_button");
  press("pause_panel/card/home");
  ASSERT_TRUE(frames_until_scene("main_menu", 120));
  EXPECT_NE(named("main_menu_panel"), nullptr);
}
