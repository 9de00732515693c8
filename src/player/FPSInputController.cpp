/*
 * Passes fire and zoom input on to the GunHanddle on the same object and turns the zoom slider
 * into a toggle, with called remembering which side of 0.05 was last acted on.
 */
#include "player/FPSInputController.h"

#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "mission/InGameGUI.h"
#include "player/GunHanddle.h"

namespace game {

FARSHOT_REGISTER(FPSInputController) {
  c.field<&Self::zoom_slider>("zoom_slider");
  c.handler<&Self::zoom_pressed>("zoom_pressed");
  c.handler<&Self::shoot_pressed>("shoot_pressed");
}

void FPSInputController::awake() { gunHanddle = object().get<GunHanddle>(); }

void FPSInputController::start() {
  // The pointer is never locked on this build: the mouse is a finger.
  engine::Object* hud = engine::find_with_tag(tags::kInGameGui);
  gui_script = hud ? hud->get<InGameGUI>() : nullptr;
}

void FPSInputController::zoom_pressed() {
  if (gunHanddle) gunHanddle->Zoom();
}

void FPSInputController::shoot_pressed() {
  if (gunHanddle) gunHanddle->Shoot();
  if (get(keys::tut) == 3)
    if (engine::Object* tutorial = engine::find_with_tag(tags::kTutorial)) tutorial->send_message("complete_tut");
}

void FPSInputController::update() {
  // While Mode is not 0 the slider goes unread; a crossing made meanwhile takes effect once Mode
  // is 0 again.
  if (gui_script && gui_script->Mode != 0) return;
  if (!zoom_slider) return;
  const float v = zoom_slider->value;
  // Raising the slider from 0 to 0.3 toggles once; further moves up there do nothing until it
  // drops below 0.05.
  const bool toggle = (v >= 0.05f && !called) || (v <= 0.05f && called);
  if (!toggle) return;
  zoom_pressed();
  if (engine::Object* fade = engine::find_with_tag(tags::kFade)) fade->send_message("fade_in");
  called = !called;
}

}  // namespace game
