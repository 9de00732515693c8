#include "player/bullet_manager.h"

namespace game {

FARSHOT_REGISTER(bullet_manager) {
  c.field<&Self::bullet_damage_capacity>("bullet_damage_capacity");
  c.field<&Self::is_sound_on>("is_sound_on");
  c.field<&Self::enemy_tag>("enemy_tag");
  c.handler<&Self::set_enemy_tag>("set_enemy_tag");
  c.handler<&Self::set_bullet_damage_capacity>("set_bullet_damage_capacity");
}

bool bullet_manager::should_golden_bullet() const {
  return engine::world().count_with_tag(engine::Tag(enemy_tag)) == 1;
}

void bullet_manager::set_enemy_tag(const std::string& tag) {
  if (!tag.empty()) enemy_tag = tag;
}

}  // namespace game
