#pragma once
// The screen fade overlay (tagged "fade"): "fade_in" cross-fades its clip
// animation to the clip named anim_name.
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Animation;
}

namespace game {

class fade : public engine::Component {
  FARSHOT_COMPONENT(fade, engine::Component)
 public:
  engine::Ref<engine::Animation> anim;  // the clip animation of its own object
  std::string anim_name;

  void awake() override;
  void fade_in();
};

}  // namespace game
