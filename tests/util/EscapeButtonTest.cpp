// Escape presses the back button of the panel shown last, one panel a press.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "testing/GameWorld.h"

namespace {

// What each back button does: the pause button shows the pause panel, the
// others hide their own panel.
class Panels : public engine::Component {
  FARSHOT_COMPONENT(Panels, engine::Component)
 public:
  engine::Ref<engine::Object> pause_panel, store;
  // Keeps the presses in order of arrival; the test compares the whole list, so a doubled or
  // missing press fails too.
  std::vector<std::string> log;
  void pressed(const std::string& which) {
    log.push_back(which);
    if (which == "pause") pause_panel->set_active(true);
    if (which == "resume") pause_panel->set_active(false);
    if (which == "store") store->set_active(false);
  }
};
// The scene text in the test refers to these strings, so renaming one here means changing the JSON
// as well.
FARSHOT_REGISTER(Panels) {
  c.field<&Self::pause_panel>("pause_panel");
  c.field<&Self::store>("store");
  c.handler<&Self::pressed>("pressed");
}

// Returns one scene object without a trailing comma; the caller joins them. The name doubles as
// the id, so "#store" finds the panel, and the button text becomes the argument that pressed()
// receives.
std::string panel(const char* name, const char* button, bool active) {
  return std::string(R"({"id": ")") + name + R"(", "name": ")" + name + R"(", "active": )" +
         (active ? "true" : "false") + R"(, "children": [{"name": "back", "components": [
           {"type": "Button", "on_click": [{"target": "#panels", "method": "pressed", "arg": ")" +
         button + R"("}]}, {"type": "escape_button"}]}]})";
}

}  // namespace

class EscapeButton : public testing_support::GameWorld {};

TEST_F(EscapeButton, EachPressBacksOutOfThePanelOnTop) {
  write_asset("scenes/panels.json",
              R"({"objects": [{"id": "panels", "name": "panels", "components": [{"type": "Panels",
                  "pause_panel": "#pause_panel", "store": "#store"}]}, )" +
                  panel("hud", "pause", true) + ", " + panel("pause_panel", "resume", false) + ", " +
                  panel("store", "store", false) + "]}");
  engine::scenes().load("panels");
  frames(1);
  auto* panels = engine::world().find_component<Panels>();
  panels->store->set_active(true);  // opened over the game, after the HUD
  frames(1);
  // The first press hides the store. The second reaches the HUD's pause button, which shows the
  // pause panel. That panel is now the latest one shown, so the third press resumes.
  for (int i = 0; i < 3; ++i) {
    engine::input::script().press_key("escape");
    // Several frames pass between presses, so a press that was handled more than once would add
    // extra entries to the log.
    frames(3);
  }
  EXPECT_EQ(panels->log, (std::vector<std::string>{"store", "pause", "resume"}))
      << "the store's back, then the pause button, then RESUME of the pause panel it showed";
}
