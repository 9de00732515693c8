/*
 * Drives a weapon mount through scripted keys, mouse and touches, and counts the shots that appear
 * in the scene. The fixture builds a fire button, a controller and one launcher, so its tests
 * start with weapon 1 selected and ready to fire. Input is scripted first and plays out as
 * frames() advances, so checks come after enough frames for it to act. The last test replaces this
 * mount with the shipped one.
 */
#include <gtest/gtest.h>

#include "LauncherRange.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenTexture.h"
#include "mission/InGameGUI.h"
#include "mission/enemy_spawner.h"
#include "player/WeaponController.h"
#include "player/WeaponLauncher.h"

using game::WeaponController;
using game::WeaponLauncher;

// A mount with a fire button in the bottom-left 200 x 200 pixels and a
// launcher as weapon 1.
class Mount : public launcher_range::Range {
 protected:
  void SetUp() override {
    Range::SetUp();
    // The controller finds the button by this name, so it is created first.
    engine::Object* btn = engine::create_object("fire_btn");
    btn->add<engine::ScreenTexture>()->pixel_inset = {0, 0, 200, 200};
    engine::Object* root = engine::create_object("mount");
    root->set_tag(game::tags::kWeaponController);
    controller = root->add<WeaponController>();
    weapon = launcher();
    // Slot 0 is left empty, so the mount has nothing to fire once it switches to weapon 0.
    controller->WeaponLists = {nullptr, &weapon->object()};
    frames(10);  // past the first FireRate
  }
  WeaponController* controller = nullptr;
  WeaponLauncher* weapon = nullptr;
};

TEST_F(Mount, HeldFireKeyFiresAtMostFiveTimesASecondAtFireRatePointOne) {
  EXPECT_EQ(controller->fire_btn->pixel_inset.z, 200) << "the button is found by its name";
  EXPECT_TRUE(gui->should_show_crosshair);
  // One shot per 0.1 s would make about ten in the second the key is held; the checks accept only
  // four or five.
  engine::input::script().press_key("f", 60);
  frames(62);
  EXPECT_GE(count_named("shot"), 4);
  EXPECT_LE(count_named("shot"), 5);
}

TEST_F(Mount, TheMouseFiresOnlyWhileThePointerIsLocked) {
  engine::input::script().move_mouse({600, 400});  // away from the fire button
  engine::input::script().mouse_down(0);
  engine::input::script().mouse_up(0, engine::ScriptTime::after_frames(30));
  frames(32);
  EXPECT_EQ(count_named("shot"), 0) << "a free pointer clicks the screen's buttons";
  engine::input::set_cursor_locked(true);
  engine::input::script().mouse_down(0);
  engine::input::script().mouse_up(0, engine::ScriptTime::after_frames(30));
  frames(32);
  // The lock belongs to the input system, not to the mount, so it is set back once the shots are
  // over.
  engine::input::set_cursor_locked(false);
  EXPECT_GE(count_named("shot"), 2);
}

TEST_F(Mount, EveryFingerOnTheFireButtonShootsOnceAFrame) {
  struct Case {
    const char* what;
    float fire_rate;
    engine::Vec2 second_finger;
    bool swinging;
    int shots;
  };
  // With no rate both fingers shoot in the same frame, giving 2; at 0.1 the first shot makes the
  // second finger wait, giving 1. A finger at x = 400 is outside the 200 pixel button, and a
  // swinging mount ignores both.
  const Case cases[] = {
      {"both on the button, no rate", 0, {150, 150}, false, 2},
      {"both on the button, rate 0.1", 0.1f, {150, 150}, false, 1},
      {"one beside the button", 0, {400, 150}, false, 1},
      {"mount still swinging", 0, {150, 150}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    weapon->FireRate = c.fire_rate;
    // Clears the wait left by the previous case's shot.
    weapon->nextFireTime = -1;
    controller->play_anim = c.swinging;
    // Shots from earlier cases may still be in the scene, so only the difference counts.
    const int before = count_named("shot");
    engine::input::script().touch_down(0, {50, 50});
    engine::input::script().touch_down(1, c.second_finger);
    frames(1);
    EXPECT_EQ(count_named("shot") - before, c.shots);
    engine::input::script().touch_up(0);
    engine::input::script().touch_up(1);
    frames(2);
  }
}

TEST_F(Mount, NothingFiresWhileTheMissionIsNotRunning) {
  for (int mode : {-1, 1, 2}) {
    gui->Mode = mode;
    engine::input::script().press_key("f", 10);
    frames(12);
  }
  // Back to the running mode, so that can_fire alone holds the shots back.
  gui->Mode = 0;
  gui->can_fire = false;
  engine::input::script().press_key("f", 10);
  frames(12);
  EXPECT_EQ(count_named("shot"), 0);
}

TEST_F(Mount, TheNextWeaponKeySwitchesBetweenTheTwoWeaponsAndTheCrosshair) {
  engine::Object* model0 = engine::create_object("model0");
  engine::Object* model1 = engine::create_object("model1");
  controller->weapon_models = {model0, model1};
  engine::input::script().press_key("q");
  frames(2);
  EXPECT_EQ(controller->CurrentWeapon, 0);
  EXPECT_FALSE(gui->should_show_crosshair);
  EXPECT_TRUE(model0->active_self());
  EXPECT_FALSE(model1->active_self());
  engine::input::script().press_key("f", 5);
  frames(6);
  EXPECT_EQ(count_named("shot"), 0) << "weapon 0 has no launcher here";
  engine::input::script().press_key("q");
  frames(2);
  EXPECT_EQ(controller->CurrentWeapon, 1);
  EXPECT_TRUE(gui->should_show_crosshair);
  EXPECT_TRUE(model1->active_self());
}

// On a touch screen the switch picture does what key G does: once per touch.
TEST_F(Mount, ATouchOnTheSwitchPictureSwitchesOncePerTouch) {
  engine::Object* change = engine::create_object("change");
  change->add<engine::ScreenTexture>()->pixel_inset = {300, 0, 100, 100};
  controller->change_weapon = change->get<engine::ScreenTexture>();
  // One touch held for 20 frames must switch once; a switch in every frame would keep flipping
  // between the two weapons.
  engine::input::script().hold({350, 50}, 20, {}, 9);
  frames(22);
  EXPECT_EQ(controller->CurrentWeapon, 0);
  EXPECT_FALSE(gui->should_show_crosshair);
  engine::input::script().tap({350, 50}, {}, 9);
  frames(3);
  EXPECT_EQ(controller->CurrentWeapon, 1);
  EXPECT_TRUE(gui->should_show_crosshair);
}

TEST_F(Mount, CrosshairTurnsRedOnlyOverAnEnemy) {
  struct Case {
    engine::Tag tag;
    bool red;
  };
  for (Case c :
       {Case{game::tags::kEnemy, true}, Case{game::tags::kEnemySoldier, true}, Case{game::tags::kBlocker, false}}) {
    SCOPED_TRACE(c.tag.name());
    engine::Object* t = probe(c.tag, {0, 0, 30});
    frames(2);
    EXPECT_EQ(gui->red_cross_hair, c.red);
    // With the target gone the red must go too, which also gives the next case a plain crosshair
    // to start from.
    engine::destroy(t);
    frames(2);
    EXPECT_FALSE(gui->red_cross_hair);
  }
}

// The shipped mount: swings into place, then weapon 0 fires the mission's
// missiles until the allowance is spent.
TEST_F(Mount, ShippedMountFiresTheMissionMissiles) {
  engine::destroy(&controller->object());
  // The frame lets the fixture's mount go before the shipped one appears, so only one controller
  // answers the keys.
  frames(1);
  engine::assets::set_root(testing_support::repo_assets());
  // Set before the mount exists, because the remaining count is expected to be 2 after its first
  // frame.
  game::enemy_spawner::max_rockets = 2;
  engine::Object* mount = engine::instantiate(engine::TemplateLibrary::instance().get("weapon_mount"), {0, 0, 0},
                                              engine::identity_rotation());
  auto* c = mount->get<WeaponController>();
  frames(1);
  EXPECT_TRUE(c->play_anim);
  EXPECT_EQ(gui->rocket_remaining, 2);
  frames(70);
  EXPECT_FALSE(c->play_anim) << "the start animation has ended";
  engine::input::script().press_key("q");
  frames(2);
  ASSERT_EQ(c->CurrentWeapon, 0);
  // Two seconds of held fire is longer than two missiles need; the count must stop at 0 with
  // exactly two launched.
  engine::input::script().press_key("f", 120);
  frames(122);
  EXPECT_EQ(gui->rocket_remaining, 0);
  EXPECT_EQ(count_named("homing_missile"), 2);
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}
