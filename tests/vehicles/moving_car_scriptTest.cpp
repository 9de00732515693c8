/*
 * Checks the order in which a traffic car takes its route points and that its driver keeps it
 * within them. The first test moves the car itself, the second leaves that to car_driver. Both
 * compare stop_for_seconds with its last value to catch a wait ending or beginning.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "testing/GameWorld.h"
#include "vehicles/car_driver.h"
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
    // A name is added as a wait ends, once the next target is set. After the wait at C the target
    // is C again, hence the double letter in ABCCBA.
    if (was_waiting && !script->stop_for_seconds) visits += script->target_transform->name();
    was_waiting = script->stop_for_seconds;
  }
  EXPECT_EQ(visits, "ABCCBAABC");
}

TEST_F(TrafficCar, ItsDriverTakesItAlongTheRouteWithoutOvershootingAPoint) {
  std::vector<engine::Object*> route;
  for (float x : {0.f, 30.f, 30.f}) {
    engine::Object* p = engine::create_object("point");
    // The size is read before the push, so just the third point gets z 25 and the route bends at
    // (30, 0, 0).
    p->set_position({x, 0, route.size() == 2 ? 25.f : 0.f});
    route.push_back(p);
  }
  engine::Object* car = engine::create_object("car");
  car->set_position({0, 0, -20});
  auto* script = car->add<game::moving_car_script>();
  for (engine::Object* p : route) script->position.emplace_back(p);
  car->add<game::car_driver>();
  int arrivals = 0;
  bool was_waiting = false;
  for (int frame = 0; frame < 60 * 40 && arrivals < 6; ++frame) {
    frames(1);
    // Never farther from the route than its own points: it never passes one.
    EXPECT_LE(car->position().x, 30 + 1e-3f);
    EXPECT_GE(car->position().x, -1e-3f);
    // Counts the frame where a wait begins, so a wait of many frames is one arrival.
    arrivals += script->stop_for_seconds && !was_waiting;
    was_waiting = script->stop_for_seconds;
  }
  EXPECT_EQ(arrivals, 6);  // A, B, C, back at B, A, and A again after turning
}
