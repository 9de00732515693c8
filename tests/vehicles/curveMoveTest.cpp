// An interface panel's slide-in: away by quickSlideDistance and back along
// its curve, showing its next objects at 40 %, again at every showing, and
// also while game time stands still.
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "testing/GameWorld.h"
#include "vehicles/curveMove.h"

namespace {

class SlideIn : public testing_support::GameWorld {
 protected:
  game::curveMove* panel() {
    engine::Object* o = engine::create_object("panel");
    o->set_local_position({100, 50, 0});
    next = engine::create_object("stars");
    next->set_active(false);
    auto* slide = o->add<game::curveMove>();
    slide->speed = 2;  // half a second
    slide->next_obj.emplace_back(next);
    return slide;
  }
  engine::Object* next = nullptr;
};

TEST_F(SlideIn, SlidesBackToItsPlaceAndShowsWhatFollowsAtFortyPercent) {
  game::curveMove* slide = panel();
  frames(1);
  EXPECT_LT(slide->object().local_position().x, 100);  // jumped 200 to the left, sliding back
  bool shown_early = false;
  while (slide->incrementStep < 1) {
    shown_early = shown_early || (next->active_self() && slide->incrementStep < slide->kShowAt);
    frames(1);
  }
  frames(1);
  EXPECT_FALSE(shown_early);
  EXPECT_TRUE(next->active_self());
  EXPECT_TRUE(engine::same_point(slide->object().local_position(), {100, 50, 0}));

  // Shown again: the slide and the late objects start over.
  slide->object().set_active(false);
  slide->object().set_active(true);
  EXPECT_FALSE(next->active_self());
  EXPECT_TRUE(engine::same_point(slide->object().local_position(), {-100, 50, 0}));
}

TEST_F(SlideIn, FinishesWhileTheGameIsFrozen) {
  engine::time().set_time_scale(0);
  game::curveMove* slide = panel();
  frames(45);  // a fixed 0.025 a frame
  EXPECT_GE(slide->incrementStep, 1);
  EXPECT_TRUE(next->active_self());
  EXPECT_TRUE(engine::same_point(slide->object().local_position(), {100, 50, 0}));
}

}  // namespace
