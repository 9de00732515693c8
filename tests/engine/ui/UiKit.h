/*
 * Gives interface tests a known screen, quick ways to build a canvas with elements, and components
 * that write down the calls they get. A test derives from the fixture, builds a canvas, places
 * elements under it, then steps frames or taps and compares the recorded lines in order. The fixed
 * 1280 x 800 screen gives the canvas a scale of 1, so canvas units and pixels agree until a test
 * changes the size.
 */
#pragma once
// Helpers for interface tests: a canvas, elements placed by anchors, a
// component that records what reaches it, and taps through scripted input.
#include <string>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "testing/TestWorld.h"

namespace uikit {

// Records handler calls as "name:argument" lines.
class Listener : public engine::Component {
  FARSHOT_COMPONENT(Listener, engine::Component)
 public:
  std::vector<std::string> heard;
  int last_int = 0;
  float last_float = 0;

  // The assignment inside the call keeps the number for direct checks as well as in the text.
  void take_int(int v) { heard.push_back("take_int:" + std::to_string(last_int = v)); }
  void take_float(float v) {
    last_float = v;
    // std::to_string writes six decimals, so 0.5 is recorded as "take_float:0.500000".
    heard.push_back("take_float:" + std::to_string(v));
  }
  void take_bool(bool v) { heard.push_back(std::string("take_bool:") + (v ? "true" : "false")); }
  void take_string(std::string v) { heard.push_back("take_string:" + v); }
  void take_object(engine::Object* o) { heard.push_back("take_object:" + (o ? o->name() : "null")); }
  // Pointer lines use the short name without "on_", followed by the finger number.
  void on_pointer_down(int f) { heard.push_back("down:" + std::to_string(f)); }
  void on_pointer_up(int f) { heard.push_back("up:" + std::to_string(f)); }
  void on_pointer_click(int f) { heard.push_back("click:" + std::to_string(f)); }
  void on_begin_drag(int f) { heard.push_back("begin_drag:" + std::to_string(f)); }
  void on_drag(int f) { heard.push_back("drag:" + std::to_string(f)); }
  void on_end_drag(int f) { heard.push_back("end_drag:" + std::to_string(f)); }
};

// The same, and it answers the pointer messages too.
class PointerProbe : public Listener {
  FARSHOT_COMPONENT(PointerProbe, Listener)
};

// The screen size is global and outlives a test, so it is set before each one and put back
// afterwards for tests that do not use this fixture.
class UiTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::screen::set_size(1280, 800);
  }
  void TearDown() override {
    engine::screen::set_size(1280, 800);
    TestWorld::TearDown();
  }

  // A match of 0 scales the canvas by screen width, 1 by height, and values between blend the two.
  engine::Object* canvas(float match = 0.5f) {
    auto* o = engine::create_object("canvas");
    o->add<engine::Canvas>()->match = match;
    return o;
  }
  // An element with an image (a raycast target) placed in its parent.
  engine::Object* element(engine::Object* parent, engine::Vec2 anchor_min, engine::Vec2 anchor_max, engine::Vec2 size,
                          engine::Vec2 position = {0, 0}, engine::Vec2 pivot = {0.5f, 0.5f},
                          const char* name = "element") {
    auto* o = engine::create_object(name, parent);
    auto* rt = o->add<engine::RectTransform>();
    rt->anchor_min = anchor_min;
    rt->anchor_max = anchor_max;
    // The size is added to the span between the anchors: anchors 0 to 1 with -40 on a 1280-wide
    // canvas give 1240, while equal anchors make it the plain size.
    rt->size = size;
    rt->pivot = pivot;
    rt->set_anchored_position(position);
    o->add<engine::Image>();
    return o;
  }
  // Two frames run before returning, so a test can check the tap's effects straight away.
  void tap(engine::Vec2 at, int finger = 0) {
    engine::input::script().tap(at, {}, finger);
    frames(2);
  }
};

}  // namespace uikit
