#pragma once
// A main menu scene for the menu tests: every panel of the controller, a
// mission list, a 40-level list in a scroll view, the three settings sliders,
// a store panel that records what it is told, and a camera that counts clicks.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"
#include "testing/GameWorld.h"

namespace menu_test {

// The store panel (tagged "store"): the panels it was told to return to.
class StoreProbe : public engine::Component {
  FARSHOT_COMPONENT(StoreProbe, engine::Component)
 public:
  std::vector<engine::Object*> previous;
  void set_prev_panel(engine::Object* panel) { previous.push_back(panel); }
};

// On the main camera: the interface clicks.
class ClickProbe : public engine::Component {
  FARSHOT_COMPONENT(ClickProbe, engine::Component)
 public:
  int clicks = 0;
  void Click() { ++clicks; }
};

class MenuWorld : public testing_support::GameWorld {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads a fresh copy of the menu scene and runs its first frame.
  void open_menu();

  static engine::Object* named(const std::string& name);      // active objects only
  static engine::Object* any_named(const std::string& name);  // active or not
  static bool shown(const std::string& name) { return named(name) != nullptr; }
  static int clicks();

 private:
  int opened_ = 0;
};

}  // namespace menu_test
