// The advance between stand points: one point per "move_to_next_point", the
// gun in its running pose until the last 20 units, the point's yaw limits on
// arrival.
#include <gtest/gtest.h>

#include "PlayerProbes.h"
#include "core/Tags.h"
#include "enemies/enemy_weapon_controller.h"
#include "engine/scene/World.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "player/Player_move_assult.h"
#include "vehicles/speed_giver.h"

using game::Player_move_assult;

namespace {

constexpr int kRunning = 100;  // the gun's state while the player runs

class Advance : public player_probes::Range {
 protected:
  // Stand points every `spacing` units down +Z from the origin, each with yaw limits.
  void stand_points(int count, float spacing) {
    engine::Object* container = create_tagged("points", game::tags::kPlayerMovePoints);
    for (int i = 1; i <= count; ++i) {
      engine::Object* p = engine::create_object("point", container);
      p->set_position({0, 0, spacing * i});
      p->add<game::speed_giver>()->limits = {10.f * i, -10.f * i};
    }
  }
  Player_move_assult* player() {
    engine::Object* p = engine::create_object("player");
    p->set_tag(game::tags::kPlayer);
    look = p->add<game::MouseLook>();
    return p->add<Player_move_assult>();
  }
  // Frames until the player stands still again.
  static void until_arrived(Player_move_assult& m) {
    for (int i = 0; i < 600 && m.start_moving; ++i) engine::world().frame(1.f / 60);
  }
  game::MouseLook* look = nullptr;
};

TEST_F(Advance, FivePointsAllowFiveAdvancesAndASixthRequestDoesNothing) {
  stand_points(5, 30);
  gun(false)->object().set_tag(game::tags::kGun);
  Player_move_assult* m = player();
  frames(1);
  ASSERT_EQ(m->move_points.size(), 6u);  // the container first
  EXPECT_EQ(m->current_point, 1);        // the first advance is its own, at start
  until_arrived(*m);
  for (int advance = 2; advance <= 5; ++advance) {
    m->object().send_message("move_to_next_point");
    until_arrived(*m);
    EXPECT_EQ(m->current_point, advance);
  }
  EXPECT_TRUE(engine::same_point(m->object().position(), {0, 0, 150}));
  m->move_to_next_point();
  EXPECT_FALSE(m->start_moving);
  EXPECT_EQ(m->current_point, 5);
  // Arrived at the last point, the view keeps to its limits.
  EXPECT_EQ(look->maximumX, 50);
  EXPECT_EQ(look->minimumX, -50);
  EXPECT_EQ(look->x_max_limit, 50);
  EXPECT_EQ(look->x_min_limit, -50);
}

TEST_F(Advance, TheGunCannotFireUntilTheLast20UnitsOfTheRun) {
  stand_points(1, 60);
  game::Gun* g = gun(false);
  g->object().set_tag(game::tags::kGun);
  Player_move_assult* m = player();
  frames(1);
  ASSERT_TRUE(m->start_moving);
  // 20 units a second: 60 units take three seconds, the last one ready.
  for (int frame = 0; frame < 240 && m->start_moving; ++frame) {
    const float left = engine::distance(m->object().position(), {0, 0, 60});
    SCOPED_TRACE("left " + std::to_string(left));
    if (left > Player_move_assult::kReadyDistance + 0.5f) {
      EXPECT_EQ(g->gunState, kRunning);
      const int rounds = g->Clip;
      fire(g);
      EXPECT_EQ(g->Clip, rounds);
    } else if (left < Player_move_assult::kReadyDistance - 0.5f) {
      EXPECT_NE(g->gunState, kRunning);
    }
    frames(1);
  }
  EXPECT_FALSE(m->start_moving);
}

TEST_F(Advance, ArrivalAimsEveryVehicleGunAtTheNewPlace) {
  stand_points(1, 40);
  std::vector<game::enemy_weapon_controller*> guns;
  for (float x : {-30.f, 30.f}) {
    engine::Object* vehicle = create_tagged("vehicle", game::tags::kEnemy, {x, 0, 100});
    guns.push_back(engine::create_object("gun", vehicle)->add<game::enemy_weapon_controller>());
  }
  Player_move_assult* m = player();
  frames(1);
  until_arrived(*m);
  for (auto* w : guns) EXPECT_TRUE(engine::same_point(w->player_pos, {0, 0, 40}));
}

}  // namespace
