// A new player's first levels in the real mission scene, through real input:
// the look, zoom and fire hints of level 1 stand beside their controls and
// leave once each is done; soldiers of levels 1 to 3 are marked until they die.
#include <gtest/gtest.h>

#include <functional>

#include "app/HudView.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "menus/tut_manager.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "testing/GameWorld.h"

using app::HudView;

class FirstTimeHelp : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  void open_level(int level) {
    game::GameManager::level_no = level;
    engine::scenes().load("assult_scene");
    frames(2);
    auto start = HudView::centre_of("start_button");
    ASSERT_TRUE(start);
    engine::input::script().tap(*start, {}, 7);
    frames(4, 1.f / 60);
  }
  static bool shown(const char* hint) { return HudView::shows(hint); }
  static int hints_shown() { return shown("look_hint") + shown("zoom_hint") + shown("fire_hint"); }
  static game::tut_manager* marks() { return engine::world().find_component<game::tut_manager>(); }
};

TEST_F(FirstTimeHelp, TheFirstLevelsHintsStandBesideTheirControlsAndLeaveOnceDone) {
  open_level(1);
  ASSERT_EQ(hints_shown(), 3);
  // Beside the controls they name: the zoom hint ends just left of the scope button, the fire hint sits on fire.
  auto zoom = HudView::rect_of("zoom_hint"), scope = HudView::rect_of("zoom_btn");
  auto fire_hint = HudView::rect_of("fire_hint"), fire = HudView::rect_of("fire_btn");
  ASSERT_TRUE(zoom && scope && fire_hint && fire);
  EXPECT_LT(zoom->max().x, scope->min.x);
  EXPECT_GT(zoom->max().x, scope->min.x - 40);
  EXPECT_NEAR(zoom->min.y + zoom->size.y / 2, scope->min.y + scope->size.y / 2, 1);
  EXPECT_GT(fire_hint->min.y, fire->max().y);
  EXPECT_LT(fire_hint->min.y, fire->max().y + 40);

  // Not over the results panel either, which comes a second before the interface's mode says so.
  auto* hud = engine::world().find_component<game::InGameGUI>();
  hud->is_game_ended = true;
  frames(1);
  EXPECT_EQ(hints_shown(), 0);
  hud->is_game_ended = false;
  frames(1);
  ASSERT_EQ(hints_shown(), 3);

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* gone;
  } steps[] = {
      {"a look drag",
       [] {
         engine::input::script().drag({300, 400}, {520, 380}, 20, {}, 8);
       },
       "look_hint"},
      {"the scope", [] { engine::input::script().tap(*HudView::centre_of("zoom_btn"), {}, 8); }, "zoom_hint"},
      {"a shot", [] { engine::input::script().tap(*HudView::centre_of("fire_btn"), {}, 8); }, "fire_hint"},
  };
  int left = 3;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    frames(60, 1.f / 60);
    EXPECT_FALSE(shown(s.gone));
    EXPECT_EQ(hints_shown(), --left);
  }
  EXPECT_EQ(game::get(game::keys::first_hints), 7);

  // Done once, gone for good; and no other level has them.
  open_level(1);
  EXPECT_EQ(hints_shown(), 0);
  game::set(game::keys::first_hints, 0);
  open_level(2);
  EXPECT_EQ(hints_shown(), 0);
}

TEST_F(FirstTimeHelp, SoldiersOfTheFirstThreeLevelsAreMarkedUntilTheyDie) {
  for (int level : {1, 3, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    open_level(level);
    frames(120, 1.f / 60);  // marks are added once a second, for soldiers that came later too
    const auto soldiers = engine::find_all_with_tag(game::tags::kEnemySoldier);
    ASSERT_FALSE(soldiers.empty());
    if (level == 4) {
      EXPECT_EQ(marks()->marks_shown(), 0);
      continue;
    }
    EXPECT_EQ(marks()->marks_shown(), static_cast<int>(soldiers.size()));
    soldiers.front()->send_message("damage_is", 10000.f);
    frames(70, 1.f / 60);
    EXPECT_EQ(marks()->marks_shown(), static_cast<int>(engine::find_all_with_tag(game::tags::kEnemySoldier).size()));
  }
}
