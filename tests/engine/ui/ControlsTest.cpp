#include <gtest/gtest.h>

#include "UiKit.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/detail/UISystem.h"

using engine::Vec2;
using uikit::Listener;

namespace {

// A canvas with a 200 x 100 button at the centre per entry of `buttons`
// (x offsets 0, 300, 600, ... from the left edge at 100) and a listener.
std::string button_scene(const std::vector<std::string>& bindings) {
  std::string objects;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    objects += R"(, {"id": "b)" + std::to_string(i) + R"(", "name": "button)" + std::to_string(i) +
               R"(", "position": [)" + std::to_string(200 + 300 * i) + R"(, 400, 0],
        "components": [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "size": [200, 100]},
                       {"type": "Image", "color": "#3080ff"},
                       {"type": "Button", "on_click": [)" +
               bindings[i] + R"(]}],
        "children": [{"name": "label", "components": [{"type": "Text", "text": "Go", "raycast_target": true}]}]})";
  }
  return R"({"objects": [
    {"id": "menu", "name": "menu", "components": [{"type": "Listener"}]},
    {"id": "ui", "name": "ui", "components": [{"type": "Canvas"}], "children": [
      {"name": "backdrop", "components": [{"type": "Image", "color": [0, 0, 0, 0.5]}]})" +
         objects + "]}]}";
}

class Controls : public uikit::UiTest {
 protected:
  void load(const std::string& scene) {
    write_asset("scenes/build.json", R"(["menu"])");
    write_asset("scenes/menu.json", scene);
    engine::scenes().load("menu");
  }
  Listener* listener() { return engine::world().find_object("menu")->get<Listener>(); }
  engine::Button* button(int i) {
    return engine::world().find_object("button" + std::to_string(i))->get<engine::Button>();
  }
  Vec2 centre(int i) { return {float(200 + 300 * i), 400.f}; }
};

}  // namespace

TEST_F(Controls, ButtonBindingsCallTheHandlerWithTheirArgumentConverted) {
  load(button_scene({
      R"({"target": "#menu", "method": "take_int", "arg": 3})",
      R"({"target": "#menu", "method": "take_int", "arg": 7.9})",  // a real to a whole number: truncated
      R"({"target": "#menu", "method": "take_float", "arg": 4})",  // a whole number to a real
      R"({"target": "#menu", "method": "take_string", "arg": "assult_scene"},
         {"target": "#menu", "method": "take_bool", "arg": false},
         {"target": "#menu", "method": "take_object", "arg": {"object": "#b0"}})",
  }));
  for (int i = 0; i < 4; ++i) tap(centre(i));  // through the label, which is a raycast target
  EXPECT_EQ(listener()->heard,
            (std::vector<std::string>{"take_int:3", "take_int:7", "take_float:4.000000", "take_string:assult_scene",
                                      "take_bool:false", "take_object:button0"}));
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

TEST_F(Controls, ADisabledButtonDoesNothing) {
  load(button_scene({R"({"target": "#menu", "method": "take_int", "arg": 1})",
                     R"({"target": "#menu", "method": "take_int", "arg": 2})"}));
  button(0)->interactable = false;
  button(1)->set_enabled(false);
  engine::input::script().hold(centre(0), 3, {}, 0);
  engine::input::script().hold(centre(1), 3, {}, 1);
  frames(2);
  EXPECT_FALSE(button(0)->is_pressed());
  EXPECT_FALSE(button(1)->is_pressed());
  frames(4);
  button(0)->click();
  EXPECT_TRUE(listener()->heard.empty());
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

TEST_F(Controls, PressAndHoldStateLastsWhileTheFingerIsDown) {
  load(button_scene({R"({"target": "#menu", "method": "take_int", "arg": 5})"}));
  engine::input::script().hold(centre(0), 10);
  std::vector<bool> pressed;
  for (int i = 0; i < 13; ++i) {
    frames(1);
    pressed.push_back(button(0)->is_pressed());
  }
  // Down in frame 0, held for 10 frames, up in frame 11.
  std::vector<bool> want(13, false);
  for (int i = 0; i <= 10; ++i) want[i] = true;
  EXPECT_EQ(pressed, want);
  EXPECT_EQ(listener()->heard, std::vector<std::string>{"take_int:5"});  // one click, on release
  // A finger that slides off and lifts elsewhere does not click.
  engine::input::script().drag(centre(0), {640, 700}, 4);
  frames(7);
  EXPECT_EQ(listener()->heard.size(), 1u);
}

TEST_F(Controls, UnboundOrMissingHandlersLogTheNoReceiverError) {
  load(button_scene(
      {R"({"target": "#menu", "method": "no_such_method"})", R"({"target": null, "method": "take_int"})"}));
  tap(centre(0));
  tap(centre(1));
  EXPECT_EQ(log.count(engine::log::Level::error, "SendMessage no_such_method has no receiver!"), 1);
  EXPECT_EQ(log.count(engine::log::Level::error, "SendMessage take_int has no receiver!"), 1);
}

TEST_F(Controls, BadBindingsNameTheFileAndThePlace) {
  struct Case {
    const char* binding;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"target": "#menu"})", "method"},
      {R"({"target": "#menu", "method": "f", "arg": [1]})", "a number, true or false, a string"},
      {R"({"target": "#nobody", "method": "f"})", "nobody"},
      {R"({"target": "#menu", "method": "f", "argument": 1})", "unknown key \"argument\""},
  };
  for (const Case& c : cases) {
    write_asset("scenes/bad.json", button_scene({c.binding}));
    engine::scenes().clear_cache();
    try {
      engine::scenes().load("bad");
      ADD_FAILURE() << c.binding;
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("on_click/0"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(Controls, BindingsInsideATemplateCallTheCopy) {
  load(button_scene({R"({"target": "#b0", "method": "take_int", "arg": 9})"}));
  auto* original = engine::world().find_object("button0");
  original->add<Listener>();
  original->set_active(false);
  auto* copy = engine::world().instantiate(original, original->parent());
  copy->set_active(true);
  tap(centre(0));
  EXPECT_EQ(copy->get<Listener>()->heard, std::vector<std::string>{"take_int:9"});
  EXPECT_TRUE(original->get<Listener>()->heard.empty());
}

TEST_F(Controls, PointerMessagesReachTheFirstAnsweringObjectWithTheFingerId) {
  auto* root = canvas();
  auto* panel = element(root, {0, 0}, {1, 1}, {0, 0});
  auto* probe = panel->add<uikit::PointerProbe>();
  auto* icon = element(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});  // answers nothing itself
  (void)icon;
  engine::input::script().hold({900, 100}, 1, {}, 0);  // finger 0 elsewhere on the panel
  engine::input::script().drag({640, 400}, {700, 400}, 3, engine::ScriptTime::after_frames(1), 5);
  frames(8);
  // The dragging finger is the second one down: id 1.
  // The drag stays on the object it began on, so its release clicks too.
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"down:0", "down:1", "up:0", "click:0", "begin_drag:1", "drag:1",
                                                    "drag:1", "drag:1", "up:1", "click:1", "end_drag:1"}));
  auto* ui = engine::world().system<engine::UISystem>();
  EXPECT_EQ(ui->pointer(1), nullptr);
}

TEST_F(Controls, SliderSendsTheNewValueAndPlacesItsFill) {
  write_asset("scenes/build.json", R"(["menu"])");
  write_asset("scenes/menu.json", R"({"objects": [
    {"id": "menu", "name": "menu", "components": [{"type": "Listener"}]},
    {"name": "ui", "components": [{"type": "Canvas"}], "children": [
      {"id": "slider", "name": "slider", "components": [
        {"type": "RectTransform", "size": [400, 40]},
        {"type": "Image"},
        {"type": "Slider", "min_value": 0, "max_value": 10, "whole_numbers": true, "fill_rect": "#slider/fill",
         "on_value_changed": [{"target": "#menu", "method": "take_float"}, {"target": "#menu", "method": "take_int"}]}],
        "children": [{"name": "fill", "components": [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]}]}]}
    ]}]})");
  engine::scenes().load("menu");
  auto* slider = engine::world().find_object("slider")->get<engine::Slider>();
  // The slider spans x 440..840; press at 30 %, drag to 72 % and beyond the end.
  engine::input::script().drag({560, 400}, {728, 400}, 1);
  engine::input::script().drag({560, 400}, {1200, 400}, 1, engine::ScriptTime::after_frames(5));
  frames(3);
  EXPECT_EQ(slider->value, 7.f);
  EXPECT_EQ(listener()->heard,
            (std::vector<std::string>{"take_float:3.000000", "take_int:3", "take_float:7.000000", "take_int:7"}));
  auto* fill = engine::world().find_object("slider")->find_child("fill")->get<engine::RectTransform>();
  EXPECT_FLOAT_EQ(fill->anchor_max.x, 0.7f);
  EXPECT_NEAR(fill->screen_rect().max().x, 440 + 0.7f * 400, 0.01f);
  frames(5);
  EXPECT_EQ(slider->value, 10.f);  // clamped at the end
  listener()->heard.clear();
  slider->set_value(10);  // no change, no call
  slider->set_value_without_notify(2);
  EXPECT_TRUE(listener()->heard.empty());
}

TEST_F(Controls, DraggingAScrollViewMovesItsContentWithinBounds) {
  auto* root = canvas();
  // A 400 x 300 view at the centre; its content is 1200 wide, 300 high, left edges aligned.
  auto* view = element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
  auto* content = element(view, {0, 0.5f}, {0, 0.5f}, {1200, 300}, {0, 0}, {0, 0.5f});
  auto* item = element(content, {0, 0.5f}, {0, 0.5f}, {100, 100}, {50, 0});  // a button in the list
  auto* b = item->add<engine::Button>();
  engine::Binding call;
  call.method = engine::Name("take_int");  // no target: a click would log an error
  b->on_click.push_back(call);
  auto* scroll = view->add<engine::ScrollRect>();
  scroll->content = content;
  scroll->inertia = false;
  auto x = [&] { return content->local_position().x; };

  // Dragging left by 300 pixels moves the content 300 to the left; vertical is pinned (same height).
  engine::input::script().drag({600, 400}, {300, 450}, 6);
  frames(8);
  EXPECT_NEAR(x(), -300, 0.01f);
  EXPECT_NEAR(content->local_position().y, 0, 0.01f);
  // Far to the left it stops where the content's right edge meets the view's.
  engine::input::script().drag({800, 400}, {0, 400}, 4);
  frames(6);
  EXPECT_NEAR(x(), -800, 0.01f);
  // And to the right it stops at the left edge.
  engine::input::script().drag({450, 400}, {1250, 400}, 4);
  frames(6);
  EXPECT_NEAR(x(), 0, 0.01f);
  // A drag that starts on the button scrolls and does not click it.
  engine::input::script().drag({490, 400}, {390, 400}, 4);
  frames(6);
  EXPECT_NEAR(x(), -100, 0.01f);
  EXPECT_EQ(log.count(engine::log::Level::error, "take_int"), 0);
  // Content outside the view is neither hit nor clickable.
  auto* ui = engine::world().system<engine::UISystem>();
  content->set_local_position({400, 0, 0});  // the button now lies right of the view
  EXPECT_NE(ui->raycast({900, 400}), item);
}

TEST_F(Controls, InertiaKeepsTheContentMovingAfterRelease) {
  auto* root = canvas();
  auto* view = element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
  auto* content = element(view, {0, 0.5f}, {0, 0.5f}, {4000, 300}, {0, 0}, {0, 0.5f});
  auto* scroll = view->add<engine::ScrollRect>();
  scroll->content = content;
  engine::input::script().drag({700, 400}, {600, 400}, 5);
  frames(7);
  float released = content->local_position().x;
  frames(10);
  EXPECT_LT(content->local_position().x, released - 10);
  frames(600);
  float settled = content->local_position().x;
  frames(10);
  EXPECT_NEAR(content->local_position().x, settled, 0.01f);
}

// Four buttons in a square (b0 b1 over b2 b3, b3 marked to start) and a
// slider under b2; a pop-up panel over b0 and b1 holds one button of its own
// over b0.
TEST_F(Controls, TheGamepadMovesAHighlightOverWhatATapWouldReachAndPressesIt) {
  auto button = [](int i, int x, int y, bool first = false) {
    return R"({"id": "b)" + std::to_string(i) + R"(", "name": "b)" + std::to_string(i) + R"(", "position": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(, 0],
        "components": [{"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "size": [200, 100]},
                       {"type": "Image"},
                       {"type": "Button", "focus_first": )" +
           (first ? "true" : "false") + R"(, "on_click": [{"target": "#menu", "method": "take_int", "arg": )" +
           std::to_string(i) + "}]}]}";
  };
  write_asset("scenes/build.json", R"(["menu"])");
  write_asset("scenes/menu.json", R"({"objects": [
    {"id": "menu", "name": "menu", "components": [{"type": "Listener"}]},
    {"name": "ui", "components": [{"type": "Canvas"}], "children": [)" +
                                      button(0, 400, 600) + ", " + button(1, 800, 600) + ", " + button(2, 400, 400) +
                                      ", " + button(3, 800, 400, true) + R"(,
      {"id": "slider", "name": "slider", "position": [400, 200, 0], "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "size": [400, 40]},
        {"type": "Image"}, {"type": "Slider", "value": 0.5}]},
      {"id": "popup", "name": "popup", "position": [600, 600, 0], "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "size": [900, 200]},
        {"type": "Image"}], "children": [)" +
                                      button(4, 250, 120) + "]}]}]}");
  engine::scenes().load("menu");
  engine::Object* popup = engine::world().find_object("popup");
  popup->set_active(false);
  auto& focus = engine::world().system<engine::UISystem>()->focus();
  auto focused = [&] { return focus.focused() ? focus.focused()->name() : std::string("none"); };
  auto press = [&](const char* b) {
    engine::input::script().press_pad(b);
    frames(2);
  };

  press("dpleft");  // the first press only shows where the highlight starts
  EXPECT_EQ(focused(), "b3");
  EXPECT_TRUE(listener()->heard.empty());
  press("dpleft");
  EXPECT_EQ(focused(), "b2");
  press("dpup");
  EXPECT_EQ(focused(), "b0");
  press("dpup");  // nothing further up: it stays
  EXPECT_EQ(focused(), "b0");
  press("a");
  EXPECT_EQ(listener()->heard, std::vector<std::string>{"take_int:0"});

  press("dpdown");
  press("dpdown");
  ASSERT_EQ(focused(), "slider");
  auto* slider = engine::world().find_object("slider")->get<engine::Slider>();
  press("dpright");  // a slider takes left and right as its value
  EXPECT_NEAR(slider->value, 0.55f, 1e-5f);
  EXPECT_EQ(focused(), "slider");

  // The pop-up covers b0 and b1: the highlight reaches its button and nothing under it.
  popup->set_active(true);
  frames(1);
  EXPECT_EQ(focused(), "slider") << "still in reach";
  press("dpup");
  press("dpup");
  EXPECT_EQ(focused(), "b4");
  press("dpleft");
  EXPECT_EQ(focused(), "b4") << "b0 lies under the pop-up";
  // The pop-up closes under the highlight: it moves to where the screen starts.
  popup->set_active(false);
  frames(1);
  EXPECT_EQ(focused(), "b3");

  // While the game plays with the pad itself, the pad leaves the interface alone.
  focus.set_suspended(true);
  listener()->heard.clear();
  press("a");
  EXPECT_TRUE(listener()->heard.empty());
  EXPECT_EQ(focused(), "none");
}

// A tab above a row that starts further left (a mission's tab over its first
// level) and a banner far below: a step down reaches the row, well aside.
TEST_F(Controls, AStepDownReachesAControlWellAsideBeforeAFarOneBelow) {
  auto button = [](const char* name, int x, int y) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0, 0], "size": [200, 60]},
        {"type": "Image"}, {"type": "Button"}]})";
  };
  write_asset("scenes/build.json", R"(["menu"])");
  write_asset("scenes/menu.json", R"({"objects": [{"name": "ui", "components": [{"type": "Canvas"}], "children": [)" +
                                      button("tab", 470, 618) + ", " + button("level", 190, 380) + ", " +
                                      button("banner", 640, 45) + "]}]}");
  engine::scenes().load("menu");
  auto& focus = engine::world().system<engine::UISystem>()->focus();
  auto press = [&](const char* b) {
    engine::input::script().press_pad(b);
    frames(2);
  };
  press("dpup");  // shows the highlight where the screen starts: the topmost
  ASSERT_EQ(focus.focused()->name(), "tab");
  press("dpdown");
  EXPECT_EQ(focus.focused()->name(), "level");
  press("dpdown");
  EXPECT_EQ(focus.focused()->name(), "banner");
}
