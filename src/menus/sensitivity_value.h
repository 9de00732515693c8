#pragma once
// The aiming sensitivity slider: shows half of the stored "sen_value" and
// hands the look component twice what it shows.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Slider;
}

namespace game {

class sensitivity_value : public engine::Component {
  FARSHOT_COMPONENT(sensitivity_value, engine::Component)
 public:
  engine::Ref<engine::Slider> sen_slider;

  void awake() override { set_value(); }
  void on_enable() override { set_value(); }
  void start() override { set_value(); }

  void set_value();
  void on_slider_change();
};

}  // namespace game
