#include <gtest/gtest.h>

#include "PlayerProbes.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/FPSInputController.h"
#include "player/Gun.h"
#include "player/GunHanddle.h"
#include "player/MouseLook.h"
#include "player/radial_slider_zoom.h"

using engine::Vec2;
using game::Gun;
using game::MouseLook;

// The player with its look and input components over a weapon, and the
// radial slider on the left half of a canvas; touches go through the
// scripted input and the interface's pointer dispatch.
class TouchLook : public player_probes::Range {
 protected:
  void SetUp() override {
    Range::SetUp();
    player = engine::create_object("player");
    player->set_tag(game::tags::kPlayer);
    look = player->add<MouseLook>();
    look->noiseX = look->noiseY = 0;
    player->add<game::GunHanddle>()->FPScamera = camera->get<engine::Camera>();
    player->add<game::FPSInputController>();
    weapon = gun(false);
    weapon->object().set_tag(game::tags::kGun);
    weapon->object().set_parent(player);
    weapon->ZoomFOVLists = {30, 20, 10, 5};
    engine::TemplateLibrary::instance().define("hud", R"({"name": "hud", "components": [{"type": "Canvas"}],
      "children": [{"name": "radial", "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0],
         "size": [200, 800]},
        {"type": "Image", "color": [1, 1, 1, 0.2]}, {"type": "radial_slider_zoom", "_bar": "#bar", "button": "#knob"}],
        "children": [{"id": "bar", "name": "bar", "components": [{"type": "Image", "image_type": "filled"}]},
                     {"id": "knob", "name": "knob", "components": [{"type": "RectTransform", "size": [80, 10]}]}]}]})");
    hud = engine::instantiate(engine::TemplateLibrary::instance().get("hud"), {0, 0, 0}, engine::identity_rotation());
    frames(2);
  }
  float yaw_target() const { return look->rotationXtemp; }
  void drag(Vec2 from, Vec2 to, int finger = 0) {
    engine::input::script().drag(from, to, 10, {}, finger);
    frames(14);
  }

  engine::Object* player = nullptr;
  engine::Object* hud = nullptr;
  MouseLook* look = nullptr;
  Gun* weapon = nullptr;
};

TEST_F(TouchLook, OnlyATouchThatBeginsOnTheLeftHalfTurnsTheView) {
  drag({900, 400}, {700, 400});  // begins on the right, crosses to the left
  EXPECT_EQ(yaw_target(), 0);
  drag({400, 400}, {600, 400});
  EXPECT_GT(yaw_target(), 0);
}

// A left-handed player's fire and scope are on the left: the look is the right half's.
TEST_F(TouchLook, ForALeftHandedPlayerOnlyATouchThatBeginsOnTheRightHalfTurnsTheView) {
  MouseLook::look_on_right = true;
  drag({400, 400}, {700, 400});
  EXPECT_EQ(yaw_target(), 0);
  drag({900, 400}, {700, 400});
  EXPECT_LT(yaw_target(), 0);
  MouseLook::look_on_right = false;
}

TEST_F(TouchLook, TheRadialSlidersFingerNeverTurnsTheViewUntilItIsReleased) {
  drag({100, 600}, {300, 300});  // on the slider: drags the zoom amount
  EXPECT_EQ(yaw_target(), 0);
  EXPECT_GT(weapon->value_radial_slider, 0);
  EXPECT_EQ(look->slider_finger_id_not_move, -1) << "now_move on release";
  drag({400, 400}, {600, 400});
  EXPECT_GT(yaw_target(), 0);
}

TEST_F(TouchLook, AtFiveDegreesTheViewTurnsAnEighthAsFastAsAtForty) {
  weapon->object().set_active(false);  // the gun would ease the view back
  auto* cam = camera->get<engine::Camera>();
  cam->field_of_view = 40;
  drag({300, 400}, {500, 400});
  const float at_forty = yaw_target();
  look->rotationXtemp = 0;
  cam->field_of_view = 5;
  drag({300, 400}, {500, 400});
  EXPECT_NEAR(yaw_target() * 8, at_forty, 1e-4f);
  EXPECT_NEAR(at_forty, 200 * 40.f / 600, 1e-3f);
}

// The stored setting is the factor from the mission's start, whether or not
// the settings screen was opened since the game started.
TEST_F(TouchLook, ADragTurnsByTheStoredSensitivity) {
  weapon->object().set_active(false);
  camera->get<engine::Camera>()->field_of_view = 40;
  for (const float stored : {0.1f, 0.5f, 2.f}) {
    game::set(game::keys::sen_value, stored);
    MouseLook::sensitivity = 1;  // as the static starts, or as a settings slider left it
    look->object().set_local_rotation(engine::identity_rotation());
    look->start();
    drag({300, 400}, {500, 400});
    EXPECT_NEAR(yaw_target(), 200 * 40.f / 600 * stored, 1e-3f) << stored;
  }
}

TEST_F(TouchLook, TheRadialAmountSetsTheViewAndFallingUnderFivePercentEndsTheScope) {
  auto* slider = hud->find_child("radial")->get<game::radial_slider_zoom>();
  slider->value_change(50);  // before any touch the amount runs down from the strip's top
  EXPECT_NEAR(slider->_bar->fill_amount, 0.5f, 1e-6f);
  slider->value_change(100);  // outside 0..100: the bar keeps its place
  EXPECT_NEAR(slider->_bar->fill_amount, 0.5f, 1e-6f);

  auto* cam = camera->get<engine::Camera>();
  player->send_message("zoom_pressed");
  ASSERT_TRUE(Gun::Zooming);
  weapon->fov_radial_slider_value(3);  // never passed 5 %: nothing happens
  frames(1);
  EXPECT_TRUE(Gun::Zooming);
  weapon->fov_radial_slider_value(50);
  frames(1);
  EXPECT_NEAR(cam->field_of_view, 40 - 0.5f * weapon->zoom_threshold, 1e-4f);
  weapon->fov_radial_slider_value(4);
  frames(1);
  EXPECT_FALSE(Gun::Zooming);
}

// The knob sits under the finger, whatever amount the drag makes, and a
// step of the +/- buttons moves it on by the step's share.
TEST_F(TouchLook, TheZoomStripsKnobFollowsTheFinger) {
  auto* slider = hud->find_child("radial")->get<game::radial_slider_zoom>();
  auto* knob = hud->find_child("radial")->find_child("knob")->get<engine::RectTransform>();
  for (float to : {500.f, 300.f, 120.f}) {
    engine::input::script().drag({100, 600}, {100, to}, 6);
    frames(7);  // down and six moves: the finger is at `to` and still down
    EXPECT_NEAR(knob->screen_position().y, to, 1.f) << to;
    EXPECT_NEAR(slider->_value, (600 - to) * 100 / 600, 1e-3f);
    frames(3);
  }
  slider->zoom_step(-1);
  EXPECT_NEAR(knob->screen_position().y, 600 * (1 - slider->_value / 100), 1.f);
}
