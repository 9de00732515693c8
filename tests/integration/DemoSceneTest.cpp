// The demo scene as other modules use it: the objects game code finds by
// tag, the soldier's bones the animation poses, and the interface panel
// wired through data (its button resets the slider).
#include <gtest/gtest.h>

#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "testing/TestWorld.h"

namespace {

// Loads the demo scene afresh for each test and checks it through the lookups game code uses:
// tags, object names, child paths and components. Two tests only read what the loaded scene holds,
// while the last sends a scripted tap through the input system and watches a slider change. The
// asset root has to be set before the load, and the frames run after it let the scene settle
// before anything is looked up.
class DemoSceneTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    engine::scenes().load("demo");
    frames(2);
  }
};

TEST_F(DemoSceneTest, HasThePlayerItsCameraAndTheSpawner) {
  engine::Object* player = engine::find_with_tag(game::tags::kPlayer);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->name(), "Player");
  ASSERT_NE(engine::find_with_tag(game::tags::kEnemySpawner), nullptr);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Compared by pointer, so the camera must be a direct child of the player, not a deeper
  // descendant.
  EXPECT_EQ(camera->object().parent(), player) << "the main camera sits at the player's eye";
}

TEST_F(DemoSceneTest, TheSoldierHasEveryBoneWithItsModel) {
  engine::Object* soldier = engine::world().find_object("Soldier");
  ASSERT_NE(soldier, nullptr);
  // Eleven bones share seven models, because left and right limbs use the same one.
  const char* bones[][2] = {
      {"hips", "soldier_hips"},
      {"hips/spine", "soldier_spine"},
      {"hips/spine/head", "soldier_head"},
      {"hips/spine/upper_arm_l", "soldier_upper_arm"},
      {"hips/spine/upper_arm_r", "soldier_upper_arm"},
      {"hips/spine/upper_arm_l/forearm_l", "soldier_forearm"},
      {"hips/spine/upper_arm_r/forearm_r", "soldier_forearm"},
      {"hips/thigh_l", "soldier_thigh"},
      {"hips/thigh_r", "soldier_thigh"},
      {"hips/thigh_l/shin_l", "soldier_shin"},
      {"hips/thigh_r/shin_r", "soldier_shin"},
  };
  for (auto& [path, model] : bones) {
    // The path is walked from the soldier through its children, so a bone hung under the wrong
    // parent counts as missing.
    engine::Object* bone = soldier->find_child(path);
    ASSERT_NE(bone, nullptr) << path;
    auto* renderer = bone->get<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << path;
    EXPECT_EQ(renderer->mesh.name(), std::string("model:") + model) << path;
  }
  // Standing: the boot soles reach the ground.
  float knee = soldier->find_child("hips/thigh_l/shin_l")->position().y;
  // The sole is taken as 0.45 below the shin's origin, so a knee height from 0.42 to 0.48 passes.
  EXPECT_NEAR(knee - 0.45f, 0.f, 0.03f);
}

TEST_F(DemoSceneTest, TheResetButtonSetsTheSliderThroughItsBinding) {
  auto* slider = engine::world().find_object("zoom_slider")->get<engine::Slider>();
  ASSERT_NE(slider, nullptr);
  // Starting at 8 proves that the 4 read at the end came from the tap at (117, 61).
  EXPECT_FLOAT_EQ(slider->value, 8.f);
  auto* ring = engine::world().find_object("reload_ring")->get<engine::Image>();
  EXPECT_EQ(ring->image_type, engine::ImageType::filled);
  EXPECT_EQ(ring->fill_method, engine::FillMethod::radial360);
  // The button's centre in the 1280 x 800 layout (panel at 24, 24; button at 18, 16 in it, 150 x 42).
  engine::input::script().tap({24 + 18 + 75, 24 + 16 + 21});
  frames(4);
  EXPECT_FLOAT_EQ(slider->value, 4.f);
  // An error logged along the way fails the test even if the slider ends at the right value.
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

}  // namespace
