/*
 * Adds up frame time in timer and switches only the text component, leaving the object itself
 * active.
 */
#include "util/BlinkingText.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(BlinkingText) { c.field<&Self::timer>("timer"); }

void BlinkingText::update() {
  auto* text = object().get<engine::Text>();
  if (!text) return;
  timer += engine::time().delta_time();
  if (timer >= 0.5f) text->set_enabled(true);
  if (timer >= 1.f) {
    text->set_enabled(false);
    // Any overshoot is dropped: a timer of 1.02 restarts from 0, not 0.02.
    timer = 0;
  }
}

}  // namespace game
