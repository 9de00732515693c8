// The rows of the settings screen and what they change: an on/off switch
// stores, applies and lights its choice; a list steps from where its setting
// lies; markers take the colour-blind palette's colours and the thumbs'
// controls their mirror places while those settings are on.
#include <gtest/gtest.h>

#include "core/PlayerSettings.h"
#include "engine/base/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/setting_choice.h"
#include "menus/setting_switch.h"
#include "player/MouseLook.h"
#include "testing/GameWorld.h"

namespace {

class SettingsRows : public testing_support::GameWorld {
 protected:
  template <class T>
  T* load(const std::string& objects) {
    write_asset("scenes/rows.json", R"({"objects": [)" + objects + "]}");
    engine::scenes().load("rows");
    frames(1);
    return engine::world().find_component<T>();
  }
};

TEST_F(SettingsRows, ASwitchStoresAppliesAndLightsItsChoice) {
  auto* row = load<game::setting_switch>(R"({"name": "row", "components": [
      {"type": "setting_switch", "setting": "invert_y", "on_button": "#on", "off_button": "#off"}], "children": [
      {"id": "on", "name": "on", "components": [{"type": "Image"}]},
      {"id": "off", "name": "off", "components": [{"type": "Image"}]}]})");
  auto face = [](const char* name) { return engine::world().find_object(name)->get<engine::Image>()->color; };
  const engine::Color lit = face("off");  // a fresh install: not inverted
  row->turn_on();
  frames(1);
  EXPECT_EQ(game::get(game::keys::invert_y), 1);
  EXPECT_TRUE(game::MouseLook::invert_y);
  EXPECT_EQ(face("on"), lit);
  EXPECT_NE(face("off"), lit);
  row->turn_off();
  EXPECT_FALSE(game::MouseLook::invert_y);
}

// The frame cap steps through 30, 60, 90, 120, 144 and none, from where the
// stored value lies (a hand-edited 75 steps to its neighbours); the loop
// takes it at once.
TEST_F(SettingsRows, AListStepsFromWhereItsSettingLies) {
  auto* row = load<game::setting_choice>(R"({"name": "row", "components": [
      {"type": "setting_choice", "setting": "frame_cap", "value_text": "#value"}], "children": [
      {"id": "value", "name": "value", "components": [{"type": "Text"}]}]})");
  struct Case {
    int stored, by, expected;
  };
  for (const Case& c : {Case{60, 1, 90}, Case{144, 1, 0}, Case{0, 1, 0}, Case{0, -1, 144}, Case{30, -1, 30},
                        Case{75, 1, 90}, Case{75, -1, 60}}) {
    game::set(game::keys::frame_cap, c.stored);
    c.by > 0 ? row->next() : row->previous();
    EXPECT_EQ(game::get(game::keys::frame_cap), c.expected) << c.stored << " stepped " << c.by;
    EXPECT_EQ(engine::application::target_frame_rate(), c.expected);
  }
  auto* value = engine::world().find_object("value")->get<engine::Text>();
  frames(1);
  EXPECT_EQ(value->text, "60 FPS");
  game::set(game::keys::frame_cap, 0);
  frames(1);
  EXPECT_EQ(value->text, "NO LIMIT");
  game::set(game::keys::frame_cap, 60);
  engine::application::set_target_frame_rate(60);

  row->setting = "resolution";  // with no window every common size is offered
  row->next();
  EXPECT_EQ(row->shown(), "1366 \u00d7 768");
  for (int i = 0; i < 20; ++i) row->next();
  EXPECT_EQ(row->shown(), "3840 \u00d7 2160");
}

// A marker keeps its own colour until the palette is on, and its alpha
// always (a fading arrow fades either way); a control under the thumb takes
// its mirror place for a left-handed player and its own place again after.
TEST_F(SettingsRows, MarkersTakeThePalettesColoursAndThumbControlsTheirMirrorPlaces) {
  load<engine::Canvas>(R"({"name": "ui", "components": [{"type": "Canvas"}], "children": [
      {"name": "fire", "position": [-40, -60, 0], "components": [
        {"type": "RectTransform", "anchor_min": [1, 0.5], "anchor_max": [1, 0.5], "pivot": [1, 0.5], "size": [170, 170]},
        {"type": "Image", "color": [0.8, 0.2, 0.1, 0.5]},
        {"type": "safe_colour", "safe": [0.3, 0.7, 0.9, 1]}, {"type": "hand_side"}]}]},
      {"name": "mark", "components": [{"type": "MeshRenderer", "mesh": "box", "material": "#ffb41e"},
                                      {"type": "safe_colour", "safe": [0.3, 0.7, 0.9, 1]}]})");
  engine::Object* fire = engine::world().find_object("fire");
  auto* image = fire->get<engine::Image>();
  auto* mesh = engine::world().find_object("mark")->get<engine::MeshRenderer>();
  const engine::Rect own = fire->get<engine::RectTransform>()->screen_rect();
  ASSERT_GT(own.min.x, 640.f);

  game::set(game::keys::colour_safe, 1);
  game::set(game::keys::left_handed, 1);
  frames(1);
  EXPECT_EQ(image->color, engine::Color(0.3f, 0.7f, 0.9f, 0.5f));
  EXPECT_EQ(mesh->material.color, engine::Color(0.3f, 0.7f, 0.9f, 1));
  const engine::Rect mirrored = fire->get<engine::RectTransform>()->screen_rect();
  EXPECT_NEAR(mirrored.min.x, 1280 - own.max().x, 0.01f);
  EXPECT_NEAR(mirrored.min.y, own.min.y, 0.01f);

  game::set(game::keys::colour_safe, 0);
  game::set(game::keys::left_handed, 0);
  frames(1);
  EXPECT_EQ(image->color, engine::Color(0.8f, 0.2f, 0.1f, 0.5f));
  EXPECT_NEAR(fire->get<engine::RectTransform>()->screen_rect().min.x, own.min.x, 0.01f);
}

}  // namespace
