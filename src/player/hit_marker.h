#pragma once
// The sign at the crosshair that a shot landed: four ticks around the
// centre, white for a body hit, amber for a head shot, red and larger for a
// kill, each with its own sound. It fades over `show_time` real seconds
// (slow motion does not stretch it) and then hides its ticks again.
//
// The player's projectile tells it (`report`) when it arrives.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Image;
}

namespace game {

enum class hit_kind { body, head, kill };

class hit_marker : public engine::Component {
  FARSHOT_COMPONENT(hit_marker, engine::Component)
 public:
  std::vector<engine::Ref<engine::Image>> ticks;
  engine::Color body_color{1, 1, 1, 1};
  engine::Color head_color{1, 0.72f, 0.2f, 1};
  engine::Color kill_color{0.95f, 0.18f, 0.12f, 1};
  // With the player's colour-blind palette: a head shot sky blue, a kill yellow.
  engine::Color safe_head_color{0.34f, 0.71f, 0.91f, 1}, safe_kill_color{0.94f, 0.89f, 0.26f, 1};
  engine::AudioClip body_sound, head_sound, kill_sound;
  float show_time = 0.35f;
  float kill_scale = 1.5f;

  void show_hit(int kind);
  // The marker of the player's HUD, if there is one, shows the hit.
  static void report(hit_kind kind);

  hit_kind shown() const { return shown_; }
  float remaining() const { return remaining_; }

  void start() override;
  void update() override;

 private:
  void paint(float opacity, float scale);
  hit_kind shown_ = hit_kind::body;
  float remaining_ = 0;
};

}  // namespace game
