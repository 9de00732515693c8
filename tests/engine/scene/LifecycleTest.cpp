/*
 * Checks when a component's hooks run, which passes of a frame it takes part in, when removed
 * objects go, and when the serial of a transform changes. The fixture lends its own vector to the
 * shared journal pointer, so that recorders write "label.hook" entries into one list, and a test
 * compares that list as a whole. Tests advance the world with frames() and clear the journal
 * between stages, which keeps setup entries out of the next comparison. The hook mask of a class
 * is checked without a world, through its class info.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Probes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using probes::Recorder;

// The fixture owns the journal and the recorders only borrow it through a static pointer, so one
// journal serves all recorders of a test, in the order their hooks ran.
class Lifecycle : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Recorder::journal = &journal;
  }
  void TearDown() override {
    // The base goes first, while the pointer still leads to a live vector, so hooks that run
    // during the base's teardown have somewhere to write. Clearing the pointer afterwards keeps a
    // later recorder from writing into a destroyed fixture; note() does nothing on null.
    TestWorld::TearDown();
    Recorder::journal = nullptr;
  }
  std::vector<std::string> journal;
};

TEST_F(Lifecycle, HooksRunInTheDocumentedOrder) {
  // Step and frame are both 0.02 s, which makes one physics step due in the frame below.
  engine::time().set_fixed_delta_time(0.02f);
  auto* o = engine::create_object();
  o->add<Recorder>();
  // No frame has run yet: awake and enable happen inside add(), while start waits for the first
  // frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable"}));
  journal.clear();
  frames(1, 0.02f);  // exactly one physics step
  EXPECT_EQ(journal, (std::vector<std::string>{"r.start", "r.fixed", "r.update", "r.late"}));
  journal.clear();
  // Deactivating already writes r.disable, so the removal adds r.destroy alone and the disable
  // hook does not run twice.
  o->set_active(false);
  engine::destroy(o);
  // Carries out the pending removal without running a frame, which would be the other way to reach
  // it.
  engine::world().flush_removals();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.disable", "r.destroy"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
  auto* o = engine::create_object();
  o->set_active(false);
  // On an inactive object add() runs no hook, not even awake.
  o->add<Recorder>();
  EXPECT_TRUE(journal.empty());
  frames(2);
  EXPECT_TRUE(journal.empty());
  o->set_active(true);
  // No physics step falls due in so short a frame, so the expected list has no r.fixed.
  frames(1, 0.001f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(Lifecycle, DisabledComponentStopsTicking) {
  auto* o = engine::create_object();
  auto* r = o->add<Recorder>();
  frames(1, 0.001f);
  r->set_enabled(false);
  // Cleared after the disabling, so its own r.disable entry does not count as a tick.
  journal.clear();
  frames(3, 0.001f);
  EXPECT_TRUE(journal.empty());
  r->set_enabled(true);
  frames(1, 0.001f);
  // Enabling again repeats neither awake nor start; the component goes straight back to its ticks.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.enable", "r.update", "r.late"}));
}

TEST_F(Lifecycle, NothingMovesInPhysicsStepsAtTimeScaleZero) {
  auto* o = engine::create_object();
  o->add<Recorder>();
  engine::time().set_time_scale(0);
  frames(50);
  // Only physics steps are ruled out. Other entries may be in the journal, so it is searched and
  // not expected to be empty.
  for (auto& j : journal) EXPECT_NE(j, "r.fixed");
  engine::time().set_time_scale(1);
  journal.clear();
  frames(1, 0.1f);  // 0.1 s of game time: five steps of 0.02 s
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.fixed"), 5);
}

// A component enabled during the update pass joins the lists at their end:
// this frame's update pass is over for it, the late pass is still to come.
// A new one waits for its start in the next frame.
TEST_F(Lifecycle, ComponentsListedDuringATickPassWaitForTheNextPass) {
  auto* o = engine::create_object();
  // Added before b, so that the driver's update comes first in the pass.
  auto* driver = o->add<probes::Scripted>();
  auto* b = o->add<Recorder>();
  b->label = "b";
  frames(1, 0.001f);
  b->set_enabled(false);
  driver->on_update = [b, done = false](probes::Scripted& self) mutable {
    // The flag lives in the mutable lambda and exchange() returns its old value, so the body below
    // runs on the first call and later calls return at once.
    if (std::exchange(done, true)) return;
    b->set_enabled(true);
    self.object().add<Recorder>()->label = "c";
  };
  journal.clear();
  frames(1, 0.001f);
  // The new recorder still writes as "r" here, because awake and enable run inside add(), before
  // its label becomes "c". It has no late entry since it has not started, while b, already
  // started, gets its late pass.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.enable", "r.awake", "r.enable", "b.late"}));
  journal.clear();
  frames(1, 0.001f);
  // c.start precedes both updates, and b stays ahead of c because it joined the lists first.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.start", "b.update", "c.update", "b.late", "c.late"}));
}

TEST_F(Lifecycle, DestroyedObjectsGoAtTheEndOfTheFrameAndHandlesEmpty) {
  auto* parent = engine::create_object("p");
  auto* child = engine::create_object("c", parent);
  engine::Ref<engine::Object> weak_parent(parent), weak_child(child);
  // Only the parent is named; the child goes with it, which the second handle shows.
  engine::destroy(parent);
  EXPECT_TRUE(weak_parent);  // still here this frame
  frames(1);
  EXPECT_FALSE(weak_parent);
  EXPECT_FALSE(weak_child);
}

TEST_F(Lifecycle, DelayedRemoval) {
  auto* o = engine::create_object();
  engine::Ref<engine::Object> weak(o);
  engine::destroy(o, 1.0f);
  // Nine frames make 0.9 s and the two below make 1.1 s. Neither check sits on 1.0 s itself, where
  // the rounding of summed 0.1 s steps could decide the result.
  frames(9, 0.1f);
  EXPECT_TRUE(weak);
  frames(2, 0.1f);
  EXPECT_FALSE(weak);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlace) {
  auto* a = engine::create_object("a");
  a->set_position({10, 0, 0});
  a->set_rotation(engine::euler(0, 90, 0));
  auto* b = engine::create_object("b");
  b->set_position({1, 2, 3});
  // With true the world position is kept and the local one is worked out anew, here under a parent
  // that is both moved and turned.
  b->set_parent(a, true);
  EXPECT_TRUE(engine::same_point(b->position(), {1, 2, 3}));
  a->set_position({20, 0, 0});
  // The parent moved by 10 along world x, so the child goes from 1 to 11 whatever the parent's
  // rotation is.
  EXPECT_TRUE(engine::same_point(b->position(), {11, 2, 3}));
  b->set_parent(nullptr, true);
  EXPECT_TRUE(engine::same_point(b->position(), {11, 2, 3}));
}

namespace {
// start() is not a frame hook, so this class must end up with an empty mask.
class StartsOnly : public engine::Component {
  FARSHOT_COMPONENT(StartsOnly, engine::Component)
 public:
  void start() override {}
};
FARSHOT_REGISTER(StartsOnly) {}

class LateOnly : public engine::Component {
  FARSHOT_COMPONENT(LateOnly, engine::Component)
 public:
  void late_update() override {}
};
FARSHOT_REGISTER(LateOnly) {}

// Declares no hook itself, so its mask has to come from the base class.
class InheritsTheTicks : public probes::Recorder {
  FARSHOT_COMPONENT(InheritsTheTicks, probes::Recorder)
};
FARSHOT_REGISTER(InheritsTheTicks) {}

// Both forms of update in sight: the hook is still overridden. A class that
// has only another form is refused by the build (hidden_hook_refused).
struct OverloadsUpdate : engine::Component {
  void update() override {}
  void update(float) {}
};
static_assert(engine::detail::KeepsFrameHooks<OverloadsUpdate>);
}  // namespace

TEST(Hooks, AClassTicksOnlyInTheFrameHooksItOrABaseDeclares) {
  const unsigned all = engine::kHookUpdate | engine::kHookLateUpdate | engine::kHookFixedUpdate;
  struct Case {
    const engine::ClassInfo& cls;
    unsigned hooks;
  } cases[] = {{StartsOnly::static_class(), 0u},
               {LateOnly::static_class(), engine::kHookLateUpdate},
               {probes::Recorder::static_class(), all},
               {InheritsTheTicks::static_class(), all}};
  for (const Case& c : cases) EXPECT_EQ(c.cls.hooks(), c.hooks) << c.cls.name();
}

// A mirror of the transform may skip an object whose serial did not change,
// so every way of moving it, itself or through an ancestor, must change it,
// and writing the values it already has must not.
TEST_F(Lifecycle, TransformSerialChangesExactlyWhenTheWorldTransformMay) {
  auto* root = engine::create_object("root");
  auto* mid = engine::create_object("mid", root);
  auto* leaf = engine::create_object("leaf", mid);
  auto* other = engine::create_object("other");
  struct Case {
    const char* what;
    std::function<void()> act;
    bool moves_leaf;
  };
  // The cases run in this order on the same four objects, so each starts from the state the
  // earlier ones left.
  const Case cases[] = {
      {"same local position", [&] { leaf->set_local_position(leaf->local_position()); }, false},
      {"same rotation", [&] { mid->set_local_rotation(mid->local_rotation()); }, false},
      {"same scale", [&] { root->set_local_scale(root->local_scale()); }, false},
      {"an unrelated object moves",
       [&] {
         other->set_position({5, 0, 0});
       },
       false},
      {"itself moves",
       [&] {
         leaf->set_local_position({0, 1, 0});
       },
       true},
      {"its parent turns",
       [&] {
         mid->set_local_euler_angles({0, 30, 0});
       },
       true},
      {"its root scales",
       [&] {
         root->set_local_scale({2, 2, 2});
       },
       true},
      {"the root moves twice unread",
       [&] {
         root->set_position({1, 0, 0}), root->set_position({2, 0, 0});
       },
       true},
      {"its parent gets a new parent", [&] { mid->set_parent(other, false); }, true},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = leaf->transform_serial();
    const engine::Mat4 matrix = leaf->world_matrix();
    c.act();
    EXPECT_EQ(leaf->transform_serial() != before, c.moves_leaf) << c.what;
    // An unchanged serial must mean an identical matrix, compared exactly, since a mirror that
    // skips the object keeps its old copy.
    if (!c.moves_leaf) {
      EXPECT_EQ(leaf->world_matrix(), matrix) << c.what;
    }
  }
  // A move after the last read shows, even when an ancestor was moved unread before.
  root->set_position({3, 0, 0});
  const std::uint64_t read = leaf->transform_serial();
  mid->set_local_position({0, 0, 1});
  EXPECT_NE(leaf->transform_serial(), read);
}
