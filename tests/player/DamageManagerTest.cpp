/*
 * Checks the hit points of a destructible object: damage is subtracted, and at zero or less the
 * object is removed and its effect is left in its place. The effect is attached to the object
 * named "parent" if the scene has one. Both tests hold a Ref to the object, which turns empty once
 * it is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "player/DamageManager.h"
#include "testing/GameWorld.h"

class HitPoints : public testing_support::GameWorld {};

TEST_F(HitPoints, DiesOnceBelowOneLeavingItsEffectUnderParent) {
  engine::TemplateLibrary::instance().define("wreck", R"({"name": "wreck"})");
  engine::Object* parent = engine::create_object("parent");
  engine::Object* crate = engine::create_object("crate");
  crate->set_position({4, 0, 2});
  auto* hp = crate->add<game::DamageManager>();
  hp->Effect = engine::TemplateLibrary::instance().get("wreck");
  engine::Ref<engine::Object> alive = crate;
  frames(1);
  // The test assigns no parent; the component has found the object by itself after one frame.
  EXPECT_EQ(hp->parent.get(), parent);

  hp->ApplyDamage(99);
  frames(1);
  ASSERT_TRUE(alive);
  // Starting from 100, a hit of 99 leaves 1, and the object lives on.
  EXPECT_EQ(hp->HP, 1);
  hp->ApplyDamage(1);   // exactly 0: dead
  hp->ApplyDamage(50);  // in the same frame: no second wreck
  frames(1);
  EXPECT_FALSE(alive);
  ASSERT_EQ(parent->child_count(), 1u);
  engine::Object* wreck = parent->child(0);
  EXPECT_EQ(wreck->name(), "wreck");
  EXPECT_TRUE(engine::same_point(wreck->position(), {4, 0, 2}));
}

TEST_F(HitPoints, WithoutParentOrEffectItIsJustRemoved) {
  auto* hp = engine::create_object("crate")->add<game::DamageManager>();
  engine::Ref<engine::Object> alive = &hp->object();
  frames(1);
  hp->ApplyDamage(150);
  frames(1);
  EXPECT_FALSE(alive);
}
