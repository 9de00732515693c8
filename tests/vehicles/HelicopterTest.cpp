/*
 * Puts helicopters into a test battlefield, sends them messages or flies missiles at them, and
 * checks what is left. Damage and missile tests use a small rig whose soldiers record their
 * damage; gun and paratrooper tests load templates. Results show up in GameManager's counters, in
 * tags and in objects that vanish. A destroyed helicopter stays readable until the next frame, so
 * the order of messages, checks and frames matters.
 */
#include <gtest/gtest.h>

#include "VehicleWorld.h"
#include "core/Tags.h"
#include "enemies/enemy_attacking_tower.h"
#include "enemies/enemy_weapon_controller.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DestructibleModel.h"
#include "engine/physics/Rigidbody.h"
#include "mission/GameManager.h"
#include "util/rotate.h"
#include "vehicles/Parachute.h"
#include "vehicles/heli_controller.h"
#include "vehicles/heli_controller_1.h"
#include "vehicles/heli_destroy_trigger.h"

using game::GameManager;
using game::heli_controller;

class Helicopter : public VehicleWorld {
 protected:
  // A helicopter on a rig (its parent), carrying two soldiers that record their damage.
  heli_controller* heli_on_rig() {
    engine::TemplateLibrary::instance().define("rig", R"({"name": "rig", "children": [
      {"name": "heli", "tag": "Enemy", "position": [0, 30, 0], "components": [
        {"type": "heli_controller"},
        {"type": "DestructibleModel", "health": 1, "size": [2, 2, 8], "pieces": 2},
        {"type": "BoxCollider", "size": [2, 2, 8]}]}]})");
    engine::Object* rig = spawn("rig", {0, 0, 80});
    auto* heli = rig->find_child("heli")->get<heli_controller>();
    // The soldiers have no parent and are tied to the helicopter only through enemy_in_tower.
    // Removing the rig therefore leaves them in the world, where their records can still be read.
    for (int i = 0; i < 2; ++i) {
      engine::Object* s = engine::create_object("carried");
      carried.push_back(s->add<vehicle_probes::DamageTaken>());
      heli->enemy_in_tower.emplace_back(s);
    }
    return heli;
  }
  static int enemies() { return static_cast<int>(engine::world().count_with_tag(game::tags::kEnemy)); }

  // Grows by two with each heli_on_rig call. An entry must not be used once its soldier has been
  // destroyed and a frame has run.
  std::vector<vehicle_probes::DamageTaken*> carried;
};

TEST_F(Helicopter, The1000thPointOfDamageDestroysIt) {
  // Hits add up: 999 + 1 reaches 1000 and destroys, while 500 + 499 stops one point short.
  struct Case {
    std::vector<float> hits;
    bool destroyed;
  } cases[] = {
      {{999}, false},      {{999, 1}, true},
      {{500, 499}, false}, {{999.9f}, false},  // the helicopter counts whole points: 999
      {{4000}, true},                          // an air strike
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.hits));
    // The counter is static and the cases share one world, so without this reset a second
    // destruction would count as 2.
    GameManager::heli_destroyed = 0;
    heli_controller* heli = heli_on_rig();
    for (float d : c.hits) heli->object().send_message("damage_is", d);
    EXPECT_EQ(heli->is_destroyed, c.destroyed);
    EXPECT_EQ(GameManager::heli_destroyed, c.destroyed ? 1 : 0);
    engine::destroy(heli->object().root());
    frames(1);
  }
}

TEST_F(Helicopter, DestroyedOnceWithItsSoldiersAndItsRig) {
  heli_controller* heli = heli_on_rig();
  engine::Object& body = heli->object();
  // Leaves an entry in enemy_in_tower whose soldier no longer exists, which the blast has to pass
  // over. From here on only carried[0] may be read.
  engine::destroy(&carried[1]->object());  // one passenger is already gone
  frames(1);
  ASSERT_EQ(enemies(), 1);

  body.send_message("damage_is", 1200);
  EXPECT_EQ(GameManager::heli_destroyed, 1);
  EXPECT_EQ(carried[0]->amounts, std::vector<float>{1200});
  EXPECT_EQ(body.tag(), game::tags::kUntagged);
  // No frame has run since the hit, so the count falls because of the changed tag, not because the
  // object was removed.
  EXPECT_EQ(enemies(), 0);
  EXPECT_TRUE(body.get<engine::DestructibleModel>()->shattered());
  EXPECT_FALSE(body.active_self());
  EXPECT_EQ(voice->lines, std::vector<std::string>{"building_blast_sound"});

  // Sent before the next frame, while the helicopter object still exists: neither a further hit
  // nor a direct explode may count, hurt the soldier or sound again.
  body.send_message("damage_is", 4000);
  body.send_message("explode");
  EXPECT_EQ(GameManager::heli_destroyed, 1);
  EXPECT_EQ(carried[0]->amounts.size(), 1u);
  EXPECT_EQ(voice->lines.size(), 1u);
  // A Ref turns false when its object goes, which a raw pointer cannot show. They are taken now
  // because the model that lists the debris is removed with the helicopter in the next frame.
  std::vector<engine::Ref<engine::Object>> debris;
  for (engine::Object* piece : body.get<engine::DestructibleModel>()->debris()) debris.emplace_back(piece);
  ASSERT_EQ(debris.size(), 8u);
  engine::Ref<engine::Object> heli_left(&body);
  frames(1);
  EXPECT_EQ(engine::world().find_object("rig"), nullptr);  // removed with everything below it
  EXPECT_FALSE(heli_left);
  for (auto& piece : debris) EXPECT_TRUE(piece);  // the debris falls on
}

TEST_F(Helicopter, TheGunshipFiresFromTheStartAndTakesItsPathPointsAlong) {
  GameManager::level_no = 6;
  engine::Object* heli = spawn("enemy_heli", {0, 30, 80});
  auto* gunship = heli->get<game::heli_controller_1>();
  ASSERT_NE(gunship, nullptr);
  // Created without a parent, so its later removal cannot come from lying below the helicopter,
  // only from being handed to the gunship.
  engine::Object* path = engine::create_object("path");
  gunship->wandering_points_to_destroy = path;
  heli->send_message("my_spawn_id", 1);
  EXPECT_EQ(gunship->my_pos_id, 1);
  frames(2);
  // 140 m from the player, beyond the gun's range: only the helicopter's order fires it.
  auto* gun = gunship->weapon->get<game::enemy_weapon_controller>();
  EXPECT_TRUE(gun->can_fire);

  heli->send_message("damage_is", 4000);
  frames(1);
  EXPECT_EQ(engine::world().find_object("path"), nullptr);
  EXPECT_EQ(GameManager::heli_destroyed, 1);
  // Both paratroopers were still on their way down: the blast killed them.
  EXPECT_EQ(GameManager::soldier_killed, 2);
  EXPECT_EQ(engine::world().count_with_tag(game::tags::kEnemySoldier), 0u);
}

TEST_F(Helicopter, ParatroopersLandBelowItAndJoinTheFight) {
  engine::Object* heli = spawn("enemy_heli", {0, 30, 80});
  auto* gunship = heli->get<game::heli_controller_1>();
  ASSERT_EQ(gunship->enemy_in_tower.size(), 2u);
  std::vector<engine::Object*> paras;
  for (auto& p : gunship->enemy_in_tower) paras.push_back(p.get());
  frames(1);
  for (engine::Object* p : paras) {
    EXPECT_EQ(p->parent(), nullptr);  // they leave the helicopter at once
    EXPECT_FALSE(p->get<game::enemy_attacking_tower>()->enabled());
  }
  frames(60 * 6);
  for (engine::Object* p : paras) {
    // Landing shows in three changes besides the position: the parachute object is switched off,
    // once is false, and the attack component, disabled during the drop, is enabled.
    auto* chute = p->get<game::Parachute>();
    EXPECT_TRUE(engine::same_point(p->position(), chute->spawn_pos->position()));
    EXPECT_NEAR(p->position().y, 0, 1e-4);
    EXPECT_FALSE(chute->parachute->active_self());
    EXPECT_FALSE(chute->once);
    EXPECT_TRUE(p->get<game::enemy_attacking_tower>()->enabled());
  }
}

TEST_F(Helicopter, AParatrooperWithoutALandingPointHangsThereAndNeverAttacks) {
  engine::Object* para = spawn("enemy_para_soldier", {0, 20, 40});
  frames(120);
  EXPECT_TRUE(engine::same_point(para->position(), {0, 20, 40}));
  EXPECT_TRUE(para->get<game::Parachute>()->once);
  EXPECT_FALSE(para->get<game::enemy_attacking_tower>()->enabled());

  // Shot while hanging there: the empty parachute spins.
  para->send_message("damage_is", 500.f);
  auto* chute = para->get<game::Parachute>()->parachute.get();
  ASSERT_NE(chute, nullptr);
  EXPECT_TRUE(chute->get<game::rotate>()->enabled());
}

// A missile flies on the rocket layer: its hit brings the helicopter down at
// once, counted, with the soldiers it carries; anything else that touches
// it does nothing.
TEST_F(Helicopter, AMissileHitBringsItDownCountedWithItsSoldiers) {
  heli_controller* heli = heli_on_rig();
  heli->object().add<game::heli_destroy_trigger>();
  const engine::Ref<heli_controller> alive(heli);  // a destroyed helicopter's rig is removed
  frames(1);
  // Layer 0 comes first because the helicopter has to survive it to meet the rocket in the second
  // round.
  for (int layer : {0, game::heli_destroy_trigger::kRocketLayer}) {
    SCOPED_TRACE("layer " + std::to_string(layer));
    engine::Object* missile = engine::create_object("missile");
    missile->set_layer(layer);
    missile->set_position({0, 30, 60});
    // The sphere starts at z 60 and the helicopter's box, 8 long around z 80, begins at 76. That
    // leaves a gap of 15.7, crossed at speed 100 in about 0.16 s.
    missile->add<engine::SphereCollider>()->radius = 0.3f;
    auto* body = missile->add<engine::Rigidbody>();
    body->use_gravity = false;
    body->set_velocity({0, 0, 100});
    frames(30);
    const bool hit = layer == game::heli_destroy_trigger::kRocketLayer;
    EXPECT_EQ(GameManager::heli_destroyed, hit ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(alive), !hit);
    if (alive) {
      EXPECT_FALSE(alive->is_destroyed);
    }
    engine::destroy(missile);
    frames(1);
  }
  EXPECT_EQ(GameManager::heli_destroyed, 1);
  for (auto* soldier : carried) EXPECT_EQ(soldier->amounts, std::vector<float>{1000});
  EXPECT_EQ(enemies(), 0);
}
