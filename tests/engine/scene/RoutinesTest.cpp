#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Probes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using probes::Waiter;

class Routines : public testing_support::TestWorld {};

TEST_F(Routines, RunToTheFirstWaitAtOnceThenWaitGameSeconds) {
  auto* w = engine::create_object()->add<Waiter>();
  w->start_routine(w->count_seconds());
  EXPECT_EQ(w->steps, 1);
  engine::time().set_time_scale(0);
  frames(100, 0.1f);
  EXPECT_EQ(w->steps, 1);
  engine::time().set_time_scale(1);
  frames(11, 0.1f);
  EXPECT_EQ(w->steps, 2);
  frames(11, 0.1f);
  EXPECT_TRUE(w->finished);
  EXPECT_EQ(engine::world().routines().running(), 0u);
}

TEST_F(Routines, EndWhenTheObjectIsDeactivatedOrRemoved) {
  auto* w = engine::create_object()->add<Waiter>();
  w->start_routine(w->every_frame());
  frames(3);
  int seen = w->steps;
  w->object().set_active(false);
  frames(3);
  EXPECT_EQ(w->steps, seen);
  w->object().set_active(true);  // reactivation does not resume it
  frames(3);
  EXPECT_EQ(w->steps, seen);
  EXPECT_EQ(engine::world().routines().running(), 0u);

  auto* v = engine::create_object()->add<Waiter>();
  v->start_routine(v->every_frame());
  engine::destroy(&v->object());
  frames(2);
  EXPECT_EQ(engine::world().routines().running(), 0u);
}

TEST_F(Routines, StartByName) {
  auto* w = engine::create_object()->add<Waiter>();
  w->start_routine("count_seconds");
  EXPECT_EQ(w->steps, 1);
  w->start_routine("no_such_routine");
  EXPECT_EQ(log.count(engine::log::Level::error, "no_such_routine"), 1);
}

TEST_F(Routines, DisabledComponentKeepsItsRoutines) {
  auto* w = engine::create_object()->add<Waiter>();
  w->start_routine(w->every_frame());
  w->set_enabled(false);
  frames(2);
  EXPECT_EQ(w->steps, 3);
}

// Even a wait of no time at all: a routine started during a frame's ticks
// goes on in the next frame, not in the routines' pass of the same one.
TEST_F(Routines, AWaitForGameSecondsNeverEndsInTheFrameItStarts) {
  auto* w = engine::create_object()->add<Waiter>();
  auto* starter = w->object().add<probes::Scripted>();
  starter->on_update = [w](probes::Scripted& self) {
    w->start_routine(w->wait_no_time());
    self.set_enabled(false);
  };
  frames(1);
  EXPECT_EQ(w->steps, 1);
  frames(1);
  EXPECT_EQ(w->steps, 2);
}

// A condition written as a temporary inside co_await is released twice by
// g++ 12; wait_until only takes a named one, and copies it into the wait.
template <class F>
concept WaitsOn = requires(F&& f) {
  engine::wait_until(std::forward<F>(f));
};
struct Condition {
  bool operator()() const { return true; }
};
static_assert(WaitsOn<Condition&>);
static_assert(!WaitsOn<Condition>, "a temporary condition must not compile");
static_assert(!WaitsOn<std::function<bool()>>);

TEST_F(Routines, WaitUntilHoldsItsConditionAndReleasesItOnce) {
  auto flag = std::make_shared<bool>(false);
  auto* w = engine::create_object()->add<Waiter>();
  w->start_routine(w->until_set(flag));
  frames(3);
  EXPECT_FALSE(w->finished);
  EXPECT_GT(flag.use_count(), 1);  // the waiting condition holds a share
  *flag = true;
  frames(2);
  EXPECT_TRUE(w->finished);
  EXPECT_EQ(flag.use_count(), 1);  // every share released exactly once
}
