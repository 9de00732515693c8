// The settings screen's ON / OFF pairs light the side in force.
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "menus/setting_toggle.h"
#include "testing/GameWorld.h"

// Loads a row with one setting_toggle and two Image buttons, then rewrites the stored Sound
// setting and runs a frame after each write. The toggle must repaint both buttons from the stored
// value alone, since nothing is pressed.
class SettingToggle : public testing_support::GameWorld {};

TEST_F(SettingToggle, TheStoredSettingLightsItsButton) {
  write_asset("scenes/toggle.json", R"({"objects": [{"name": "row", "components": [
      {"type": "setting_toggle", "setting": "Sound", "on_button": "#on", "off_button": "#off"}], "children": [
      {"id": "on", "name": "on", "components": [{"type": "Image"}]},
      {"id": "off", "name": "off", "components": [{"type": "Image"}]}]}]})");
  engine::scenes().load("toggle");
  auto* toggle = engine::world().find_component<game::setting_toggle>();
  auto face = [](const char* name) { return engine::world().find_object(name)->get<engine::Image>()->color; };
  for (const char* stored : {"yes", "no", "yes"}) {
    game::set(game::keys::Sound, stored);
    frames(1);
    // A stored "yes" means muted, so it lights the OFF button. The sequence yes, no, yes crosses
    // the change in both directions on one live toggle.
    const bool muted = std::string(stored) == "yes";
    EXPECT_EQ(face("off"), muted ? toggle->chosen : toggle->other) << stored;
    EXPECT_EQ(face("on"), muted ? toggle->other : toggle->chosen) << stored;
  }
}
