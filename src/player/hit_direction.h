#pragma once
// Where the last hit came from: an arrow on a ring round the crosshair,
// turned toward the shooter as the player turns, fading out in a second and a
// half. The player's health sends "show_hit_from"(the shot's origin).
#include "engine/base/Math.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Image;
}

namespace game {

class hit_direction : public engine::Component {
  FARSHOT_COMPONENT(hit_direction, engine::Component)
 public:
  engine::Ref<engine::Object> pivot;  // turned about the screen's centre
  engine::Ref<engine::Image> arrow;
  float fade_seconds = 1.5f;

  void show_hit_from(engine::Vec3 origin);
  // Degrees the source lies to the right of where the camera faces, -180..180.
  static float bearing_of(const engine::Vec3& origin);

  void start() override;
  void update() override;

 private:
  engine::Vec3 origin_{0.f};
  float left_ = 0;  // seconds of the fade left
};

}  // namespace game
