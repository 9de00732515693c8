#pragma once
// Components that record what the soldiers' behaviours and shots send.
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace fight_probes {

// On the player: every "make_damage" it takes.
class DamageProbe : public engine::Component {
  FARSHOT_COMPONENT(DamageProbe, engine::Component)
 public:
  std::vector<float> taken;
  void make_damage(float d) { taken.push_back(d); }
};

// On the announcer and the main camera: the lines they are asked to play.
class SoundProbe : public engine::Component {
  FARSHOT_COMPONENT(SoundProbe, engine::Component)
 public:
  int fire_sounds = 0;
  int heavy_fire = 0;
  void play_fire_sound() { ++fire_sounds; }
  void play_under_heavy_fire() { ++heavy_fire; }
};

// On bullet and rocket templates: the target each copy was given, and the
// impact messages a rocket sends itself.
class ShotProbe : public engine::Component {
  FARSHOT_COMPONENT(ShotProbe, engine::Component)
 public:
  static inline std::vector<engine::Vec3>* targets = nullptr;
  static inline std::vector<std::string>* names = nullptr;
  static inline int explosions = 0;
  static inline int actives = 0;
  void start() override;
  void show_explosion() { ++explosions; }
  void Active() { ++actives; }
};

}  // namespace fight_probes
