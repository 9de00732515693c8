#include "menus/tutorial.h"

#include "core/PrefKeys.h"
#include "core/Wiring.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(tutorial) {
  c.field<&Self::move_tut_panel>("move_tut_panel");
  c.field<&Self::zoom_btn_panel>("zoom_btn_panel");
  c.field<&Self::shoot_tut_panel>("shoot_tut_panel");
  c.handler<&Self::move_tut>("move_tut");
  c.handler<&Self::Zoom_tut>("Zoom_tut");
  c.handler<&Self::zoom_move_tut>("zoom_move_tut");
  c.handler<&Self::complete_tut>("complete_tut");
}

// The guided steps are switched off for every player: "tut" leaves 0 for good
// here, and nothing is left to do for any other value.
void tutorial::start() { set(keys::tut, 100); }

void tutorial::move_tut() {}

void tutorial::Zoom_tut() {
  show(move_tut_panel.get(), false);
  show(zoom_btn_panel.get(), true);
  set(keys::tut, 2);
}

void tutorial::zoom_move_tut() {
  set(keys::tut, 3);
  show(zoom_btn_panel.get(), false);
  show(shoot_tut_panel.get(), true);
}

void tutorial::complete_tut() {
  set(keys::tut, 5);
  show(shoot_tut_panel.get(), false);
  is_tut_running = false;
  object().set_active(false);
}

}  // namespace game
