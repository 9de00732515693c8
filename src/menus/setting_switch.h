#pragma once
// A settings row of two choices for an on/off setting (`setting`: "invert_y",
// "vsync", "subtitles"...): its buttons call turn_on and turn_off, the
// setting is stored and applies at once, and the choice in force is lit. The
// fullscreen row shows the window as it is (F11 switches it too).
#include <string>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace game {

class setting_switch : public engine::Component {
  FARSHOT_COMPONENT(setting_switch, engine::Component)
 public:
  std::string setting = "invert_y";
  engine::Ref<engine::Object> on_button, off_button;

  // The setting reads as on.
  bool on() const;
  void turn_on();
  void turn_off();

  void start() override;
  void update() override;

 private:
  void set_to(bool on);
};

}  // namespace game
