#pragma once
// A pressable control. A click (pointer down and up on the button) runs the
// on_click bindings when the button is interactable and enabled. While a
// finger that went down on it stays down, is_pressed() is true (for buttons
// that repeat while held). The target graphic (by default the image or text
// on the button's own object) shows the pressed and disabled looks: colours
// multiply the graphic's colour, sprites replace an image's sprite.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button : public Component {
  FARSHOT_COMPONENT(Button, Component)
 public:
  bool interactable = true;
  Ref<Graphic> target_graphic;
  Color normal_color{1.f};
  Color pressed_color{0.78f, 0.78f, 0.78f, 1.f};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  Sprite pressed_sprite;
  Sprite disabled_sprite;
  std::vector<Binding> on_click;
  // Where a gamepad's highlight starts on the panel that shows this button.
  bool focus_first = false;

  bool is_pressed() const;
  // Runs on_click as a click would (nothing when not interactable).
  void click();

  // Pointer events (argument: the finger id).
  void on_pointer_down(int finger);
  void on_pointer_up(int finger);
  void on_pointer_click(int finger);

  // Puts the state's look on the target graphic (the interface does it each frame).
  void show_state();

  void awake() override;
  void on_disable() override;

 private:
  bool usable() const { return interactable && is_active_and_enabled(); }
  std::vector<int> fingers_down_;
};

}  // namespace engine
