/*
 * Animates an image in two stages: its child's fill runs from 0 to 1, and only then does the
 * object grow to a size picked at random in start. Two running fractions carry the progress
 * between frames.
 */
#include "player/scratch_effect.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace game {

FARSHOT_REGISTER(scratch_effect) {
  c.field<&Self::time_of_scrath>("time_of_scrath");
  c.field<&Self::time_of_scaling>("time_of_scaling");
  c.field<&Self::child_image>("child_image");
  c.field<&Self::smoother>("smoother");
  c.field<&Self::initial_scale>("initial_scale");
}

void scratch_effect::start() {
  auto& rnd = engine::random();
  final_scale = {rnd.range(2.5f, 3.f), rnd.range(1.f, 1.3f), 1.f};
  object().set_local_scale(initial_scale);
  if (auto* fill = child_image.get()) fill->fill_amount = 0;
  my_image = object().get<engine::Image>();
}

void scratch_effect::update() {
  // Width is the end test: once x reaches its target, nothing more changes.
  if (object().local_scale().x >= final_scale.x) return;
  const float dt = engine::time().delta_time();
  auto* fill = child_image.get();
  // Without a child image the fill stage is skipped and growth starts at once.
  if (fill && fill->fill_amount <= 0.99f) {
    // With a fill time of 0.25 s, a 0.05 s frame adds 0.2.
    scrath_lerper += dt / time_of_scrath;
    fill->fill_amount = std::lerp(0.f, 1.f, std::clamp(scrath_lerper, 0.f, 1.f));
    return;
  }
  scaling_lerper += dt / time_of_scaling;
  float t = std::clamp(scaling_lerper, 0.f, 1.f);
  object().set_local_scale(initial_scale + (final_scale - initial_scale) * t);
}

}  // namespace game
