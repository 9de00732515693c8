// Aiming on the real mission scene, through the real input path: a drag of
// N pixels, by a finger or by the locked mouse, fast or slow, turns the view
// by N x field of view / 600 x sensitivity degrees once the finger stops,
// leaves nothing over for the next drag, and never rolls the view.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "player/FPSController.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "testing/GameWorld.h"

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;
constexpr int kSettleFrames = 15;  // a quarter of a second after the finger stops

struct View {
  float yaw = 0, pitch = 0;  // degrees; pitch up is positive
};

class Aim : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    game::GameManager::level_no = 1;
    engine::scenes().load("assult_scene");
    frames(2);
    engine::Object* start = engine::world().find_object("start_button");
    ASSERT_NE(start, nullptr);
    const engine::Rect r = start->get<engine::RectTransform>()->screen_rect();
    engine::input::script().tap(r.min + r.size * 0.5f);
    frames(20);
    ASSERT_EQ(engine::time().time_scale(), 1.f);
  }

  static engine::Camera& camera() { return *engine::Camera::main(); }
  static View view() {
    const engine::Vec3 f = camera().object().forward();
    return {std::atan2(f.x, f.z) * kDegreesPerRadian, std::asin(std::clamp(f.y, -1.f, 1.f)) * kDegreesPerRadian};
  }
  // The view's roll: how far its right-hand direction leaves the horizontal, in degrees.
  static float roll() { return std::asin(std::clamp(camera().object().right().y, -1.f, 1.f)) * kDegreesPerRadian; }

  // Frames, checking the horizon at every one.
  void frames_level(int n) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      max_roll_ = std::max(max_roll_, std::abs(roll()));
    }
  }

  // The law: degrees one pixel turns the view by.
  static float degrees_per_pixel() { return camera().field_of_view / 600 * game::MouseLook::sensitivity; }

  static void expect_turn(float measured, float expected, const char* what) {
    EXPECT_NEAR(measured, expected, std::max(std::abs(expected) * 0.02f, 0.02f)) << what;
  }

  float max_roll_ = 0;
};

struct Drag {
  engine::Vec2 pixels;
  int frames;  // 1 is a flick
};

const Drag kDrags[] = {{{40, 0}, 1},   {{150, 0}, 5},    {{-380, 0}, 30}, {{0, 120}, 1},  {{0, -160}, 8},
                       {{-90, 60}, 3}, {{220, -40}, 12}, {{12, 3}, 2},    {{-300, 0}, 2}, {{170, 17}, 20}};

// Finger: from the middle of the left half, in the area free of controls.
TEST_F(Aim, TouchDragsOfEverySpeedAndLengthEndAtTheLawsTurnWithoutRoll) {
  for (float sensitivity : {1.f, 1.6f}) {
    game::MouseLook::sensitivity = sensitivity;
    for (const Drag& d : kDrags) {
      const View before = view();
      const float k = degrees_per_pixel();
      const engine::Vec2 from{420, 420};
      engine::input::script().drag(from, from + d.pixels, d.frames);
      frames_level(d.frames + 2 + kSettleFrames);
      const View after = view();
      SCOPED_TRACE(::testing::Message() << "drag " << d.pixels.x << ", " << d.pixels.y << " over " << d.frames
                                        << " frames at sensitivity " << sensitivity);
      expect_turn(after.yaw - before.yaw, d.pixels.x * k, "yaw");
      expect_turn(after.pitch - before.pitch, d.pixels.y * k, "pitch");
    }
  }
  game::MouseLook::sensitivity = 1;
  EXPECT_LT(max_roll_, 0.01f);
}

// Mouse: moving the mouse locks the pointer while the mission is played;
// relative motion then turns the view by the same law, with no button held.
TEST_F(Aim, LockedMouseMovesOfEverySpeedAndLengthEndAtTheLawsTurnWithoutRoll) {
  engine::input::script().move_mouse_by({0, 0});
  frames_level(2);
  ASSERT_TRUE(engine::input::cursor_locked());
  for (const Drag& d : kDrags) {
    const View before = view();
    const float k = degrees_per_pixel();
    engine::input::script().move_mouse_by(d.pixels, d.frames);
    frames_level(d.frames + kSettleFrames);
    const View after = view();
    SCOPED_TRACE(::testing::Message() << "move " << d.pixels.x << ", " << d.pixels.y << " over " << d.frames
                                      << " frames");
    expect_turn(after.yaw - before.yaw, d.pixels.x * k, "yaw");
    expect_turn(after.pitch - before.pitch, d.pixels.y * k, "pitch");
  }
  EXPECT_LT(max_roll_, 0.01f);
}

// Drags one straight after the other: each ends where its own pixels say,
// and the sum is the sum of their turns.
TEST_F(Aim, BackToBackDragsAddUpWithNothingSpilledOver) {
  const View start = view();
  const float k = degrees_per_pixel();
  float expected = 0;
  for (float dx : {120.f, -40.f, 200.f, -260.f, 35.f}) {
    engine::input::script().drag({420, 420}, {420 + dx, 420}, 3);
    frames_level(5);  // the next finger comes down in the frame after this one lifts
    expected += dx * k;
  }
  frames_level(kSettleFrames);
  expect_turn(view().yaw - start.yaw, expected, "yaw");
  EXPECT_LT(max_roll_, 0.01f);
}

// Through the scope the breathing sway wanders around the aim point: held
// still for half a minute the view stays near where the look points, at 60
// and at 144 frames a second alike, and locked mouse moves still land by the
// law, the same across as up and down.
TEST_F(Aim, ThroughTheScopeTheSwayStaysNearTheAimAndMovesLandByTheLaw) {
  engine::input::script().move_mouse_by({0, 0});
  frames(2);
  ASSERT_TRUE(engine::input::cursor_locked());
  engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
  ASSERT_NE(player, nullptr);
  const game::MouseLook& look = *player->get<game::MouseLook>();
  const View view0 = view();
  const float yaw0 = look.rotationX, pitch0 = look.rotationY;
  // How far the view is off the aim, in degrees.
  auto off = [&] {
    const View v = view();
    return std::hypot(v.yaw - view0.yaw - (look.rotationX - yaw0), v.pitch - view0.pitch - (look.rotationY - pitch0));
  };
  engine::input::script().mouse_down(1);
  engine::input::script().mouse_up(1, engine::ScriptTime::after_frames(1));
  frames(90);  // the scope is up and its view has narrowed
  ASSERT_TRUE(game::Gun::Zooming);
  for (float rate : {60.f, 144.f}) {
    float worst = 0;
    for (int i = 0; i < int(30 * rate); ++i) {
      frames(1, 1 / rate);
      worst = std::max(worst, off());
    }
    EXPECT_LT(worst, 1.2f) << "degrees off the aim at " << rate << " frames a second";
  }
  const Drag moves[] = {{{40, 0}, 1}, {{0, 40}, 1}, {{0, -40}, 1}, {{-140, 0}, 3}, {{140, 0}, 1}};
  for (const Drag& d : moves) {
    const View before = view();
    const engine::Vec2 k = 1.f / game::MouseLook::pixels_for_turn({1, 1});  // degrees a pixel, scope up
    engine::input::script().move_mouse_by(d.pixels, d.frames);
    frames_level(d.frames + kSettleFrames);
    const View after = view();
    SCOPED_TRACE(::testing::Message() << "move " << d.pixels.x << ", " << d.pixels.y);
    // The sway goes on during the move: a few tenths of a degree either way.
    EXPECT_NEAR(after.yaw - before.yaw, d.pixels.x * k.x, 0.3f);
    EXPECT_NEAR(after.pitch - before.pitch, d.pixels.y * k.y, 0.3f);
  }
  EXPECT_LT(max_roll_, 0.01f);
}

}  // namespace

namespace {

// A point far along the line of sight, and where it is on the screen now.
struct Mark {
  engine::Vec3 world;
  float from_centre() const {
    const engine::Vec3 s = engine::Camera::main()->world_to_screen_point(world);
    return glm::length(engine::Vec2(s.x - engine::screen::width() * 0.5f, s.y - engine::screen::height() * 0.5f));
  }
};

}  // namespace

// Through the scope the turn follows the field of view so that a drag moves
// what is in view the same distance on the screen at every zoom step, and as
// far as without the scope; the scope's own sensitivity scales it.
TEST_F(Aim, ThroughTheScopeADragMovesATargetTheSameScreenDistanceAtEveryZoomStep) {
  engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
  auto* sway = player->get_in_children<game::FPSController>();
  ASSERT_NE(sway, nullptr);
  sway->noiseX = sway->noiseY = 0;  // the scope's breathing would move the mark too
  auto* gun = engine::find_with_tag(game::tags::kGun)->get<game::Gun>();
  const engine::Vec2 drag{60, 40};
  auto* look = player->get<game::MouseLook>();
  // Each drag starts from a level view: a turn about the vertical moves the
  // screen less the further the view looks up or down, at every zoom alike.
  auto moved = [&](float amount) {
    if (amount >= 0) gun->fov_radial_slider_value(amount);
    look->rotationY = look->rotationYtemp = 0;
    frames_level(kSettleFrames);
    const Mark mark{camera().object().position() + camera().object().forward() * 300.f};
    engine::input::script().drag({420, 420}, engine::Vec2(420, 420) + drag, 4);
    frames_level(4 + 2 + kSettleFrames);
    return mark.from_centre();
  };
  const float unscoped = moved(-1);
  ASSERT_GT(unscoped, 50.f);
  player->send_message("zoom_pressed");
  ASSERT_TRUE(game::Gun::Zooming);
  for (float amount : {0.f, 30.f, 60.f, 90.f}) {  // the strip's amount in per cent: 40 to 17.5 degrees
    const float distance = moved(amount);
    SCOPED_TRACE(::testing::Message() << "zoom " << amount << " %, field of view " << camera().field_of_view);
    EXPECT_NEAR(camera().field_of_view, 40 - amount * 0.01f * gun->zoom_threshold, 0.01f);
    EXPECT_NEAR(distance / unscoped, 1.f, 0.01f);
  }
  game::MouseLook::scope_sensitivity = 1.5f;
  EXPECT_NEAR(moved(60) / unscoped, 1.5f, 0.015f);
  EXPECT_LT(max_roll_, 0.01f);
}

// Invert turns vertical moves round; each axis has its own share of the sensitivity.
TEST_F(Aim, InvertAndEachAxissShareTurnTheViewAsTheSettingsSay) {
  struct Case {
    bool invert;
    float x, y;
  };
  for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 1}, Case{false, 0.5f, 1.8f}, Case{true, 2, 0.25f}}) {
    game::MouseLook::invert_y = c.invert;
    game::MouseLook::sensitivity_x = c.x;
    game::MouseLook::sensitivity_y = c.y;
    const View before = view();
    const float k = degrees_per_pixel();
    engine::input::script().drag({420, 420}, {540, 500}, 4);
    frames_level(4 + 2 + kSettleFrames);
    SCOPED_TRACE(::testing::Message() << "invert " << c.invert << ", x " << c.x << ", y " << c.y);
    expect_turn(view().yaw - before.yaw, 120 * k * c.x, "yaw");
    expect_turn(view().pitch - before.pitch, 80 * k * c.y * (c.invert ? -1 : 1), "pitch");
  }
}
