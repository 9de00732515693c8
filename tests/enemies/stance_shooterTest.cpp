// The shots of the navigation-mesh soldier: one at every turn of its firing
// stance's clip, none outside the stance, none once the soldier is dead.
#include <gtest/gtest.h>

#include "FightProbes.h"
#include "SoldierWorld.h"
#include "enemies/enemy_damage.h"
#include "enemies/stance_shooter.h"
#include "engine/anim/Animator.h"

class StanceShooter : public SoldierWorld {
 protected:
  void SetUp() override {
    SoldierWorld::SetUp();
    fight_probes::ShotProbe::targets = &targets;
    engine::TemplateLibrary::instance().define(
        "probe_bullet", R"({"name": "bullet", "components": [{"type": "enemy_bullet_mover"}, {"type": "ShotProbe"}]})");
  }
  void TearDown() override {
    fight_probes::ShotProbe::targets = nullptr;
    SoldierWorld::TearDown();
  }
  std::vector<engine::Vec3> targets;
};

TEST_F(StanceShooter, FiresOnceAClipTurnWhileInItsFiringStanceOnly) {
  engine::Object* s = spawn("enemy_nav_soldier", {0, 0, 40});
  auto* gunner = s->get<game::stance_shooter>();
  ASSERT_NE(gunner, nullptr);
  gunner->bullet_prefab = engine::TemplateLibrary::instance().get("probe_bullet");
  auto* anim = s->get_in_children<engine::Animator>();
  frames(60);  // patrolling: no shots
  EXPECT_TRUE(targets.empty());
  anim->play("crouch_fire");  // a 0.5 s clip, held for three turns
  frames(59);
  EXPECT_EQ(targets.size(), 2u);  // at 0 and 0.5 s
  for (const auto& t : targets) EXPECT_LT(engine::distance(t, camera->position()), 3.f);
  s->get<game::enemy_damage>()->damage_is(1000);
  anim->play("crouch_fire");
  frames(60);
  EXPECT_EQ(targets.size(), 2u);
}
