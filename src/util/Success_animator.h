#pragma once
// Starts the success panel when it is shown: its animators play
// ("Parent_active"), the objects it covers are hidden, the level label is
// shown and its own sound plays.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class Success_animator : public engine::Component {
  FARSHOT_COMPONENT(Success_animator, engine::Component)
 public:
  std::vector<engine::Ref<engine::Animator>> anim;
  std::vector<engine::Ref<engine::Object>> disable;
  engine::Ref<engine::Object> level_obj;

  void on_enable() override;
};

}  // namespace game
