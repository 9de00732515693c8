#include "util/escape_button.h"

#include "core/ControlBindings.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace game {

FARSHOT_REGISTER(escape_button) {}

void escape_button::on_enable() { shown_at_ = ++next_shown_; }

escape_button* escape_button::top() {
  escape_button* best = nullptr;
  for (escape_button* b : engine::world().find_all_components<escape_button>())
    if (b->is_active_and_enabled() && (!best || b->shown_at_ > best->shown_at_)) best = b;
  return best;
}

// Only the button on top acts. One it shows (RESUME shows the pause button
// again) joins the frame ticks only from the next frame, when the press is over.
// While the rebinding screen waits for a key, Escape is its own.
void escape_button::update() {
  if (actions::listening() || !actions::bindings().pressed(actions::back) || top() != this) return;
  if (auto* button = object().get<engine::Button>()) button->click();
}

}  // namespace game
