#pragma once
// Small scene builders and an event recorder for the physics tests.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace physics_probes {

// Writes each trigger and collision event its object hears.
class EventLog : public engine::Component {
  FARSHOT_COMPONENT(EventLog, engine::Component)
 public:
  std::vector<std::string> events;
  std::vector<engine::Contact> contacts;
  void on_trigger_enter(engine::Collider& c) override { events.push_back("trigger_enter " + c.object().name()); }
  void on_trigger_exit(engine::Collider& c) override { events.push_back("trigger_exit " + c.object().name()); }
  void on_collision_enter(const engine::Contact& c) override {
    events.push_back("collision_enter " + c.other_object->name());
    contacts.push_back(c);
  }
  void on_collision_exit(const engine::Contact& c) override {
    events.push_back("collision_exit " + c.other_object->name());
  }
};

inline engine::Object* box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size,
                           int layer = 0) {
  auto* o = engine::create_object(name);
  o->set_layer(layer);
  o->set_position(position);
  o->add<engine::BoxCollider>()->size = size;
  return o;
}

inline engine::Rigidbody* body(engine::Object* o, float mass = 1, bool gravity = true) {
  auto* rb = o->add<engine::Rigidbody>();
  rb->mass = mass;
  rb->use_gravity = gravity;
  return rb;
}

}  // namespace physics_probes
