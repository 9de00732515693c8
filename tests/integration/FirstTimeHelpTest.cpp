// A new player's first levels in the real mission scene, through real input:
// the look, zoom and fire hints of level 1 stand beside their controls and
// leave once each is done; soldiers of levels 1 to 3 are marked until they die.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/HudView.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClearSpot.h"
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
  // Beside the controls they name: the zoom hint ends just left of the scope button, the fire hint left of fire.
  auto zoom = HudView::rect_of("zoom_hint"), scope = HudView::rect_of("zoom_btn");
  auto fire_hint = HudView::rect_of("fire_hint"), fire = HudView::rect_of("fire_btn");
  ASSERT_TRUE(zoom && scope && fire_hint && fire);
  for (auto [hint, control] : {std::pair{*zoom, *scope}, std::pair{*fire_hint, *fire}}) {
    EXPECT_LT(hint.max().x, control.min.x);
    EXPECT_GT(hint.max().x, control.min.x - 40);
    EXPECT_NEAR(hint.min.y + hint.size.y / 2, control.min.y + control.size.y / 2, 1);
  }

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

// The HUD's controls and panels that help must leave readable: every shown
// button, and the panels that only show things.
std::vector<std::pair<std::string, engine::Rect>> controls() {
  std::vector<std::pair<std::string, engine::Rect>> out;
  auto add = [&](const engine::Object* o) {
    if (!o || !o->active_in_hierarchy()) return;
    if (auto* rt = o->get<engine::RectTransform>()) out.emplace_back(o->name(), rt->screen_rect());
  };
  const std::pair<const char*, std::vector<const char*>> roots[] = {
      {"ingame_penel", {"health", "kills", "left", "mini_map_frame"}},
      {"hud_combat", {"ammo", "rounds", "radial_zoom"}}};
  for (const auto& [name, panels] : roots) {
    const engine::Object* root = engine::world().find_object(name);
    if (!root) continue;
    for (const engine::Button* b : root->get_all_in_children<engine::Button>()) add(&b->object());
    for (const char* panel : panels) add(root->find_child(panel));
  }
  return out;
}

// At the layout's own size and on other shapes of screen (a 16:9 desktop, a
// long phone, an old 4:3 monitor), level 1's hints and its tip cover no
// control, no panel of the HUD, nothing of each other, and keep on the screen;
// the two hints for buttons stay beside their buttons.
TEST_F(FirstTimeHelp, HintsAndTheTipCoverNoControlOnAnyShapeOfScreen) {
  const std::pair<int, int> screens[] = {{1280, 800}, {1920, 1080}, {2160, 1000}, {1024, 768}};
  for (auto [w, h] : screens) {
    SCOPED_TRACE(::testing::Message() << w << " x " << h);
    engine::screen::set_size(w, h);
    game::set(game::keys::first_hints, 0);
    open_level(1);
    frames(10, 1.f / 60);
    std::vector<std::pair<std::string, engine::Rect>> help;
    for (const char* name : {"look_hint", "zoom_hint", "fire_hint", "tips_panel", "engage"}) {
      auto r = HudView::rect_of(name);
      ASSERT_TRUE(r) << name << " is not shown";
      help.emplace_back(name, *r);
    }
    const engine::Rect screen{{0, 0}, {float(w), float(h)}};
    const auto all = controls();
    ASSERT_GE(all.size(), 15u);
    for (std::size_t i = 0; i < help.size(); ++i) {
      const auto& [name, r] = help[i];
      EXPECT_TRUE(screen.contains(r.min) && screen.contains(r.max())) << name << " leaves the screen";
      for (const auto& [control, c] : all) EXPECT_FALSE(engine::overlaps(r, c)) << name << " covers " << control;
      for (std::size_t j = i + 1; j < help.size(); ++j) {
        if (name != "tips_panel" || help[j].first != "engage") {  // the call to arms belongs to the tip
          EXPECT_FALSE(engine::overlaps(r, help[j].second)) << name << " covers " << help[j].first;
        }
      }
    }
    for (auto [hint, button] : {std::pair{"zoom_hint", "zoom_btn"}, std::pair{"fire_hint", "fire_btn"}}) {
      const engine::Rect a = *HudView::rect_of(hint), b = *HudView::rect_of(button);
      const engine::Vec2 apart = glm::max(glm::max(a.min - b.max(), b.min - a.max()), engine::Vec2(0.f));
      EXPECT_LT(std::max(apart.x, apart.y), 60.f) << hint << " is not beside " << button;
    }
  }
  engine::screen::set_size(1280, 800);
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
