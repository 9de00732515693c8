/*
 * Answers from a fresh count of the objects carrying enemy_tag at each call, so no enemies left
 * gives false just as two do.
 */
#include "player/bullet_manager.h"

#include "engine/base/Log.h"

namespace game {

FARSHOT_REGISTER(bullet_manager) {
  c.field<&Self::bullet_damage_capacity>("bullet_damage_capacity");
  c.field<&Self::is_sound_on>("is_sound_on");
  c.field<&Self::enemy_tag>("enemy_tag");
  c.handler<&Self::set_enemy_tag>("set_enemy_tag");
  c.handler<&Self::set_bullet_damage_capacity>("set_bullet_damage_capacity");
}

bool bullet_manager::should_golden_bullet() const { return engine::world().count_with_tag(enemy_tag) == 1; }

void bullet_manager::set_enemy_tag(const std::string& tag) {
  // Empty text keeps the current tag silently, without the error logged for an unknown one.
  if (tag.empty()) return;
  if (auto found = engine::Tag::find(tag))
    enemy_tag = *found;
  else
    engine::log::error("set_enemy_tag: \"" + tag + "\" is not one of the game's tags");
}

}  // namespace game
