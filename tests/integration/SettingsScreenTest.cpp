// The settings screen of the real scenes, through its real buttons: a key
// rebound on the rebinding screen fires in the mission, every setting the
// screen changes is there again after a restart, and the mission's pause
// panel opens the same screen and returns to it.
#include <gtest/gtest.h>

#include <string>

#include "app/GameWindow.h"
#include "core/ControlBindings.h"
#include "core/PrefKeys.h"
#include "core/game_data.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/SettingsApply.h"
#include "mission/GameManager.h"
#include "player/Gun.h"
#include "player/MouseLook.h"
#include "testing/GameWorld.h"

namespace {

using game::MouseLook;

class SettingsScreen : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
  }
  void open_menu() {
    engine::scenes().load("main_menu");
    frames(2);
    press("main_menu_panel/settings");
    ASSERT_TRUE(shown("setting_menu_panel"));
  }
  // The active object whose path ends with `path` ("panel/button"), or null.
  static engine::Object* at(const std::string& path) {
    engine::Object* found = nullptr;
    for (auto& o : engine::world().objects()) {
      std::string full = o->name();
      for (const engine::Object* p = o->parent(); p; p = p->parent()) full = p->name() + "/" + full;
      const bool ends = full.size() >= path.size() && full.compare(full.size() - path.size(), path.size(), path) == 0 &&
                        (full.size() == path.size() || full[full.size() - path.size() - 1] == '/');
      if (ends && o->active_in_hierarchy()) found = o.get();
    }
    return found;
  }
  static bool shown(const std::string& path) { return at(path) != nullptr; }
  // Taps the middle of the element, as a finger would.
  void press(const std::string& path) {
    engine::Object* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    const engine::Rect r = o->get<engine::RectTransform>()->screen_rect();
    engine::input::script().tap(r.min + r.size * 0.5f);
    frames(4);
  }
  void key(const char* name) {
    engine::input::script().press_key(name);
    frames(4);
  }
  static std::string text_of(const std::string& path) { return at(path)->get<engine::Text>()->text; }
};

// CHANGE on the fire row waits for the next key; it fires in the mission
// from then on, and the mouse's left button no longer does.
TEST_F(SettingsScreen, AKeyReboundOnTheScreenFiresInTheMission) {
  open_menu();
  press("keys_row/change");
  ASSERT_TRUE(shown("key_bindings_panel"));
  EXPECT_EQ(text_of("binding_fire/keys"), "MOUSE LEFT");
  EXPECT_EQ(text_of("binding_fire/pad"), "RT");
  press("binding_fire/change");
  EXPECT_TRUE(shown("binding_prompt"));
  key("f");
  EXPECT_FALSE(shown("binding_prompt"));
  EXPECT_EQ(text_of("binding_fire/keys"), "F");
  // Escape cancels a wait and leaves the screen open; the binding stays.
  press("binding_reload/change");
  key("escape");
  EXPECT_FALSE(shown("binding_prompt"));
  EXPECT_TRUE(shown("key_bindings_panel"));
  EXPECT_EQ(text_of("binding_reload/keys"), "R");
  EXPECT_NE(game::get(game::keys::key_bindings).find("fire=key:f;"), std::string::npos);

  game::GameManager::level_no = 1;
  game::game_data::Instance()->set_ist_weapon_no(0);
  engine::scenes().load("assult_scene");
  frames(2);
  const engine::Rect start = at("start_button")->get<engine::RectTransform>()->screen_rect();
  engine::input::script().click(start.min + start.size * 0.5f);  // the mouse: the pointer locks in play
  frames(20);
  ASSERT_TRUE(engine::input::cursor_locked());
  auto* gun = engine::find_with_tag(game::tags::kGun)->get<game::Gun>();
  const int loaded = gun->AmmoIn;
  engine::input::script().mouse_down(0);
  engine::input::script().mouse_up(0, engine::ScriptTime::after_frames(1));
  frames(4);
  EXPECT_EQ(gun->AmmoIn, loaded) << "the left button fires no more";
  key("f");
  EXPECT_EQ(gun->AmmoIn, loaded - 1) << "F fires";
}

// Every kind of row the screen has, changed through its buttons and slider,
// is in force again after the game is closed and started again.
TEST_F(SettingsScreen, EverySettingTheScreenChangesIsThereAgainAfterARestart) {
  open_menu();
  auto slide = [&](const char* name, float v) { at(name)->get<engine::Slider>()->set_value(v); };
  slide("sensitivity_slider", 0.8f);        // sensitivity 1.6
  slide("scope_sensitivity_slider", 0.3f);  // the scope's share 0.6
  slide("vertical_slider", 0.75f);          // the vertical share 1.5
  press("invert_y_switch/on");
  press("left_handed_switch/on");
  press("tab_1");
  slide("master_slider", 0.4f);
  press("subtitles_switch/on");
  press("tab_2");
  press("fullscreen_switch/on");
  press("vsync_switch/off");
  press("frame_cap_choice/next");  // 60 -> 90
  EXPECT_EQ(text_of("frame_cap_choice/value"), "90 FPS");
  press("resolution_choice/next");  // 1280 x 800 -> 1366 x 768
  press("tab_3");
  press("colour_safe_switch/on");
  press("reduced_shake_switch/on");
  press("tab_0");
  press("keys_row/change");
  press("binding_reload/change");
  ASSERT_TRUE(shown("binding_prompt"));
  key("t");

  // A restart: the world and the store close, every static is back at its
  // start-of-run value, and the game opens the same store again.
  const std::filesystem::path file = engine::prefs::store().file();
  engine::reset_world();
  engine::prefs::close();
  testing_support::reset_game_statics();
  engine::prefs::open(file);
  game::settings::apply_all();

  EXPECT_FLOAT_EQ(MouseLook::sensitivity, 1.6f);
  EXPECT_FLOAT_EQ(MouseLook::scope_sensitivity, 0.6f);
  EXPECT_FLOAT_EQ(MouseLook::sensitivity_x, 1.f);
  EXPECT_FLOAT_EQ(MouseLook::sensitivity_y, 1.5f);
  EXPECT_TRUE(MouseLook::invert_y);
  EXPECT_TRUE(MouseLook::look_on_right);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
  EXPECT_TRUE(game::settings::subtitles());
  EXPECT_TRUE(game::settings::colour_safe());
  EXPECT_TRUE(game::settings::reduced_shake());
  EXPECT_EQ(game::settings::frame_rate_target(), 90);
  EXPECT_EQ(game::actions::bindings().inputs(game::actions::reload).front(), engine::InputBinding::key_named("t"));
  const app::Options window = app::with_stored_display(app::Options{});
  EXPECT_TRUE(window.fullscreen);
  EXPECT_FALSE(window.vsync);
  EXPECT_EQ(window.width, 1366);
  EXPECT_EQ(window.height, 768);
  // The command line and the settings file win over the stored choice.
  app::Options asked;
  asked.width = 1600;
  asked.height = 900;
  asked.size_given = asked.vsync_given = true;
  const app::Options both = app::with_stored_display(asked);
  EXPECT_EQ(both.width, 1600);
  EXPECT_TRUE(both.vsync);
  EXPECT_TRUE(both.fullscreen);
}

// SETTINGS on the pause panel opens the screen over it; BACK (or Escape)
// shows the pause panel again, and the screen's toggles work there too.
TEST_F(SettingsScreen, ThePausePanelOpensTheScreenAndGetsItBack) {
  game::GameManager::level_no = 1;
  engine::scenes().load("assult_scene");
  frames(2);
  press("start_button");
  frames(20);
  press("pause_button");
  ASSERT_TRUE(shown("pause_panel"));
  press("pause_panel/card/settings");
  EXPECT_TRUE(shown("setting_menu_panel"));
  EXPECT_FALSE(shown("pause_panel"));
  press("tab_1");
  press("music_toggle/off");
  EXPECT_EQ(game::get(game::keys::Music), "yes");
  key("escape");
  EXPECT_FALSE(shown("setting_menu_panel"));
  EXPECT_TRUE(shown("pause_panel"));
  EXPECT_EQ(engine::time().time_scale(), 0.f) << "still paused";
}

}  // namespace
