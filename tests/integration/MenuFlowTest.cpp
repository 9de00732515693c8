// The way a player goes through the menus, pressing the real buttons of the
// real scenes: boot, consent, main menu, level selection, the mission, and
// back home from the mission's pause panel; and a first kill.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "app/TargetPicker.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "player/MouseLook.h"
#include "testing/GameWorld.h"

using game::GameManager;

class MenuFlow : public testing_support::GameWorld {
 protected:
  // Fixed steps, as the game's own scripted runs: a frame waits for a scene the
  // worker reads, so a slow machine (a sanitized build on two busy cores took
  // over 120 frames of 1 ms) opens it after as many frames as a fast one.
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    engine::application::set_fixed_step(true);
  }
  void TearDown() override {
    engine::application::set_fixed_step(false);
    GameWorld::TearDown();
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
  // `limit` frames. Scenes are read on a worker thread, which each frame waits for.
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
  // A fresh install holds the sniper rifle: its card offers play straight away.
  EXPECT_EQ(named("weapon_1_equip"), nullptr);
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

// A new player from the first start to a first kill, with nothing but taps
// and drags: the consent, the menu, level 1, the rifle a fresh install holds,
// then a drag that brings a soldier under the crosshair (as many pixels as
// the turn needs at the look's degrees per pixel, corrected once or twice as
// a person would) and FIRE.
TEST_F(MenuFlow, AFreshPlayerAimsWithADragAndKillsASoldier) {
  engine::scenes().load(engine::scenes().build_list().front());
  frames(2);
  press("dialog/card/accept");
  ASSERT_TRUE(frames_until_scene("main_menu", 7 * 60));
  press("main_menu_panel/play");
  frames(25);
  press("slot_1/level_1");
  press("weapon_1/owned/play");
  ASSERT_TRUE(frames_until_scene("assult_scene", 120));
  press("start_panel/card/start_button");
  frames(30);

  app::TargetPicker picker;
  engine::Camera& camera = *engine::Camera::main();
  engine::Object* soldier = nullptr;
  for (int attempt = 0; attempt < 4 && game::GameManager::soldier_killed == 0; ++attempt) {
    auto target = picker.pick(camera, soldier);
    ASSERT_TRUE(target) << "a soldier in sight of the post";
    soldier = target->object;
    if (!app::TargetPicker::under_crosshair(camera, *soldier)) {
      // The chest: the widest part of a soldier walking across the field.
      const engine::Vec3 chest = soldier->position() + engine::Vec3{0, 1.2f, 0};
      const engine::Vec3 f = camera.object().forward(), to = chest - camera.object().position();
      const float yaw = std::atan2(to.x, to.z) - std::atan2(f.x, f.z);
      const float pitch = std::asin(to.y / glm::length(to)) - std::asin(f.y);
      const float per_pixel = camera.field_of_view / 600 * game::MouseLook::sensitivity / 57.2957795f;
      const engine::Vec2 pixels{yaw / per_pixel, pitch / per_pixel};
      engine::input::script().drag({420, 420}, engine::Vec2{420, 420} + pixels, 8);
      frames(8 + 2 + 6);
    }
    if (!app::TargetPicker::under_crosshair(camera, *soldier)) continue;
    press("hud_combat/fire_btn");
    frames(60);
  }
  EXPECT_GE(game::GameManager::soldier_killed, 1);
  ASSERT_NE(soldier, nullptr);
  EXPECT_TRUE(soldier->compare_tag(game::tags::kDeadSoldier));
}
