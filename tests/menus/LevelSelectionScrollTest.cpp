#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "engine/scene/World.h"
#include "menus/MenuWorld.h"
#include "menus/main_menu_1.h"

// The level list's slots are 100 units apart and the newest level's place
// is the first slot's.
class LevelScroll : public menu_test::MenuWorld {
 protected:
  void show_levels(int unlocked) {
    game::set(game::keys::levels_unlocked, unlocked);
    open_menu();
    engine::world().find_component<game::main_menu_1>()->play_btn_presssed();
  }
  static float content_x() { return any_named("content")->local_position().x; }
};

TEST_F(LevelScroll, BringsTheNewestLevelToItsPlaceOverTwentyFramesAndBackWhenHidden) {
  show_levels(5);
  frames(1);  // the scroll starts a frame after the list shows
  frames(10);
  EXPECT_GT(content_x(), -400.f);
  EXPECT_LT(content_x(), 0.f);
  frames(12);
  EXPECT_NEAR(content_x(), -400.f, 0.5f);
  engine::world().find_component<game::main_menu_1>()->back_of_level_selection_pressed();
  EXPECT_FLOAT_EQ(content_x(), 0.f);
}

TEST_F(LevelScroll, BeyondTheMissionItScrollsToTheFirstLevel) {
  show_levels(45);
  frames(25);
  EXPECT_NEAR(content_x(), 0.f, 0.5f);
}

TEST_F(LevelScroll, ADragStopsTheScroll) {
  show_levels(10);
  frames(6);
  named("viewport")->send_message("on_begin_drag", 0);
  const float stopped = content_x();
  EXPECT_LT(stopped, 0.f);
  frames(20);
  EXPECT_FLOAT_EQ(content_x(), stopped);
}
