/*
 * Drives to one destination chosen at start, then stops and fires. start sets target_point and
 * is_moving, update watches the distance, and arrive ends the drive. explode can come at any point
 * of this and removes the object.
 */
#include "vehicles/humvee_controller.h"

#include "core/Tags.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/DestructibleModel.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/class_of_trans.h"

namespace game {

FARSHOT_REGISTER(humvee_controller) {
  c.field<&Self::my_pos_id>("my_pos_id");
  c.field<&Self::stopping_distance>("stopping_distance");
  c.field<&Self::is_moving>("is_moving");
  c.field<&Self::is_destroyed>("is_destroyed");
  c.field<&Self::weapon>("weapon");
  c.field<&Self::destroyed_car>("destroyed_car");
  c.handler<&Self::set_spawn_id>("set_spawn_id");
  c.handler<&Self::explode>("explode");
}

namespace {
constexpr float kDebrisPush = 10;

class_of_trans* points_tagged(engine::Tag tag) {
  engine::Object* o = engine::find_with_tag(tag);
  return o ? o->get<class_of_trans>() : nullptr;
}

// A missing list counts as empty, so the callers need no null check of their own.
int length(const class_of_trans* list) { return list ? static_cast<int>(list->trasn.size()) : 0; }
}  // namespace

// The spawn id has to be set before this runs, because the destination is chosen here and not
// looked up again.
void humvee_controller::start() {
  is_destroyed = false;
  start_pos_script = points_tagged(tags::kHumveeSpawnPos);
  end_pos_script = points_tagged(tags::kHumveeEndPos);
  max_start_pos = length(start_pos_script.get());
  max_end_pos = length(end_pos_script.get());
  agent = object().get<engine::NavMeshAgent>();

  // The count is tested first: destination_index needs at least one entry, and end_pos_script may
  // be null when there are none.
  engine::Object* destination = max_end_pos > 0 ? end_pos_script->trasn[destination_index()].get() : nullptr;
  if (!destination) {
    engine::log::error("humvee_controller: no humvee destination (humvee_end_pos) on this level");
    return;
  }
  target_point = destination->position();
  if (agent) {
    agent->set_destination(target_point);
    agent->speed = engine::random().range(7.f, 9.f);
  }
  is_moving = true;
  stopping_distance = static_cast<float>(engine::random().range(5, 14));
}

int humvee_controller::destination_index() const {
  // With five destinations id 3 takes entry 3, while id 6 or the initial -1 takes a random one.
  if (my_pos_id >= 0 && my_pos_id < max_end_pos) return my_pos_id;
  return engine::random().range(0, max_end_pos - 1);
}

void humvee_controller::update() {
  if (!is_moving) return;
  if (++counter < 5) return;
  counter = 0;
  // Tested on every fifth call while driving.
  if (engine::distance(object().position(), target_point) <= stopping_distance) arrive();
}

void humvee_controller::arrive() {
  if (agent) agent->stop();
  // Ends the distance checks in update, so the gun is told to fire once.
  is_moving = false;
  if (engine::Object* gun = weapon.get()) gun->send_message("start_firing");
}

void humvee_controller::explode() {
  // Several impacts may send explode; only the first one counts and leaves a wreck.
  if (is_destroyed) return;
  is_destroyed = true;
  ++GameManager::humvee_destroyed;
  // A few pieces thrown off; they are scene roots and outlive the humvee.
  if (auto* model = object().get<engine::DestructibleModel>())
    model->apply_damage(model->health, object().transform_point(model->center), kDebrisPush);
  if (engine::Object* wreck = engine::instantiate(destroyed_car, object().position(), engine::identity_rotation()))
    wreck->set_local_euler_angles(object().local_euler_angles());
  // Comes last, as the debris and the wreck are placed from this object's own transform.
  engine::destroy(&object());
}

}  // namespace game
