#pragma once
// A fresh world with private clip and controller files, and a small figure
// ("rig" with "arm" and "arm/hand") to animate.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

class AnimWorld : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::ClipLibrary::clear();
    engine::ControllerLibrary::clear();
  }
  void TearDown() override {
    engine::ClipLibrary::clear();
    engine::ControllerLibrary::clear();
    TestWorld::TearDown();
  }

  void clip(const std::string& name, const std::string& json) { write_asset("animations/" + name + ".json", json); }
  void controller(const std::string& name, const std::string& json) {
    write_asset("animators/" + name + ".json", json);
  }

  // A one-second clip moving "arm" from x = from to x = to.
  void slide(const std::string& name, float from, float to, const std::string& wrap = "once") {
    clip(name, R"({"length": 1, "wrap": ")" + wrap + R"(", "tracks": [{"path": "arm", "position": [[0, [)" +
                   std::to_string(from) + R"(, 0, 0]], [1, [)" + std::to_string(to) + ", 0, 0]]]}]}");
  }

  // The rig with its components given as the JSON of a component list.
  engine::Object* rig(const std::string& components) {
    engine::TemplateLibrary::instance().define("rig", R"({"name": "rig", "components": )" + components + R"(,
      "children": [{"name": "arm", "children": [{"name": "hand"}]}]})");
    return engine::instantiate(engine::load_template("rig"), {}, engine::identity_rotation());
  }

  // Fixed 10 ms frames, so times in the tests are exact to a frame.
  void run_for(float seconds) { frames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

  static float arm_x(engine::Object* rig) { return rig->find_child("arm")->local_position().x; }
};
