/*
 * Flies straight to the first path point, then enables bird_movement_1 and disables itself, so the
 * two do not both move the object. path_below also serves bird_movement_base, which relies on the
 * container being entry 0.
 */
#include "vehicles/heli_movement.h"

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "vehicles/bird_movement_1.h"

namespace game {

FARSHOT_REGISTER(heli_movement) {
  c.field<&Self::speed>("speed");
  c.field<&Self::way_points>("way_points");
  c.field<&Self::target_transform>("target_transform");
  c.field<&Self::counter>("counter");
  c.field<&Self::reached>("reached");
}

namespace {
// Adds the parent before its children: a container holding A, with A1 below it, and then B gives
// container, A, A1, B. The object passed in must not be null.
void collect(engine::Object* o, std::vector<engine::Ref<engine::Object>>& out) {
  out.emplace_back(o);
  for (engine::Object* child : o->children()) collect(child, out);
}
}  // namespace

std::vector<engine::Ref<engine::Object>> heli_movement::path_below(engine::Tag tag) {
  std::vector<engine::Ref<engine::Object>> out;
  if (engine::Object* container = engine::find_with_tag(tag)) collect(container, out);
  return out;
}

void heli_movement::start() {
  auto found = path_below(tags::kHeliWanderingPos);
  // A path set in the scene stays in use when no tagged container exists.
  if (!found.empty()) way_points = std::move(found);
  if (way_points.size() < 2 || !way_points[1]) return;
  target_transform = way_points[1];
  object().look_at(target_transform->position());
}

void heli_movement::update() {
  engine::Object* target = target_transform.get();
  if (!target) return;
  const engine::Vec3 to = target->position();
  object().set_position(engine::move_towards(object().position(), to, speed * engine::time().delta_time()));
  if (++counter < 5) return;
  counter = 0;
  if (engine::distance(object().position(), to) > kArrival) return;
  reached = true;
  enable_if_there<bird_movement_1>(&object(), true);
  set_enabled(false);
}

}  // namespace game
