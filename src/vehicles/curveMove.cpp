/*
 * Slides a panel by blending its local position toward targetToReach while incrementStep grows
 * from 0 to 1. begin restarts the slide from start or on_enable, and update advances it.
 */
#include "vehicles/curveMove.h"

#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/InGameGUI.h"

namespace game {

FARSHOT_REGISTER(curveMove) {
  c.field<&Self::curve>("curve");
  c.field<&Self::speed>("speed");
  c.field<&Self::incrementStep>("incrementStep");
  c.field<&Self::QuickSlideOnEnable>("QuickSlideOnEnable");
  c.field<&Self::quickSlideDistance>("quickSlideDistance");
  c.field<&Self::next_obj>("next_obj");
  c.field<&Self::effect_completed_msg>("effect_completed_msg");
  c.handler<&Self::set_defined_pos>("set_defined_pos");
}

// Must be read before begin shifts the panel, or the shifted place would become the goal.
void curveMove::awake() { targetToReach = object().local_position(); }

void curveMove::start() {
  first_time = false;
  begin();
}

void curveMove::on_enable() {
  // The first enabling comes before start, which does the same work.
  if (first_time) return;
  begin();
}

void curveMove::begin() {
  once = false;
  for (auto& o : next_obj)
    if (o) o->set_active(false);
  // Without the quick slide incrementStep keeps its value, so a panel already past 0.4 shows
  // next_obj again at its next update.
  if (!QuickSlideOnEnable) return;
  object().set_local_position(object().local_position() + quickSlideDistance);
  incrementStep = 0;
}

void curveMove::update() {
  // Stands above the return for finished slides so that it still runs when incrementStep is
  // already 1 or more.
  if (incrementStep >= kShowAt && !once) {
    once = true;
    for (auto& o : next_obj)
      if (o) o->set_active(true);
    if (effect_completed_msg)
      if (engine::Object* hud = engine::find_with_tag(tags::kInGameGui))
        if (auto* gui = hud->get<InGameGUI>()) gui->success_effect_completed();
  }
  if (incrementStep >= 1) return;
  engine::Vec3 at = object().local_position();
  if (engine::time().time_scale() <= kFrozenTimeScale) {
    incrementStep += kFrozenStep;
    at = engine::lerp(at, targetToReach, incrementStep);
  }
  // Blends from the present position, not from the slide's start, so the steps add up and the
  // panel closes in faster than the curve alone says.
  object().set_local_position(engine::lerp(at, targetToReach, curve.evaluate(incrementStep)));
  incrementStep += speed * engine::time().delta_time();
}

void curveMove::set_defined_pos() { object().set_position(targetToReach); }

}  // namespace game
