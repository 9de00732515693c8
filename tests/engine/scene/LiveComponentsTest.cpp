// The lists of live components that drawing and the interface walk each
// frame instead of scanning the world.
#include <gtest/gtest.h>

#include <algorithm>

#include "Probes.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using probes::Linker;
using probes::Recorder;

namespace {

class LiveComponents : public testing_support::TestWorld {};

// Copies the live list into a vector, so a result stays as it was when components go live or drop
// out later.
template <class T>
std::vector<T*> listed() {
  auto live = engine::world().live_components<T>();
  return {live.begin(), live.end()};
}

// The components exist before the list of their class is first asked for, so the first listing has
// to find them. The disabled one and the one on an inactive object stay out.
TEST_F(LiveComponents, FirstListingHoldsWhatIsLiveAlready) {
  auto* a = engine::create_object("a")->add<Recorder>();
  auto* off = engine::create_object("off")->add<Recorder>();
  off->set_enabled(false);
  auto* hidden_object = engine::create_object("hidden");
  hidden_object->add<Recorder>();
  hidden_object->set_active(false);
  auto* b = engine::create_object("b")->add<Recorder>();
  EXPECT_EQ(listed<Recorder>(), (std::vector<Recorder*>{a, b}));
}

TEST_F(LiveComponents, FollowEnablingActivationAndRemoval) {
  auto* first = engine::create_object("first")->add<Recorder>();
  // Asking for the list this early means the later steps test how an existing list is kept up to
  // date, not how it is first filled.
  EXPECT_EQ(listed<Recorder>(), (std::vector<Recorder*>{first}));
  engine::Object* holder = engine::create_object("holder");
  holder->set_active(false);
  auto* late = holder->add<Recorder>();
  EXPECT_EQ(listed<Recorder>().size(), 1u) << "an inactive object's component is not live";
  holder->set_active(true);
  EXPECT_EQ(listed<Recorder>(), (std::vector<Recorder*>{first, late}));
  first->set_enabled(false);
  EXPECT_EQ(listed<Recorder>(), (std::vector<Recorder*>{late}));
  // Enabling again puts the component at the end, not back in its old place.
  first->set_enabled(true);
  EXPECT_EQ(listed<Recorder>(), (std::vector<Recorder*>{late, first})) << "in the order they went live";
  engine::destroy(late);
  EXPECT_EQ(listed<Recorder>(), (std::vector<Recorder*>{first})) << "off the list as soon as its removal is asked";
  // Removes the whole object this time, where the step above removed a single component.
  engine::destroy(&first->object());
  engine::world().flush_removals();
  EXPECT_TRUE(listed<Recorder>().empty());
}

TEST_F(LiveComponents, ABaseClassListsEverySubclass) {
  // Asked for while empty, so the base list exists before either subclass has a component.
  EXPECT_TRUE(listed<engine::Component>().empty());
  auto* recorder = engine::create_object("r")->add<Recorder>();
  auto* linker = engine::create_object("l")->add<Linker>();
  EXPECT_EQ(listed<engine::Component>(), (std::vector<engine::Component*>{recorder, linker}));
  EXPECT_EQ(listed<Linker>(), (std::vector<Linker*>{linker}));
  linker->set_enabled(false);
  EXPECT_EQ(listed<engine::Component>(), (std::vector<engine::Component*>{recorder}));
}

}  // namespace
