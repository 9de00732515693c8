/*
 * Checks that positions are handed out under locks, so that two movers do not hold the same one. A
 * request passes the mover and the index it already holds, or -1 for none, and a grant comes back
 * through the mover's callback, which stores the index and counts it. The tests compare what the
 * movers hold with the service's lock list, for wandering positions and for firing positions.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/World.h"
#include "mission/dest_positions.h"
#include "mission/position_distributor.h"
#include "testing/GameWorld.h"

namespace {
// Stands in for a soldier that asks for positions.
struct Mover {
  int held = -1;
  engine::Object* at = nullptr;
  int grants = 0;
  void set_next_firing_pos(engine::Object* p, int i) {
    at = p;
    held = i;
    ++grants;
  }
  void set_next_firing_pos_for_firing(engine::Object* p, int i) { set_next_firing_pos(p, i); }
};
}  // namespace

class Reservation : public testing_support::GameWorld {
 protected:
  game::position_distributor* service(int positions) {
    auto* o = engine::create_object("dest_wand");
    auto* d = o->add<game::position_distributor>();
    // The list is filled before the first frame runs, and an index into it is what gets locked and
    // what a Mover keeps in held.
    for (int i = 0; i < positions; ++i) d->wandering_pos.push_back(engine::create_object("p" + std::to_string(i)));
    frames(1);
    return d;
  }
};

TEST_F(Reservation, ASoldierAlternatesBetweenTwoPositions) {
  auto* d = service(2);
  Mover m;
  d->get_random_position(m, m.held);
  int first = m.held;
  for (int i = 0; i < 10; ++i) {
    int before = m.held;
    d->get_random_position(m, m.held);
    EXPECT_NE(m.held, before);
  }
  // One first grant plus ten in the loop. With two positions and one held, only the other can be
  // given, so the index runs 0, 1, 0 or 1, 0, 1.
  EXPECT_EQ(m.grants, 11);
  EXPECT_TRUE(first == 0 || first == 1);
  EXPECT_EQ(d->counter_wand, m.held);
}

TEST_F(Reservation, TwoSoldiersNeverHoldTheSamePosition) {
  auto* d = service(3);
  Mover a, b;
  for (int i = 0; i < 200; ++i) {
    d->get_random_position(i % 2 ? a : b, i % 2 ? a.held : b.held);
    if (a.held >= 0 && b.held >= 0) {
      ASSERT_NE(a.held, b.held);
    }
    int locked = 0;
    for (bool l : d->pos_free_lock_wand) locked += l;
    // One lock per holder: the old lock must go when a new one is taken. At i = 0 only b has
    // asked, so the count is 1; from i = 1 on it is 2.
    ASSERT_EQ(locked, (a.held >= 0) + (b.held >= 0));
  }
}

TEST_F(Reservation, AllPositionsLockedGrantsNothingAndReturns) {
  auto* d = service(2);
  Mover a, b, c;
  d->get_random_position(a, -1);
  d->get_random_position(b, -1);
  d->get_random_position(c, -1);  // would search forever
  EXPECT_EQ(c.grants, 0);
  EXPECT_EQ(c.held, -1);
  // The holder of a position keeps it when nothing else is free.
  d->get_random_position(a, a.held);
  EXPECT_EQ(a.grants, 1);
  // A dead soldier's position stays locked; freeing one lets the next in.
  d->get_random_position(b, b.held);
  EXPECT_EQ(b.grants, 1);
}

TEST_F(Reservation, FiringPositionsUseTheirOwnLocks) {
  auto* o = engine::create_object("dest_pos");
  auto* d = o->add<game::dest_positions>();
  d->dest_pos = {engine::create_object("f0")};
  frames(1);
  Mover m;
  d->get_random_position_for_firing(m, -1);
  EXPECT_EQ(m.held, 0);
  EXPECT_TRUE(d->pos_free_lock_fired[0]);
  Mover other;
  d->get_random_position_for_firing(other, -1);
  EXPECT_EQ(other.grants, 0);
}
