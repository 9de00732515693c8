// The mission's tutorial panel and hint manager: on the real mission scene
// (the look drag, the gun's zoom and the fire button sending their step
// messages) and on a small scene for the handlers themselves.
#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "menus/tut_manager.h"
#include "menus/tutorial.h"
#include "mission/GameManager.h"
#include "testing/GameWorld.h"

using game::get;
using game::set;
namespace keys = game::keys;

namespace {

// find_object passes over inactive objects, so null stands for hidden as well as absent. The tests
// below rely on that to tell whether a panel or hint shows.
engine::Object* active(const char* name) { return engine::world().find_object(name); }

// A fatal assertion cannot be used in a function that returns a value, so a missing object records
// a failure and yields the origin. The test then goes on, with its tap landing at 0, 0.
engine::Vec2 centre_of(const char* name) {
  engine::Object* o = active(name);
  EXPECT_NE(o, nullptr) << name;
  if (!o) return engine::Vec2{0.f};
  auto rect = o->get<engine::RectTransform>()->screen_rect();
  return rect.min + rect.size * 0.5f;
}

// The three hints shown, in the order move, zoom, shoot.
std::string hints_shown() {
  // One digit per hint, so a single comparison also catches two hints showing at once. "010" means
  // that just the zoom hint is visible.
  std::string s;
  for (const char* n : {"move_tut_panel", "zoom_btn_panel", "shoot_tut_panel"}) s += active(n) ? '1' : '0';
  return s;
}

}  // namespace

// Plays the shipped mission scene through scripted touches, so the step messages come from the
// real look, gun and fire controls and not from the test.
class MissionTutorial : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // Points the asset root at the repository's own assets, so that "assult_scene" is the real
    // mission and not a small scene written by a test.
    engine::assets::set_root(testing_support::repo_assets());
    // The flag is static and outlives the scene. It is cleared here and again in TearDown, so no
    // test inherits it or passes it on.
    game::tutorial::is_tut_running = false;
  }
  void TearDown() override {
    game::tutorial::is_tut_running = false;
    GameWorld::TearDown();
  }
  // Opens level 1 as a fresh install does and presses the start button.
  void start_level_one(int tut) {
    set(keys::tut, tut);
    // The level number is static as well, so it can be chosen before the scene that reads it
    // exists.
    game::GameManager::level_no = 1;
    engine::scenes().load("assult_scene");
    frames(3);
    engine::input::script().tap(centre_of("start_button"));
    frames(30);
  }
  void look_zoom_and_fire() {
    engine::input::script().drag({200.f, 400.f}, {420.f, 360.f}, 10, {}, 1);
    frames(20);
    engine::input::script().tap(centre_of("zoom_btn"));
    // The step moves on from the gun's zoom animation and not from the tap itself, so the wait is
    // long enough for the animation to play before the fire button is held.
    frames(120);
    engine::input::script().hold(centre_of("fire_btn"), 5);
    frames(30);
  }
};

TEST_F(MissionTutorial, AFreshInstallStoresOneHundredAndNoStepHookFires) {
  // Whichever of these values was stored, the start of the mission replaces it with 100. From
  // there the look, the zoom and the shot find no step to advance, so the value and the hidden
  // hints stay as they are.
  for (const int before : {0, 1, 2}) {
    SCOPED_TRACE("tut was " + std::to_string(before));
    start_level_one(before);
    engine::Object* panel = active("tutorial_panel");
    ASSERT_NE(panel, nullptr) << "the mission start shows the tutorial panel while tut is not 3";
    EXPECT_EQ(get(keys::tut), 100);
    EXPECT_EQ(hints_shown(), "000");
    look_zoom_and_fire();
    EXPECT_EQ(get(keys::tut), 100) << "neither the look, the gun nor the fire button advanced a step";
    EXPECT_EQ(hints_shown(), "000");
    EXPECT_NE(active("tutorial_panel"), nullptr);
  }
}

TEST_F(MissionTutorial, ZoomTutSentByHandLetsTheGunAndTheFireButtonFinishTheSteps) {
  start_level_one(0);
  engine::Object* panel = engine::find_with_tag(game::tags::kTutorial);
  ASSERT_NE(panel, nullptr);
  // This message is what the mission start does not send. It stores step 2 and shows the zoom
  // hint, and from there the real controls carry the steps on: the zoom to 3, the shot to 5.
  panel->send_message("Zoom_tut");
  EXPECT_EQ(get(keys::tut), 2);
  EXPECT_EQ(hints_shown(), "010");

  engine::input::script().tap(centre_of("zoom_btn"));
  frames(120);
  EXPECT_EQ(get(keys::tut), 3) << "the gun's zoom animation moved the step on";
  EXPECT_EQ(hints_shown(), "001");

  // Raised by hand so that the false expected below proves that finishing the tutorial cleared it.
  // SetUp left it false, which would pass without any work.
  game::tutorial::is_tut_running = true;
  engine::input::script().hold(centre_of("fire_btn"), 5);
  frames(10);
  EXPECT_EQ(get(keys::tut), 5);
  EXPECT_FALSE(game::tutorial::is_tut_running);
  EXPECT_EQ(active("tutorial_panel"), nullptr) << "the tutorial object hides itself";
  EXPECT_EQ(active("shoot_tut_panel"), nullptr);
}

TEST_F(MissionTutorial, TheMissionStartWakesTheHintManagerWithTheMainCamera) {
  start_level_one(0);
  engine::Object* manager = engine::find_with_tag(game::tags::kTutManager);
  ASSERT_NE(manager, nullptr);
  auto* tm = manager->get<game::tut_manager>();
  ASSERT_NE(tm, nullptr);
  ASSERT_NE(engine::Camera::main(), nullptr);
  // The manager holds the object that carries the camera and not the camera component, hence the
  // comparison of object addresses.
  EXPECT_EQ(tm->main_camera_obj.get(), &engine::Camera::main()->object());
  EXPECT_EQ(log.count_text("tut_manager not found"), 0);
}

// A tutorial object with its three hints, a hint manager and a main camera.
class TutorialHandlers : public testing_support::GameWorld {
 protected:
  // The move hint starts active and the other two inactive, so the hints read "100" before any
  // handler runs. The one frame after the load lets the tutorial start, which stores 100.
  void SetUp() override {
    GameWorld::SetUp();
    game::tutorial::is_tut_running = false;
    write_asset("scenes/tut.json", R"({"objects": [
      {"name": "camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "soldier", "tag": "enemy_soldier"},
      {"name": "manager", "tag": "tut_manager", "components": [{"type": "tut_manager", "should_show_help": true}]},
      {"name": "tutorial", "tag": "tutorial", "components": [{"type": "tutorial",
        "move_tut_panel": "#move", "zoom_btn_panel": "#zoom", "shoot_tut_panel": "#shoot"}],
       "children": [{"id": "move", "name": "move_tut_panel"}, {"id": "zoom", "name": "zoom_btn_panel", "active": false},
                    {"id": "shoot", "name": "shoot_tut_panel", "active": false}]}]})");
    engine::scenes().load("tut");
    frames(1);
  }
  void TearDown() override {
    game::tutorial::is_tut_running = false;
    GameWorld::TearDown();
  }
  // The lookup by tag finds active objects, so this must not be called once complete_tut has
  // hidden the tutorial.
  static game::tutorial* tut() { return engine::find_with_tag(game::tags::kTutorial)->get<game::tutorial>(); }
};

TEST_F(TutorialHandlers, EachStepHandlerStoresItsStepAndSwapsTheHints) {
  struct Case {
    const char* handler;
    int tut_after;
    const char* hints_after;  // move, zoom, shoot
  };
  // The rows run in order on one scene, each from the state the last one left. move_tut changes
  // nothing, Zoom_tut swaps "100" for "010" and stores 2, and zoom_move_tut swaps that for "001"
  // and stores 3.
  const Case cases[] = {
      {"move_tut", 100, "100"},  // nothing
      {"Zoom_tut", 2, "010"},
      {"zoom_move_tut", 3, "001"},
  };
  EXPECT_EQ(get(keys::tut), 100) << "starting stores 100";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    tut()->object().send_message(c.handler);
    EXPECT_EQ(get(keys::tut), c.tut_after);
    EXPECT_EQ(hints_shown(), c.hints_after);
  }
  game::tutorial::is_tut_running = true;
  // The reference is taken before the message because the object hides itself on completion and
  // could not be found by its tag afterwards.
  engine::Object& o = tut()->object();
  o.send_message("complete_tut");
  EXPECT_EQ(get(keys::tut), 5);
  EXPECT_EQ(hints_shown(), "000");
  EXPECT_FALSE(game::tutorial::is_tut_running);
  EXPECT_FALSE(o.active_self());
}

TEST_F(TutorialHandlers, TheHintManagerTakesTheMainCameraAndStopHelpHidesIt) {
  auto* tm = engine::find_with_tag(game::tags::kTutManager)->get<game::tut_manager>();
  for (const int level : {1, 3, 4, 0}) {
    SCOPED_TRACE("level " + std::to_string(level));
    game::GameManager::level_no = level;
    // Cleared before each level, so a camera left from the level before cannot satisfy the check.
    tm->main_camera_obj = nullptr;
    tm->object().send_message("custom_start");
    EXPECT_EQ(tm->main_camera_obj.get(), engine::world().find_object("camera"));
  }
  // The manager is hidden and not destroyed: its component is still read through tm, while the
  // lookup by tag no longer finds it.
  tm->object().send_message("stop_help");
  EXPECT_FALSE(tm->should_show_help);
  EXPECT_EQ(engine::find_with_tag(game::tags::kTutManager), nullptr);
}
