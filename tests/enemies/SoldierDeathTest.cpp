// Health, deaths and their mission counts, the same for both soldier designs.
#include <gtest/gtest.h>

#include "SoldierWorld.h"
#include "core/Tags.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_damage.h"
#include "engine/ui/Text.h"
#include "mission/GameManager.h"

using game::GameManager;

// Each test runs once per template name given at the foot of the file. The tests go through
// messages, tags and the shared health bar, so one body fits both designs.
class SoldierDeath : public SoldierWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  // The simple design keeps its health in enemy_controller, the ragdoll one in enemy_damage.
  static int* health_of(engine::Object* s) {
    // A pointer, not a copy, so that a test can also write the health.
    if (auto* c = s->get<game::enemy_controller>()) return &c->health_value;
    if (auto* d = s->get<game::enemy_damage>()) return &d->health_value;
    return nullptr;
  }
  int health(engine::Object* s) {
    const int* h = health_of(s);
    // -1 when neither component is found, so that a missing one can't pass for a dead soldier at
    // 0.
    return h ? *h : -1;
  }
};

TEST_P(SoldierDeath, DamageTruncatesAndADeathCountsOnceAndEndsTheSoldier) {
  auto* kills = engine::create_object("kills")->add<engine::Text>();
  gui->enemies_killed_count = kills;
  engine::Object* s = spawn(GetParam());
  engine::Object* fg = s->find_child("health_bar/fg");
  frames(2);

  // Truncated to 99, which leaves 1. Rounding up to 100 would kill the soldier here.
  s->send_message("damage_is", 99.9f);
  EXPECT_EQ(health(s), 1);
  EXPECT_EQ(s->tag(), game::tags::kEnemySoldier);
  EXPECT_NEAR(fg->local_scale().x, 0.01f, 1e-5f);
  EXPECT_EQ(GameManager::soldier_killed, 0);

  s->send_message("damage_is", 1.f);
  EXPECT_EQ(health(s), 0);
  EXPECT_EQ(s->tag(), game::tags::kDeadSoldier);
  EXPECT_EQ(fg->local_scale().x, 0.f);
  // The fill also slides sideways as it shrinks, to -1.5 when empty.
  EXPECT_NEAR(fg->local_position().x, -1.5f, 1e-5f);
  EXPECT_EQ(GameManager::soldier_killed, 1);
  EXPECT_EQ(kills->text, "1");

  // Whatever comes after death changes nothing.
  s->send_message("damage_is", 500.f);
  s->send_message("die_with_air_strike");
  EXPECT_EQ(health(s), 0);
  EXPECT_EQ(GameManager::soldier_killed, 1);
  EXPECT_EQ(engine::find_with_tag(game::tags::kEnemySoldier), nullptr);

  // 70 steps of 0.05 s make 3.5 s. The 2 s that follow bring it to 5.5 s, past the later removal
  // time.
  frames(3.5 / 0.05, 0.05f);
  EXPECT_TRUE(s->in_scene());  // still falling: removal comes 4 or 5 s after death
  frames(2.0 / 0.05, 0.05f);
  EXPECT_EQ(engine::find_all_with_tag(game::tags::kDeadSoldier).size(), 0u);
}

TEST_P(SoldierDeath, HeadColliderBelongsToTheSoldierAndAHundredKillsIt) {
  engine::Object* s = spawn(GetParam(), {0, 0, 0});
  frames(2);
  // Where the gun's shot lands: the collider at head height, tagged "head".
  engine::Object* head = s->find_child("hips/spine/head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->tag(), game::tags::kHead);
  EXPECT_EQ(s->find_child("hips/spine")->tag(), game::tags::kBody);
  EXPECT_EQ(head->root(), s);
  s->send_message("damage_is", 100.f);
  EXPECT_EQ(GameManager::soldier_killed, 1);
  EXPECT_EQ(s->tag(), game::tags::kDeadSoldier);
}

TEST_P(SoldierDeath, HealthAboveAHundredShowsAFullBar) {
  engine::Object* s = spawn(GetParam());
  // Written straight into the component, since damage messages only lower it. 150 - 40 = 110 still
  // fills the bar, as its scale stops at 1; 110 - 20 = 90 gives 0.9.
  if (int* h = health_of(s)) *h = 150;
  frames(1);
  engine::Object* fg = s->find_child("health_bar/fg");
  s->send_message("damage_is", 40.f);
  EXPECT_EQ(fg->local_scale().x, 1.f);
  s->send_message("damage_is", 20.f);
  EXPECT_NEAR(fg->local_scale().x, 0.9f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(BothDesigns, SoldierDeath, ::testing::Values("enemy_soldier", "enemy_ragdoll_soldier"));
