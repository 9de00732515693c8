#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "testing/GameWorld.h"
#include "vehicles/moving_car_script.h"

class TrafficCar : public testing_support::GameWorld {};

TEST_F(TrafficCar, ShuttlesAlongItsRoutePausingAnExtraArrivalAtEachEnd) {
  std::vector<engine::Object*> route;
  for (const char* name : {"A", "B", "C"}) {
    engine::Object* p = engine::create_object(name);
    p->set_position({route.size() * 20.f, 0, 0});
    route.push_back(p);
  }
  engine::Object* car = engine::create_object("car");
  auto* script = car->add<game::moving_car_script>();
  for (engine::Object* p : route) script->position.emplace_back(p);
  frames(1);
  std::string visits = script->target_transform->name();
  bool was_waiting = false;
  for (int frame = 0; frame < 600 && visits.size() < 9; ++frame) {
    // The car is moved by another component; here it jumps straight to its target.
    if (!script->stop_for_seconds) car->set_position(script->target_transform->position());
    frames(1);
    if (was_waiting && !script->stop_for_seconds) visits += script->target_transform->name();
    was_waiting = script->stop_for_seconds;
  }
  EXPECT_EQ(visits, "ABCCBAABC");
}
