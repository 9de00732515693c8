/*
 * Checks the player's support weapons by what soldiers and vehicles hear from them: air strikes,
 * medic kits, exploding barrels and buildings, and rocket blasts. Each test calls open(), which
 * writes a small scene file, loads it and runs one frame, then triggers the weapon by a method
 * call or a message. Where distance or timing matters, the test places further probes itself. A
 * BlastProbe keeps messages in the order they arrive, so a check covers who was hit, how and in
 * what sequence.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"
#include "player/on_barrel_explode.h"
#include "player/rocket_damage_controller.h"
#include "player/store_item_controller.h"
#include "testing/GameWorld.h"

namespace {

// A soldier or vehicle that notes what hits it.
class BlastProbe : public engine::Component {
  FARSHOT_COMPONENT(BlastProbe, engine::Component)
 public:
  std::vector<std::string> heard;
  // Sum of the damage heard, so a repeated hit shows as a larger total.
  float damage = 0;
  void damage_is(float d) {
    damage += d;
    heard.push_back("damage_is");
  }
  void die_with_air_strike() { heard.push_back("die_with_air_strike"); }
  void die_with_barrel_explosion() { heard.push_back("die_with_barrel_explosion"); }
  void die_with_building() { heard.push_back("die_with_building"); }
  void start_shooting() { heard.push_back("start_shooting"); }
  void use_medic_kit() { heard.push_back("use_medic_kit"); }
};
// Messages are matched by these names; one left out here would never reach heard, and the exact
// list comparisons would fail.
FARSHOT_REGISTER(BlastProbe) {
  c.handler<&Self::damage_is>("damage_is");
  c.handler<&Self::die_with_air_strike>("die_with_air_strike");
  c.handler<&Self::die_with_barrel_explosion>("die_with_barrel_explosion");
  c.handler<&Self::die_with_building>("die_with_building");
  c.handler<&Self::start_shooting>("start_shooting");
  c.handler<&Self::use_medic_kit>("use_medic_kit");
}

}  // namespace

class SupportWeapons : public testing_support::GameWorld {
 protected:
  // The scenes refer to both templates by name, so they are defined before open() loads one.
  void SetUp() override {
    GameWorld::SetUp();
    engine::TemplateLibrary::instance().define("jet",
                                               R"({"name": "jet", "components": [{"type": "air_strike_movement"}]})");
    engine::TemplateLibrary::instance().define("boom", R"({"name": "boom"})");
  }
  // The extra text is pasted into the objects array after the rockets entry, so it must begin with
  // a comma; left empty, the scene has just the three standard objects.
  void open(const std::string& extra = "") {
    // The counter gives each load its own scene name: support1, then support2.
    write_asset("scenes/support" + std::to_string(++opened_) + ".json", R"({"objects": [
      {"name": "Player", "tag": "Player", "components": [{"type": "BlastProbe"}]},
      {"name": "supplies", "tag": "store_item_controller", "components": [{"type": "store_item_controller", "jet": "jet"}]},
      {"name": "rockets", "tag": "rocket_damage_controller",
       "components": [{"type": "rocket_damage_controller", "explosion": "boom"}]})" +
                                                                            extra + "]}");
    engine::scenes().load("support" + std::to_string(opened_));
    frames(1);
  }
  static engine::Object* soldier(const char* name, engine::Vec3 at, engine::Tag tag = game::tags::kEnemySoldier) {
    engine::Object* o = engine::create_object(name);
    o->set_tag(tag);
    o->set_position(at);
    o->add<BlastProbe>();
    return o;
  }
  static std::vector<std::string>& heard(engine::Object* o) { return o->get<BlastProbe>()->heard; }
  game::store_item_controller* store() { return engine::world().find_component<game::store_item_controller>(); }
  static int jets() {
    int n = 0;
    for (auto& o : engine::world().objects()) n += o->name() == "jet";
    return n;
  }
  int opened_ = 0;
};

// With no strike owned the call brings no jet. The single kit goes from 1 to 0 and sends one
// message; the second use finds 0 and sends nothing, so the list stays at one entry.
TEST_F(SupportWeapons, SuppliesAreSpentOnlyWhenOwnedAndStored) {
  game::set(game::keys::air_strike_count, 0);
  game::set(game::keys::medic_pack_count, 1);
  open();
  store()->bombard_enemies();
  EXPECT_EQ(jets(), 0);
  store()->use_medic_kit();  // full health still spends the kit
  EXPECT_EQ(heard(engine::find_with_tag(game::tags::kPlayer)), (std::vector<std::string>{"use_medic_kit"}));
  EXPECT_EQ(game::get(game::keys::medic_pack_count), 0);
  store()->use_medic_kit();
  EXPECT_EQ(heard(engine::find_with_tag(game::tags::kPlayer)).size(), 1u);
}

TEST_F(SupportWeapons, AnAirStrikeHitsVehiclesAtOnceAndKillsTheSoldiersOfItsStart) {
  game::set(game::keys::air_strike_count, 2);
  open();
  engine::Object* jeep = soldier("jeep", {0, 0, 60}, game::tags::kEnemy);
  // It gets no BlastProbe, so the strike's damage finds no handler on it; the log check below
  // covers this case.
  engine::Object* humvee = engine::create_object("humvee");  // answers only "explode"
  humvee->set_tag(game::tags::kEnemy);
  engine::Object* first = soldier("first", {5, 0, 50});
  engine::Object* second = soldier("second", {-5, 0, 50});
  store()->bombard_enemies();
  EXPECT_EQ(jets(), 1);
  EXPECT_EQ(game::get(game::keys::air_strike_count), 1);
  // At 60 frames a second this is 1 s, still inside the wait. The next 40 frames make about 1.67
  // s, so the soldier created after them has missed the start of the run.
  frames(60);  // the jet waits 1.5 s before its run
  EXPECT_TRUE(heard(first).empty());
  frames(40);
  engine::Object* late = soldier("late", {0, 0, 40});  // arrives after the run began
  frames(30);
  EXPECT_FLOAT_EQ(jeep->get<BlastProbe>()->damage, 4000.f);
  EXPECT_EQ(log.count_text("has no receiver"), 0) << "a vehicle that does not answer the strike's damage is no fault";
  EXPECT_EQ(heard(first), (std::vector<std::string>{"die_with_air_strike"}));
  EXPECT_EQ(heard(second), (std::vector<std::string>{"die_with_air_strike"}));
  EXPECT_TRUE(heard(late).empty());
  // 130 frames have passed since the call; 420 more make about 9.2 s.
  frames(60 * 7);
  EXPECT_EQ(jets(), 0);  // gone after 8 s
}

TEST_F(SupportWeapons, ABarrelKillsCloseSoldiersAndOnlyAlarmsTheRest) {
  open(R"(, {"name": "barrel", "tag": "explosion_barrel", "position": [0, 0, 0],
             "components": [{"type": "on_barrel_explode", "destroy_prefab": ["boom"]}]})");
  // At 4 this soldier is inside the radius of 6, the one at 9 is outside. The order of the list
  // matters too: the kill comes before the alarm.
  engine::Object* near = soldier("near", {4, 0, 0});
  engine::Object* far = soldier("far", {9, 0, 0});
  engine::world().find_object("barrel")->send_message("explode_barrel");
  frames(2);
  EXPECT_EQ(heard(near), (std::vector<std::string>{"die_with_barrel_explosion", "start_shooting"}));
  EXPECT_EQ(heard(far), (std::vector<std::string>{"start_shooting"}));  // both distances are 6
  EXPECT_EQ(engine::world().find_object("barrel"), nullptr);
}

TEST_F(SupportWeapons, ABuildingFallsToTheFifteenthBulletOrOneRocket) {
  open(R"(, {"name": "house", "tag": "explosion_barrel", "components": [
             {"type": "on_barrel_explode", "is_building": true, "destroy_prefab": ["boom", "boom"]}]},
           {"name": "hut", "tag": "explosion_barrel", "position": [100, 0, 0], "components": [
             {"type": "on_barrel_explode", "is_building": true, "destroy_prefab": ["boom"]}]})");
  engine::Object* close = soldier("close", {3, 0, 0});
  engine::Object* house = engine::world().find_object("house");
  // Fourteen hits must leave the house standing. The assertion after them also ends the test
  // before it could message a destroyed object through house.
  for (int i = 0; i < 14; ++i) house->send_message("explode_barrel");
  frames(2);
  ASSERT_NE(engine::world().find_object("house"), nullptr);
  house->send_message("explode_barrel");
  frames(2);
  EXPECT_EQ(engine::world().find_object("house"), nullptr);
  // Two debris templates: the blast is heard twice.
  EXPECT_EQ(heard(close),
            (std::vector<std::string>{"die_with_building", "start_shooting", "die_with_building", "start_shooting"}));
  // The hut has taken no bullets, so this one message has to bring it down.
  engine::world().find_object("hut")->send_message("explode_barrel_rocket");
  frames(2);
  EXPECT_EQ(engine::world().find_object("hut"), nullptr);
}

TEST_F(SupportWeapons, ARocketWithNoKillRadiusOnlyWoundsWithinFifteen) {
  open();
  // The three stand on both sides of the limit of 15: those at 2 and 14 take the same 50, so
  // damage does not fall off with distance, and the one at 16 takes none.
  engine::Object* near = soldier("near", {2, 0, 0});
  engine::Object* edge = soldier("edge", {14, 0, 0});
  engine::Object* out = soldier("out", {16, 0, 0});
  engine::Object* at = engine::create_object("impact");
  // The message carries the impact object itself, which was given no position, so the distances
  // above count from the origin.
  engine::find_with_tag(game::tags::kRocketDamageController)->send_message("rocket_hit", engine::Value(at));
  frames(2);
  EXPECT_FLOAT_EQ(near->get<BlastProbe>()->damage, 50.f);
  EXPECT_FLOAT_EQ(edge->get<BlastProbe>()->damage, 50.f);
  EXPECT_FLOAT_EQ(out->get<BlastProbe>()->damage, 0.f);
  EXPECT_NE(engine::world().find_object("boom"), nullptr);
}
