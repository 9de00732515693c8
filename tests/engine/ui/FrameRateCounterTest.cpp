// The frames-per-second corner: its stored switch and its key.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/FrameRateCounter.h"
#include "testing/TestWorld.h"

namespace {

class FrameRateCounter : public testing_support::TestWorld {};

// Follows the switch through its stored setting: absent at first, then 1 and 0 by key, then on by
// call.
TEST_F(FrameRateCounter, HiddenUntilStoredOnAndTheKeySwitchesAndStoresIt) {
  auto* counter = engine::create_object("fps")->add<engine::FrameRateCounter>();
  EXPECT_FALSE(counter->shown()) << "a fresh install hides it";
  engine::input::script().press_key("f3");
  frames(2);
  EXPECT_TRUE(counter->shown());
  EXPECT_EQ(engine::prefs::get_int("show_fps"), 1);
  engine::input::script().press_key("f3");
  frames(2);
  EXPECT_FALSE(counter->shown());
  // The fallback of -1 tells a stored 0 from a setting that was never written.
  EXPECT_EQ(engine::prefs::get_int("show_fps", -1), 0);
  counter->set_shown(true);
  auto* another = engine::create_object("fps2")->add<engine::FrameRateCounter>();
  // No frame has run since the second counter was added, so it must show the setting at once.
  EXPECT_TRUE(another->shown()) << "every counter reads the one setting";
  EXPECT_EQ(engine::FrameRateCounter::label(59), "59 FPS");
}

}  // namespace
