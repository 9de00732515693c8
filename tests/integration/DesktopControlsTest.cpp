// The mouse and keyboard on the real mission scene: the pointer locks while
// the mission is played with a mouse, the buttons and keys of the control
// table press the HUD's own controls, and Escape pauses and backs out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "core/game_data.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Assets.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "player/radial_slider_zoom.h"
#include "testing/GameWorld.h"

namespace {

using game::Gun;

class DesktopControls : public testing_support::GameWorld {
 protected:
  void open(int weapon = 0) {
    engine::assets::set_root(testing_support::repo_assets());
    game::game_data::Instance()->set_ist_weapon_no(weapon);
    game::GameManager::level_no = 1;
    engine::scenes().load("assult_scene");
    frames(2);
    // START is clicked with the mouse, which is a finger while the pointer is free.
    engine::input::script().click(centre("start_button"));
    frames(20);
    ASSERT_EQ(engine::time().time_scale(), 1.f);
  }
  static engine::Vec2 centre(const char* name) {
    const engine::Rect r = engine::world().find_object(name)->get<engine::RectTransform>()->screen_rect();
    return r.min + r.size * 0.5f;
  }
  static bool shown(const char* name) {
    engine::Object* o = engine::world().find_object(name);
    return o && o->active_in_hierarchy();
  }
  static Gun* gun() { return engine::find_with_tag(game::tags::kGun)->get<Gun>(); }
  void key(const char* name) {
    engine::input::script().press_key(name);
    frames(4);
  }
  void mouse_button(int button, int held_frames = 1) {
    engine::input::script().mouse_down(button);
    engine::input::script().mouse_up(button, engine::ScriptTime::after_frames(held_frames));
    frames(held_frames + 3);
  }
};

TEST_F(DesktopControls, ThePointerLocksInPlayAndEscapePausesAndResumes) {
  open();
  EXPECT_TRUE(engine::input::cursor_locked()) << "the mouse clicked START: it plays with the mouse";
  key("escape");
  EXPECT_TRUE(shown("pause_panel"));
  EXPECT_EQ(engine::time().time_scale(), 0.f);
  EXPECT_FALSE(engine::input::cursor_locked()) << "free for the pause panel's buttons";
  key("escape");  // backs out of the pause panel: RESUME
  EXPECT_FALSE(shown("pause_panel"));
  EXPECT_EQ(engine::time().time_scale(), 1.f);
  EXPECT_TRUE(engine::input::cursor_locked());
  // A touch on the screen hands the game back to touch: the pointer is freed.
  engine::input::script().tap({420, 420}, {}, 5);
  frames(4);
  EXPECT_FALSE(engine::input::cursor_locked());
}

TEST_F(DesktopControls, ButtonsWheelAndKeysPressTheHudsControls) {
  game::set(game::keys::medic_pack_count, 2);
  open();
  ASSERT_TRUE(engine::input::cursor_locked());
  const int loaded = gun()->AmmoIn;
  mouse_button(0);  // a click fires one shot
  EXPECT_EQ(gun()->AmmoIn, loaded - 1);

  frames(120);      // the rifle's cool-down and bolt
  mouse_button(1);  // the right button raises the scope
  EXPECT_TRUE(Gun::Zooming);
  auto* strip = engine::world().find_object("radial_zoom")->get<game::radial_slider_zoom>();
  engine::input::script().wheel(1);
  frames(3);
  EXPECT_FLOAT_EQ(strip->_value, game::radial_slider_zoom::kStep);
  EXPECT_FLOAT_EQ(gun()->value_radial_slider, game::radial_slider_zoom::kStep);
  mouse_button(1);
  EXPECT_FALSE(Gun::Zooming);

  engine::find_with_tag(game::tags::kPlayer)->send_message("make_damage", 30.f);
  key("e");  // MED KIT
  EXPECT_EQ(game::get(game::keys::medic_pack_count), 1);
  key("q");  // WEAPON: a fresh install owns the rifle and the launcher
  frames(30);
  EXPECT_TRUE(gun()->is_rocket_launcher);
}

// Shots counted by the gun's time of its last shot, frame by frame.
TEST_F(DesktopControls, AnAutomaticWeaponKeepsFiringWhileTheButtonIsHeldAndTheRifleDoesNot) {
  struct Case {
    int weapon;
    int fewest, most;
  };
  for (const Case& c : {Case{2, 5, 1000}, Case{1, 1, 1}}) {
    SetUp();
    game::set(game::keys::weapons_unlocked(c.weapon), 1);
    open(c.weapon);
    ASSERT_TRUE(engine::input::cursor_locked());
    engine::input::script().mouse_down(0);
    engine::input::script().mouse_up(0, engine::ScriptTime::after_frames(90));  // a second and a half
    int shots = 0;
    double last = gun()->timefire;
    for (int i = 0; i < 95; ++i) {
      frames(1);
      if (gun()->timefire != last) ++shots;
      last = gun()->timefire;
    }
    EXPECT_GE(shots, c.fewest) << "weapon " << c.weapon;
    EXPECT_LE(shots, c.most) << "weapon " << c.weapon;
    TearDown();
  }
}

// The window loses the focus in play: the mission pauses through its own
// pause button and nothing is heard; back, the sound returns and the pause
// waits for the player's RESUME.
TEST_F(DesktopControls, LosingTheFocusPausesAndSilencesAndComingBackWaitsForThePlayer) {
  open();
  engine::input::script().focus(false);
  frames(3);
  EXPECT_TRUE(shown("pause_panel"));
  EXPECT_EQ(engine::time().time_scale(), 0.f);
  EXPECT_EQ(engine::AudioListener::heard_volume(), 0.f);
  EXPECT_FALSE(engine::input::cursor_locked()) << "the pointer is the desktop's again";
  engine::input::script().focus(true);
  frames(60);
  EXPECT_TRUE(shown("pause_panel"));
  EXPECT_EQ(engine::time().time_scale(), 0.f);
  EXPECT_EQ(engine::AudioListener::heard_volume(), 1.f);
  key("escape");  // RESUME
  EXPECT_EQ(engine::time().time_scale(), 1.f);
}

// SDL's virtual joystick as the player's pad: A on the start panel first
// shows the highlight on START, then presses it; the right stick turns the
// view by the look's law per second; the triggers fire and raise the scope,
// a shoulder zooms; START pauses and B resumes.
TEST_F(DesktopControls, AVirtualPadStartsTheMissionAimsAndFires) {
  engine::assets::set_root(testing_support::repo_assets());
  game::GameManager::level_no = 1;
  engine::scenes().load("assult_scene");
  ASSERT_TRUE(engine::gamepads::start());
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  frames(2);
  auto button = [&](SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(pad, b, 1);
    frames(2);
    SDL_JoystickSetVirtualButton(pad, b, 0);
    frames(3);
  };
  // SDL maps a virtual pad's trigger from the axis's whole range.
  auto trigger = [&](SDL_GameControllerAxis t, bool pressed) {
    SDL_JoystickSetVirtualAxis(pad, t, pressed ? 32767 : -32768);
    frames(3);
  };

  button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(engine::time().time_scale(), 0.f) << "the first press only shows where the highlight is";
  button(SDL_CONTROLLER_BUTTON_A);
  frames(20);
  ASSERT_EQ(engine::time().time_scale(), 1.f) << "START";

  engine::Camera& cam = *engine::Camera::main();
  const engine::Vec3 f0 = cam.object().forward();
  const float per_pixel = game::MouseLook::degrees_per_pixel();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  frames(15);  // a quarter of a second at full tilt
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0);
  frames(20);
  const engine::Vec3 f1 = cam.object().forward();
  const float turned = (std::atan2(f1.x, f1.z) - std::atan2(f0.x, f0.z)) * 57.2957795f;
  EXPECT_NEAR(turned, 1000.f * 0.25f * per_pixel, 0.5f);

  const int loaded = gun()->AmmoIn;
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true);
  EXPECT_EQ(gun()->AmmoIn, loaded - 1) << "the right trigger fires";
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, false);
  frames(120);  // the rifle's cool-down and bolt
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, true);
  EXPECT_TRUE(Gun::Zooming) << "the left trigger raises the scope";
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, false);
  button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_FLOAT_EQ(engine::world().find_object("radial_zoom")->get<game::radial_slider_zoom>()->_value,
                  game::radial_slider_zoom::kStep);

  button(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(shown("pause_panel"));
  button(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(shown("pause_panel"));
  EXPECT_EQ(engine::time().time_scale(), 1.f);

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  engine::gamepads::stop();
  SDL_Quit();
}

}  // namespace
