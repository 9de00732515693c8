#pragma once
// The sound of an enemy bullet that misses the player: a whiz as it passes
// within `whiz_distance` of the player's ears, and now and then
// (`ricochet_chance`) a ricochet with sparks where its line, carried on past
// its end point, meets something within `ricochet_reach`. A bullet that
// touched the player makes neither. Sits beside `enemy_bullet_mover`, which
// tells it "bullet_arrived" at the end point.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Collider;
}

namespace game {

class bullet_near_miss : public engine::Component {
  FARSHOT_COMPONENT(bullet_near_miss, engine::Component)
 public:
  std::vector<engine::AudioClip> whiz, ricochet;
  engine::Template ricochet_effect;
  float whiz_distance = 4;
  float ricochet_chance = 0.4f;
  float ricochet_reach = 8;

  void bullet_arrived();
  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  bool whizzed() const { return whizzed_; }

 private:
  void play_whiz();
  engine::Vec3 last_position_{0.f};
  engine::Vec3 heading_{0.f};  // the way the bullet last moved
  float closest_ = 1e9f;
  engine::Vec3 closest_point_{0.f};
  int frames_past_ = 0;  // frames since the closest approach
  bool whizzed_ = false;
  bool hit_player_ = false;
};

}  // namespace game
