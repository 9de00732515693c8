#pragma once
// Small components the scene tests attach to objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace probes {

// The scene tests' own tags; their data names them by these texts.
namespace tags {
inline const engine::Tag kHero = engine::TagRegistry::add("hero");
inline const engine::Tag kScenery = engine::TagRegistry::add("scenery");
inline const engine::Tag kTool = engine::TagRegistry::add("tool");
inline const engine::Tag kShot = engine::TagRegistry::add("shot");
inline const engine::Tag kSoldier = engine::TagRegistry::add("soldier");
inline const engine::Tag kFallen = engine::TagRegistry::add("fallen");
inline const engine::Tag kVehicle = engine::TagRegistry::add("vehicle");
inline const engine::Tag kTop = engine::TagRegistry::add("top");
}  // namespace tags

// Records every hook and message it receives.
class Recorder : public engine::Component {
  FARSHOT_COMPONENT(Recorder, engine::Component)
 public:
  static std::vector<std::string>* journal;  // shared by all recorders of a test
  std::string label = "r";
  float last_float = 0;
  int last_int = 0;
  int calls = 0;

  void note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void fixed_update() override { note("fixed"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }

  void damage_is(float d) {
    last_float = d;
    ++calls;
  }
  void take_int(int d) {
    last_int = d;
    ++calls;
  }
  void ping() {
    ++calls;
    note("ping");
  }
};

// Runs what the test gives it: on each update, and when its handler "run"
// is called by a message or a delayed call.
class Scripted : public engine::Component {
  FARSHOT_COMPONENT(Scripted, engine::Component)
 public:
  std::function<void(Scripted&)> on_update, on_run;
  int runs = 0;
  void update() override {
    if (on_update) on_update(*this);
  }
  void run() {
    ++runs;
    if (on_run) on_run(*this);
  }
};

// A component with reference fields, for template copies.
class Linker : public engine::Component {
  FARSHOT_COMPONENT(Linker, engine::Component)
 public:
  engine::Ref<engine::Object> target;
  engine::Ref<Recorder> recorder;
  engine::Template spawn;
  std::vector<int> numbers;
  std::vector<engine::Ref<engine::Object>> points;
  engine::Vec3 offset{0.f};
  std::string text;
  bool flag = false;
};

// Waits in a routine, counting its steps.
class Waiter : public engine::Component {
  FARSHOT_COMPONENT(Waiter, engine::Component)
 public:
  int steps = 0;
  bool finished = false;
  engine::Routine count_seconds() {
    ++steps;
    co_await engine::wait_seconds(1.0);
    ++steps;
    co_await engine::wait_seconds(1.0);
    ++steps;
    finished = true;
  }
  engine::Routine wait_no_time() {
    ++steps;
    co_await engine::wait_seconds(0);
    ++steps;
  }
  engine::Routine every_frame() {
    for (;;) {
      ++steps;
      co_await engine::next_frame();
    }
  }
  // Waits until *flag holds; the condition owns a share of it.
  engine::Routine until_set(std::shared_ptr<bool> flag) {
    auto set = [flag] { return *flag; };
    co_await engine::wait_until(set);
    finished = true;
  }
};

}  // namespace probes
