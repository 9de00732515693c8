/*
 * Checks every touch on the button's picture each frame and, when one ends there, moves the static
 * zoom index in Gun by one step, so all zoom buttons share that one index.
 */
#include "player/ZoomInOut.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenTexture.h"
#include "player/Gun.h"

namespace game {

FARSHOT_REGISTER(ZoomInOut) {
  c.field<&Self::guiBtn>("guiBtn");
  c.field<&Self::imgActive>("imgActive");
  c.field<&Self::imgSimple>("imgSimple");
  c.field<&Self::btnType>("btnType");
  c.handler<&Self::ButtonPressedAction>("ButtonPressedAction");
}

void ZoomInOut::start() {
  if (guiBtn) guiBtn->texture = imgSimple;
}

void ZoomInOut::update() {
  if (!guiBtn) return;
  for (const engine::Touch& t : engine::input::touches()) {
    if (!guiBtn->hit_test(t.position)) continue;
    if (t.phase == engine::TouchPhase::began) {
      guiBtn->texture = imgActive;
    } else if (t.phase == engine::TouchPhase::ended) {
      guiBtn->texture = imgSimple;
      engine::log::info("here");
      ButtonPressedAction();
    }
  }
}

void ZoomInOut::ButtonPressedAction() {
  if (btnType == ZoomButtonType::zoomIn) {
    // Stepping in is allowed from 0, 1 and 2, which makes 3 the highest index; stepping out stops
    // at 0.
    if (Gun::IndexZoom <= 2) ++Gun::IndexZoom;
  } else if (Gun::IndexZoom > 0) {
    --Gun::IndexZoom;
  }
}

}  // namespace game
