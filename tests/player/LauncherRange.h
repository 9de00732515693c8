#pragma once
// A small range for the mount's weapons: a main camera at the origin looking
// along +Z, a HUD that lets the mission run, and test templates for a shot
// that stays put ("shot") and a player bullet ("bullet").
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Object.h"
#include "testing/GameWorld.h"

namespace game {
class InGameGUI;
class WeaponLauncher;
}  // namespace game

namespace launcher_range {

// Counts the explosions it is told of: "explode" from an impact.
class ExplodeProbe : public engine::Component {
  FARSHOT_COMPONENT(ExplodeProbe, engine::Component)
 public:
  int vehicle_explodes = 0;          // "explode" with no point (vehicles)
  std::vector<engine::Vec3> points;  // "explode"(point) (soldiers)
  void explode(const engine::Value& v);
};

class Range : public testing_support::GameWorld {
 protected:
  void SetUp() override;

  // A launcher on its own object at the origin, facing +Z, firing "shot".
  game::WeaponLauncher* launcher(const char* name = "launcher");
  // An object with an ExplodeProbe and a box collider.
  engine::Object* probe(engine::Tag tag, engine::Vec3 at);
  static int count_named(const std::string& name);

  engine::Object* camera = nullptr;
  game::InGameGUI* gui = nullptr;
};

}  // namespace launcher_range
