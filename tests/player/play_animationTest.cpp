#include <gtest/gtest.h>

#include "core/Tags.h"
#include "engine/scene/World.h"
#include "player/WeaponController.h"
#include "player/play_animation.h"
#include "testing/GameWorld.h"

class MountSwing : public testing_support::GameWorld {
 protected:
  // Degrees from a yaw to the object's local yaw (angles read back wrap to 0..360).
  static float yaw_from(const engine::Object* o, float yaw) {
    return engine::delta_angle(yaw, o->local_euler_angles().y);
  }
};

// Without a clip the mount turns at 100 degrees a second and holds touch
// firing until it is within 5 degrees of its place.
TEST_F(MountSwing, TurnsIntoPlaceAndThenLetsTouchesFire) {
  engine::Object* root = engine::create_object("mount");
  root->set_tag(game::tags::kWeaponController);
  auto* controller = root->add<game::WeaponController>();
  engine::Object* model = engine::create_object("model", root);
  model->set_active(false);
  auto* swing = model->add<game::play_animation>();
  swing->start_angle = {0, -90, 0};
  model->set_active(true);
  EXPECT_TRUE(controller->play_anim);
  EXPECT_NEAR(yaw_from(model, -90), 0, 1e-3);
  frames(30);  // half a second: 50 degrees on
  EXPECT_TRUE(controller->play_anim);
  EXPECT_NEAR(yaw_from(model, -40), 0, 1);
  frames(30);
  EXPECT_FALSE(controller->play_anim);
  EXPECT_FALSE(swing->play_anim);
  EXPECT_NEAR(yaw_from(model, 0), 0, 1e-3);

  model->set_active(false);  // each time it appears it swings again
  model->set_active(true);
  EXPECT_TRUE(controller->play_anim);
}
