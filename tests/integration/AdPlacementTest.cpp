// The house banner on the real scenes: wherever it shows (the mission's
// start, pause and failure panels, the menus, the weapon screen, the store),
// on screens of every shape, it covers no button a player could press.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/HudView.h"
#include "core/Tags.h"
#include "engine/base/Assets.h"
#include "engine/base/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClearSpot.h"
#include "engine/ui/RectTransform.h"
#include "menus/language_choice.h"
#include "menus/main_menu_1.h"
#include "mission/GameManager.h"
#include "mission/InGameGUI.h"
#include "testing/GameWorld.h"

namespace {

// Plays through the scenes with the repository's own assets and compares screen rectangles at each
// stop. The screen size is restored afterwards because it is global.
class AdPlacement : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  void TearDown() override {
    engine::screen::set_size(1280, 800);
    GameWorld::TearDown();
  }

  // The banner's bounds while one of its ads shows.
  static std::optional<engine::Rect> banner() {
    // No banner counts as showing when the strip is absent, inactive, or has no active ad among
    // its children. Otherwise the whole strip's rectangle is used, not just the ad's.
    const engine::Object* strip = engine::world().find_object("house_banner");
    if (!strip || !strip->active_in_hierarchy()) return std::nullopt;
    for (const engine::Object* ad : strip->children())
      if (ad->active_in_hierarchy()) return strip->get<engine::RectTransform>()->screen_rect();
    return std::nullopt;
  }

  // Counts the screens where the banner showed; fails for every button under it.
  void check(const std::string& where) {
    // A stop without a banner passes silently, which is why the visible ones are counted.
    SCOPED_TRACE(where);
    const auto ad = banner();
    if (!ad) return;
    ++shown_;
    const engine::Object* strip = engine::world().find_object("house_banner");
    for (engine::Button* b : engine::world().live_components<engine::Button>()) {
      // Buttons that cannot be pressed do not matter, and the banner's own buttons lie inside it
      // by design.
      if (!b->interactable || b->object().is_descendant_of(strip)) continue;
      const engine::Rect r = b->object().get<engine::RectTransform>()->screen_rect();
      EXPECT_FALSE(engine::overlaps(*ad, r)) << "the banner covers " << b->object().name();
    }
  }

  int shown_ = 0;
};

TEST_F(AdPlacement, TheBannerCoversNoButtonOnAnyShapeOfScreen) {
  // Width to height runs from 1.33 to 2.16, so both narrow and very wide layouts are tried.
  const std::pair<int, int> screens[] = {{1280, 800}, {1920, 1080}, {2160, 1000}, {1024, 768}};
  for (auto [w, h] : screens) {
    const std::string size = std::to_string(w) + " x " + std::to_string(h) + ": ";
    engine::screen::set_size(w, h);
    // The counter runs on across sizes; the difference taken at the end belongs to this size
    // alone.
    const int before = shown_;

    // The level is chosen before the load so that the scene starts with it.
    game::GameManager::level_no = 1;
    engine::scenes().load("assult_scene");
    frames(3);
    check(size + "the mission's start panel");
    // The centre is dereferenced unchecked, so the start panel must already be up; the frames
    // above see to that.
    engine::input::script().tap(*app::HudView::centre_of("start_button"));
    frames(5);
    auto* hud = engine::world().find_component<game::InGameGUI>();
    ASSERT_NE(hud, nullptr);
    hud->paused_btn_pressed();
    frames(3);
    check(size + "the pause panel");
    hud->resume_pressed();
    // The damage is meant to end the mission, and the long wait lets the failure panel appear. The
    // assertion stops the test if it did not, since the store is opened from there.
    engine::find_with_tag(game::tags::kPlayer)->send_message("make_damage", 500.f);
    frames(150);
    ASSERT_TRUE(app::HudView::lost_panel_shown());
    check(size + "the failure panel");
    hud->buy_button_pressed();
    frames(60);  // the store's card has slid in
    check(size + "the mission's store");

    engine::scenes().load("main_menu");
    frames(90);
    auto* menu = engine::world().find_component<game::main_menu_1>();
    ASSERT_NE(menu, nullptr);
    check(size + "the main menu");
    menu->play_btn_presssed();
    frames(3);
    check(size + "the level selection");
    menu->level_btn_pressed(1);
    frames(3);
    check(size + "the weapon screen");
    // Leaves the level selection before opening the settings, so that the next check sees the
    // settings from the main menu.
    menu->back_of_level_selection_pressed();
    menu->setting_btn_pressed();
    frames(3);
    check(size + "the settings");
    engine::world().find_component<game::language_choice>()->open_language_list();
    frames(3);
    check(size + "the language list");
    // Nine stops are checked per size, and at least four must have shown the banner. Without this,
    // a banner that never appeared would pass.
    EXPECT_GE(shown_ - before, 4) << size << "the banner hardly showed: this checks nothing";
  }
}

}  // namespace
