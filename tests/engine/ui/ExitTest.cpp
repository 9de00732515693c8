#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Overlay.h"
#include "engine/scene/World.h"
#include "engine/ui/detail/UISystem.h"

// The interface system takes its drawing pass off the overlay list when the
// world ends. A program that leaves that to its exit ends the world after
// statics made later, the overlay list among them; the sanitized build sees
// any use of the list after it is gone.
TEST(UiAtExit, TheWorldMayEndAfterEveryOtherStatic) {
  EXPECT_EXIT(
      {
        engine::reset_world();
        if (!engine::world().system<engine::UISystem>()) std::exit(3);
        engine::overlay::add(0, [] {});
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
