#pragma once
// What the settings sliders share: the slider they show a stored setting on,
// shown again on creation, at start and whenever enabled, the change handler
// their slider's binding calls, and a label beside the slider with the
// setting in per cent (`value_text`, when set).
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class setting_slider_base : public engine::Component {
  FARSHOT_COMPONENT(setting_slider_base, engine::Component)
 public:
  engine::Ref<engine::Slider> sen_slider;
  engine::Ref<engine::Text> value_text;

  void awake() override { set_value(); }
  void on_enable() override { set_value(); }
  void start() override { set_value(); }

  // Shows the stored setting and hands it on.
  virtual void set_value() = 0;
  // Stores the slider's value, then shows it again.
  virtual void on_slider_change() = 0;

 protected:
  // Shows v without calling the change binding, which would call back here,
  // and the setting's factor in per cent beside it.
  void show(float v, float factor);
};

}  // namespace game
