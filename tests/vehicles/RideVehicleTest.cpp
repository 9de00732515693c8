// The player's vehicle: it stays under the player, turns to the way the
// player travels, and carries the parts a battlefield puts into it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Tags.h"
#include "engine/scene/World.h"
#include "player/go_into_heli.h"
#include "testing/GameWorld.h"
#include "vehicles/ride_vehicle.h"

namespace {

class RideVehicle : public testing_support::GameWorld {};

TEST_F(RideVehicle, FollowsThePlayerFacingItsTravelAndCarriesTheBattlefieldsParts) {
  engine::Object* player = engine::create_object("player");
  player->set_tag(game::tags::kPlayer);
  engine::Object* rig = create_tagged("rig", game::tags::kPlayerHeli);
  auto* vehicle = rig->add<game::ride_vehicle>();
  vehicle->turn_speed = 90;
  // A part placed in the battlefield, far from the player: its placement is its place in the vehicle.
  engine::Object* cabin = engine::create_object("cabin");
  cabin->set_position({0, -1, 2});
  cabin->add<game::go_into_heli>();
  frames(1);
  EXPECT_EQ(cabin->parent(), rig);

  // The player travels along +X; the look turns the player, not the vehicle.
  for (int i = 0; i < 120; ++i) {
    player->set_position(player->position() + engine::Vec3{0.1f, 0, 0});
    player->set_rotation(engine::euler(0, 180, 0));
    frames(1);
  }
  EXPECT_TRUE(engine::same_point(rig->position(), player->position()));
  EXPECT_NEAR(vehicle->yaw(), 90, 0.5f);
  // The cabin rides 2 ahead of the player's feet, along the travel.
  EXPECT_NEAR(cabin->position().x, player->position().x + 2, 1e-3f);
  EXPECT_NEAR(cabin->position().y, -1, 1e-3f);

  // Standing still keeps the heading.
  frames(30);
  EXPECT_NEAR(vehicle->yaw(), 90, 0.5f);
}

}  // namespace
