#pragma once
// The HUD's round indicator: one icon per loaded round (entry 0 is a frame
// that never changes) and a small animation when a round was spent.
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace game {

class clip_size_manager : public engine::Component {
  FARSHOT_COMPONENT(clip_size_manager, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> bullets;
  engine::Ref<engine::Object> fired_bullet_anim;
  int last_time_bullets = 0;

  void set_bullet_active(int n);
  void start() override;
};

}  // namespace game
