#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/loading_text.h"
#include "testing/GameWorld.h"

// A scene with a loading panel and a panel it hides, and a scene to go to.
class Loading : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    write_asset("scenes/next.json", R"({"objects": [{"name": "next_marker"}]})");
    write_asset("scenes/here.json", R"({"objects": [
      {"id": "hud", "name": "hud"},
      {"id": "panel", "name": "panel", "active": false, "components": [{"type": "Canvas"},
        {"type": "loading_text", "loading_string": "#dots", "percentage_loaded": "#percent", "loading_bar": "#bar",
         "objs": ["#hud", null]}],
       "children": [
        {"id": "dots", "name": "dots", "components": [{"type": "Text"}]},
        {"id": "percent", "name": "percent", "components": [{"type": "Text"}]},
        {"id": "bar", "name": "bar", "components": [{"type": "Image", "image_type": "filled"}]}]}]})");
    engine::scenes().load("here");
  }
  static engine::Object* named(const char* n) { return engine::world().find_object(n); }
  static game::loading_text* panel() { return engine::world().find_component<game::loading_text>(); }
  static std::string text(const char* n) { return named(n)->get<engine::Text>()->text; }
  // Shows the panel (inactive objects are not found by name).
  static engine::Object* open_panel() {
    for (auto& o : engine::world().objects())
      if (o->name() == "panel") {
        o->set_active(true);
        return o.get();
      }
    return nullptr;
  }
  // The percentage label of every frame until the scene changes. Scene files
  // are read on a worker thread: each frame leaves it a moment.
  std::vector<std::string> labels_until_switch(int limit = 100) {
    std::vector<std::string> seen;
    for (int i = 0; i < limit && named("next_marker") == nullptr; ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (auto* p = named("percent"); p && !p->get<engine::Text>()->text.empty())
        seen.push_back(p->get<engine::Text>()->text);
    }
    return seen;
  }
};

TEST_F(Loading, HoldsNinetyNinePercentForFifteenFramesThenSaysDoneAndSwitches) {
  engine::Object* root = open_panel();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(named("hud"), nullptr) << "the panel hides what it lists";

  root->send_message("start_loading", std::string("next"));
  std::vector<std::string> seen = labels_until_switch();
  ASSERT_NE(named("next_marker"), nullptr) << testing::PrintToString(seen);
  // "DONE" shows only in the frame at whose end the new scene replaces the panel.
  ASSERT_GE(seen.size(), 16u);
  EXPECT_EQ(seen.front(), "0%");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "99%"), 15);
  EXPECT_EQ(seen.back(), "99%");
}

TEST_F(Loading, ReloadsTheOpenSceneAndASecondUseSkipsThePause) {
  engine::Object* root = open_panel();
  panel()->counter = 15;  // the panel has paused once already
  root->send_message("start_loading_loaded");
  std::vector<std::string> seen = labels_until_switch(40);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "99%"), 0);
  EXPECT_EQ(engine::scenes().active_scene(), "here");
  EXPECT_EQ(panel(), nullptr) << "a fresh copy of the scene, with its panel hidden again";
  EXPECT_NE(named("hud"), nullptr);
}

TEST_F(Loading, TheDotsChangeEveryEightFrames) {
  ASSERT_NE(open_panel(), nullptr);
  std::vector<std::string> at_change;
  for (int f = 1; f <= 32; ++f) {
    frames(1);
    if (f % 8 == 0) at_change.push_back(text("dots"));
  }
  EXPECT_EQ(at_change, (std::vector<std::string>{"LOADING .", "LOADING ..", "LOADING ...", "LOADING ."}));
}
