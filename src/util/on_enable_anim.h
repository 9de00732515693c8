#pragma once
// Plays one clip each time its object is shown, then hides the object when
// the clip has run its length.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class on_enable_anim : public engine::Component {
  FARSHOT_COMPONENT(on_enable_anim, engine::Component)
 public:
  engine::Ref<engine::Animation> anim;
  std::string anim_name;

  void awake() override;
  void on_enable() override;
  engine::Routine wait_for_animation();
};

}  // namespace game
