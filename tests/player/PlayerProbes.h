#pragma once
// Components that record what the player's weapons send, and a small range:
// a main camera at the origin looking along +Z and targets on its centre line.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "testing/GameWorld.h"

namespace game {
class Gun;
}

namespace player_probes {

// Put on soldiers, the player and the announcer.
class Receiver : public engine::Component {
  FARSHOT_COMPONENT(Receiver, engine::Component)
 public:
  std::vector<float> damage;  // "damage_is"
  std::vector<float> hurt;    // "make_damage"
  std::vector<std::string> lines;
  void damage_is(float d) { damage.push_back(d); }
  void make_damage(float d) { hurt.push_back(d); }
  void play_head_shot() { lines.push_back("play_head_shot"); }
  void play_golden_shot() { lines.push_back("play_golden_shot"); }
};

class Range : public testing_support::GameWorld {
 protected:
  void SetUp() override;

  // A target with a box collider `distance` units down the view line.
  engine::Object* target(engine::Tag tag, float distance, engine::Object* parent = nullptr);
  // A soldier: root tagged "enemy_soldier" with a Receiver, a head below it.
  engine::Object* soldier(float distance);
  // A weapon with the short test clips, its projectile and golden bullet.
  game::Gun* gun(bool semi_auto, bool machine_gun = false, bool launcher = false);
  template <class T>
  static int count_of() {
    return static_cast<int>(engine::world().find_all_components<T>().size());
  }
  // Fires with the rate limit out of the way.
  void fire(game::Gun* g);

  engine::Object* camera = nullptr;
};

}  // namespace player_probes
