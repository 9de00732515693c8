/*
 * Shows icons 1 to n and hides the rest; with a starting level of 5, a call with 3 also switches
 * the animation on.
 */
#include "player/clip_size_manager.h"

#include "core/game_data.h"

namespace game {

FARSHOT_REGISTER(clip_size_manager) {
  c.field<&Self::bullets>("bullets");
  c.field<&Self::fired_bullet_anim>("fired_bullet_anim");
  c.handler<&Self::set_bullet_active>("set_bullet_active");
}

void clip_size_manager::start() {
  const int level = game_data::Instance()->ist_clip_size;
  // Runs while last_time_bullets is still 0, so filling the icons does not start the animation.
  set_bullet_active(level);
  last_time_bullets = level;
}

void clip_size_manager::set_bullet_active(int n) {
  if (n < last_time_bullets && fired_bullet_anim) fired_bullet_anim->set_active(true);
  for (int j = 1; j < static_cast<int>(bullets.size()); ++j)
    if (bullets[j]) bullets[j]->set_active(j <= n);
}

}  // namespace game
