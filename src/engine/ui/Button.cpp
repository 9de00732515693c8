/*
 * Tracks which fingers are held on a button, runs its bindings on a click and picks the look for
 * its current state. Pointer handlers maintain fingers_down_, is_pressed reads it, and show_state
 * turns the result into a tint and sprite on the target graphic. Clicks from pointers and from
 * code both go through click(), so they share one usability check.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace engine {

FARSHOT_REGISTER(Button) {
  c.field<&Self::interactable>("interactable");
  c.field<&Self::target_graphic>("target_graphic");
  c.field<&Self::normal_color>("normal_color");
  c.field<&Self::pressed_color>("pressed_color");
  c.field<&Self::disabled_color>("disabled_color");
  c.field<&Self::pressed_sprite>("pressed_sprite");
  c.field<&Self::disabled_sprite>("disabled_sprite");
  c.field<&Self::on_click>("on_click");
  c.field<&Self::focus_first>("focus_first");
  c.handler<&Self::on_pointer_down>("on_pointer_down");
  c.handler<&Self::on_pointer_up>("on_pointer_up");
  c.handler<&Self::on_pointer_click>("on_pointer_click");
  c.handler<&Self::click>("click");
}

void Button::awake() {
  if (!target_graphic) target_graphic = object().get<Graphic>();
}

// Forgets held fingers, so a button disabled during a press does not come back pressed when
// enabled again.
void Button::on_disable() { fingers_down_.clear(); }

bool Button::is_pressed() const { return !fingers_down_.empty() && interactable && is_active_and_enabled(); }

void Button::click() {
  if (usable()) invoke_all(on_click);
}

void Button::on_pointer_down(int finger) {
  if (!usable()) return;
  if (std::find(fingers_down_.begin(), fingers_down_.end(), finger) == fingers_down_.end())
    fingers_down_.push_back(finger);
}

// Skips the usable() check so that a finger lifted after the button stopped being interactable is
// still removed.
void Button::on_pointer_up(int finger) { std::erase(fingers_down_, finger); }

void Button::on_pointer_click(int) { click(); }

void Button::show_state() {
  Graphic* g = target_graphic.get();
  if (!g) return;
  bool image = g->class_info().is_a(Image::static_class());
  // Disabled is tested first and wins over pressed; without a sprite for the state, only the tint
  // is set.
  if (!interactable) {
    g->state_tint = disabled_color;
    if (image && disabled_sprite) g->state_sprite = disabled_sprite;
  } else if (is_pressed()) {
    g->state_tint = pressed_color;
    if (image && pressed_sprite) g->state_sprite = pressed_sprite;
  } else {
    g->state_tint = normal_color;
  }
}

}  // namespace engine
