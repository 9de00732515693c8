#pragma once
// Private to engine_physics: which colliders touch or overlap, step by step.
// Enter and exit events are the difference between two steps and go out
// after the step; a collider that leaves the simulation ends its pairs at
// once.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

namespace engine::physics::detail {

class ContactTracker {
 public:
  // Collection after a step. normal points from b toward a; velocity is a's minus b's.
  void touch(Collider& a, Collider& b, const Vec3& point, const Vec3& normal, const Vec3& velocity);
  void overlap(Collider& a, Collider& b);
  // Ends the collection: delivers this step's enters and exits.
  void finish_step();
  // c leaves the simulation; body is the body it moved with. Exits go out now.
  void drop(Collider& c, Rigidbody* body);
  void clear();

 private:
  struct Key {
    Collider* a;
    Collider* b;
    bool trigger;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct State {  // as seen from a
    Vec3 point{0.f}, normal{0.f}, velocity{0.f};
  };
  struct Event {
    Ref<Collider> a, b;
    std::uint64_t a_serial, b_serial;
    bool trigger, enter;
    State state;
  };
  using Pairs = std::unordered_map<Key, State, KeyHash>;

  static Key key(Collider& x, Collider& y, bool trigger);
  static Event event(const Key& k, const State& s, bool enter);
  static void sort(std::vector<Event>& events);
  static void deliver(const std::vector<Event>& events, Collider* dropped = nullptr, Rigidbody* dropped_body = nullptr);

  Pairs current_, next_;
};

}  // namespace engine::physics::detail
