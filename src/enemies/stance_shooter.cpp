/*
 * Times shots by the animation instead of a clock: update reduces the clip's normalized time to a
 * whole turn number and calls fire when that number differs from last_turn_. fire then aims the
 * new bullet by writing its mover's target.
 */
#include "enemies/stance_shooter.h"

#include <cmath>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "enemies/enemy_bullet_mover.h"
#include "enemies/enemy_damage.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"
#include "player/golden_effect_controller.h"

namespace game {

FARSHOT_REGISTER(stance_shooter) {
  c.field<&Self::bullet_prefab>("bullet_prefab");
  c.field<&Self::bullet_fire_pos>("bullet_fire_pos");
  c.field<&Self::fire_tag>("fire_tag");
  c.field<&Self::bullet_count>("bullet_count");
}

void stance_shooter::start() {
  anim_ = object().get_in_children<engine::Animator>(true);
  health_ = object().get<enemy_damage>();
  if (engine::Object* hud = engine::find_with_tag(tags::kInGameGui)) hud_ = hud->get<InGameGUI>();
}

void stance_shooter::update() {
  engine::Animator* anim = anim_.get();
  if (!anim || golden_effect_controller::is_golden_bullet || (health_ && health_->is_dead)) return;
  if (hud_ && hud_->Mode != 0) return;
  const engine::AnimatorStateInfo state = anim->current_state();
  if (!state.is_tag(engine::Name(fire_tag))) {
    // Forgetting the turn lets the next entry into the stance fire at once, even if it starts at
    // turn 0 again.
    last_turn_ = -1;
    return;
  }
  // Times 0.3 and 0.9 both give turn 0 and share one bullet; 1.05 gives turn 1 and the next.
  const int turn = static_cast<int>(std::floor(state.normalized_time));
  if (turn == last_turn_) return;
  last_turn_ = turn;
  fire();
}

void stance_shooter::fire() {
  engine::Object* at = bullet_fire_pos.get();
  if (!bullet_prefab || !at) return;
  engine::Object* bullet = engine::instantiate(bullet_prefab, at->position(), engine::identity_rotation());
  auto* mover = bullet ? bullet->get<enemy_bullet_mover>() : nullptr;
  if (!mover) return;
  engine::Object* player = engine::find_with_tag(tags::kPlayer);
  engine::Object* cam = main_camera_object();
  auto& rng = engine::random();
  // Falls back from the camera to the player and then to the firing point itself, so there is
  // always a point to scatter around.
  const engine::Vec3 base = cam ? cam->position() : (player ? player->position() : at->position());
  mover->target = base + engine::Vec3(static_cast<float>(rng.range(-2, 1)), rng.range(-1.5f, 0.5f), 0);
  // Bullets 5, 10, 15 and so on drop the scatter; the count rises even when no player is found.
  if (++bullet_count % 5 == 0 && player) mover->target = player->position();
  announce("play_fire_sound");
}

}  // namespace game
