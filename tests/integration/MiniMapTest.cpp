// The mission's mini map: its picture fills its frame on every shape of
// screen, and it goes with the HUD (behind the pause and results panels)
// and while the scope is up.
#include <gtest/gtest.h>

#include <utility>

#include "app/HudView.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "player/Gun.h"
#include "testing/GameWorld.h"

namespace {

// Opens level 1 of the mission scene, taps its start button and compares the mini map's camera
// with the HUD around it. One test matches the camera's pixel rectangle to the frame on several
// screen sizes; the other switches the HUD's state and watches the camera go on and off. Screen
// size, level number and the scope flag are global, so they outlive a scene load.
class MiniMap : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  // Puts the size back even when an assertion ended the test early, so later tests get the usual
  // 1280 x 800 layout.
  void TearDown() override {
    engine::screen::set_size(1280, 800);
    GameWorld::TearDown();
  }
  void open_level() {
    game::GameManager::level_no = 1;
    engine::scenes().load("assult_scene");
    frames(2);
    engine::input::script().tap(*app::HudView::centre_of("start_button"));
    frames(5);
  }
  static engine::Camera* map() { return engine::world().find_object("mini_map")->get<engine::Camera>(); }
};

TEST_F(MiniMap, ThePictureFillsItsFrameOnEveryShapeOfScreen) {
  for (auto [w, h] : {std::pair{1280, 800}, std::pair{2160, 1000}, std::pair{1024, 768}}) {
    SCOPED_TRACE(::testing::Message() << w << " x " << h);
    // Set before the level opens, so the scene starts at this size; the width to height ratios run
    // from about 1.33 to 2.16.
    engine::screen::set_size(w, h);
    open_level();
    const auto frame = app::HudView::rect_of("mini_map_frame");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(map()->is_active_and_enabled());
    const engine::PixelRect seen = map()->pixel_rect();
    EXPECT_NEAR(seen.x, frame->min.x, 1);
    EXPECT_NEAR(seen.y, frame->min.y, 1);
    EXPECT_NEAR(seen.width, frame->size.x, 1);
    EXPECT_NEAR(seen.height, frame->size.y, 1);
  }
}

TEST_F(MiniMap, GoesWithTheHudAndWhileTheScopeIsUp) {
  open_level();
  auto* hud = engine::world().find_component<game::InGameGUI>();
  ASSERT_TRUE(map()->is_active_and_enabled());
  // Each hiding cause is undone and the map seen again before the next, so one cause can't pass
  // for another.
  hud->paused_btn_pressed();
  frames(2);
  EXPECT_FALSE(map()->is_active_and_enabled()) << "behind the pause panel";
  hud->resume_pressed();
  frames(2);
  EXPECT_TRUE(map()->is_active_and_enabled());
  // The flag is static and set directly, without a tap on the scope button, so it must be cleared
  // again below.
  game::Gun::Zooming = true;
  frames(2);
  EXPECT_FALSE(map()->is_active_and_enabled()) << "through the scope";
  game::Gun::Zooming = false;
  frames(2);
  EXPECT_TRUE(map()->is_active_and_enabled());
  engine::find_with_tag(game::tags::kPlayer)->send_message("make_damage", 500.f);
  frames(150);
  // Confirms the player really lost before the map's absence is put down to the results panel.
  ASSERT_TRUE(app::HudView::lost_panel_shown());
  EXPECT_FALSE(map()->is_active_and_enabled()) << "behind the results";
}

}  // namespace
