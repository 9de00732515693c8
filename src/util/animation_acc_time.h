#pragma once
// Slows one clip of a clip animation to 0.3 of its speed (an idle loop that
// should drift rather than bounce).
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class animation_acc_time : public engine::Component {
  FARSHOT_COMPONENT(animation_acc_time, engine::Component)
 public:
  std::string animation_name;
  engine::Ref<engine::Animation> anim_com;  // its own when not set

  void awake() override;
};

}  // namespace game
