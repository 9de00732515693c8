#pragma once
// The music volume slider: edits the stored "music_value" and keeps the
// shared music volume in step (the volume followers apply it).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Slider;
}

namespace game {

class music_senstivity_value : public engine::Component {
  FARSHOT_COMPONENT(music_senstivity_value, engine::Component)
 public:
  engine::Ref<engine::Slider> sen_slider;

  void awake() override { set_value(); }
  void on_enable() override { set_value(); }
  void start() override { set_value(); }

  void set_value();
  void on_slider_change();
};

}  // namespace game
