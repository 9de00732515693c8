// The player's reduced camera shake: the bolt's kick and the stun nod the
// view a fifth as far.
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "engine/scene/World.h"
#include "player/FPSController.h"
#include "testing/GameWorld.h"

class CameraShake : public testing_support::GameWorld {};

TEST_F(CameraShake, ReducedShakeKicksTheViewAFifthAsFar) {
  auto* view = engine::create_object("view")->add<game::FPSController>();
  for (int reduced : {0, 1}) {
    game::set(game::keys::reduced_shake, reduced);
    view->CameraForceRotation({-10, 0, 0});
    view->Stun(0.5f);
    const float share = reduced ? 0.2f : 1.f;
    EXPECT_FLOAT_EQ(view->localCameraRotationOffset.x, -10 * share) << "reduced " << reduced;
    EXPECT_FLOAT_EQ(view->stunY, 0.5f * share) << "reduced " << reduced;
  }
}
