#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine::physics::detail {

namespace {

// The objects whose components hear about a collider: its own and, when it
// rides on a body further up, the body's.
int receivers(Collider& c, Rigidbody* body, Object* out[2]) {
  int n = 0;
  out[n++] = &c.object();
  if (body && &body->object() != &c.object()) out[n++] = &body->object();
  return n;
}

template <class Fn>
void each_component(Object& o, Fn&& fn) {
  // Hooks may add components; those added now hear from the next event on.
  const std::size_t count = o.components().size();
  for (std::size_t i = 0; i < count && i < o.components().size(); ++i) {
    if (!o.active_in_hierarchy()) return;
    fn(*o.components()[i]);
  }
}

struct Side {
  Collider* self;
  Rigidbody* self_body;
  Collider* other;
  Rigidbody* other_body;
};

void send(const Side& s, bool trigger, bool enter, const Vec3& point, const Vec3& normal, const Vec3& velocity) {
  Contact contact{s.self, s.other, &s.other->object(), s.other_body, point, normal, velocity};
  Object* targets[2];
  int n = receivers(*s.self, s.self_body, targets);
  for (int i = 0; i < n; ++i) {
    each_component(*targets[i], [&](Component& c) {
      if (trigger)
        enter ? c.on_trigger_enter(*s.other) : c.on_trigger_exit(*s.other);
      else
        enter ? c.on_collision_enter(contact) : c.on_collision_exit(contact);
    });
  }
}

}  // namespace

std::size_t ContactTracker::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.a);
  h ^= std::hash<const void*>()(k.b) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h ^ static_cast<std::size_t>(k.trigger);
}

// The newer collider (by serial, the order colliders were made in) is a and
// hears of the pair first: a missile meeting a helicopter blows up before the
// helicopter, breaking, leaves the simulation and takes the pair with it.
// Ordered by address, which side heard first changed from run to run.
ContactTracker::Key ContactTracker::key(Collider& x, Collider& y, bool trigger) {
  return x.serial() > y.serial() ? Key{&x, &y, trigger} : Key{&y, &x, trigger};
}

// Exits before enters, each by its colliders' serials: the same order from
// run to run, whatever the map's. Every key's colliders are alive here: one
// that goes is dropped from the pairs at once.
ContactTracker::Event ContactTracker::event(const Key& k, const State& s, bool enter) {
  return {k.a, k.b, k.a->serial(), k.b->serial(), k.trigger, enter, s};
}

void ContactTracker::sort(std::vector<Event>& events) {
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if (x.enter != y.enter) return !x.enter;
    if (x.a_serial != y.a_serial) return x.a_serial > y.a_serial;
    if (x.b_serial != y.b_serial) return x.b_serial > y.b_serial;
    return x.trigger < y.trigger;
  });
}

void ContactTracker::touch(Collider& a, Collider& b, const Vec3& point, const Vec3& normal, const Vec3& velocity) {
  Key k = key(a, b, false);
  bool flipped = k.a != &a;
  next_.try_emplace(k, State{point, flipped ? -normal : normal, flipped ? -velocity : velocity});
}

void ContactTracker::overlap(Collider& a, Collider& b) { next_.try_emplace(key(a, b, true), State{}); }

void ContactTracker::finish_step() {
  std::vector<Event> events;
  for (auto& [k, s] : current_)
    if (!next_.count(k)) events.push_back(event(k, s, false));
  for (auto& [k, s] : next_)
    if (!current_.count(k)) events.push_back(event(k, s, true));
  current_.swap(next_);
  next_.clear();
  sort(events);
  deliver(events);
}

void ContactTracker::drop(Collider& c, Rigidbody* body) {
  std::vector<Event> events;
  for (auto it = current_.begin(); it != current_.end();) {
    if (it->first.a == &c || it->first.b == &c) {
      events.push_back(event(it->first, it->second, false));
      it = current_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(next_, [&](auto& p) { return p.first.a == &c || p.first.b == &c; });
  sort(events);
  deliver(events, &c, body);
}

void ContactTracker::clear() {
  current_.clear();
  next_.clear();
}

void ContactTracker::deliver(const std::vector<Event>& events, Collider* dropped, Rigidbody* dropped_body) {
  // A collider still in the simulation, or the one leaving it now.
  auto live = [&](const Ref<Collider>& r) -> Collider* {
    Collider* c = r.get();
    return c && (c == dropped || c->in_physics()) ? c : nullptr;
  };
  auto body_of = [&](Collider* c) { return c == dropped ? dropped_body : c->attached_rigidbody(); };
  for (const Event& e : events) {
    Collider* a = live(e.a);
    Collider* b = live(e.b);
    if (!a || !b) continue;
    const State& s = e.state;
    send({a, body_of(a), b, body_of(b)}, e.trigger, e.enter, s.point, s.normal, s.velocity);
    if (!(a = live(e.a)) || !(b = live(e.b))) continue;  // a hook took one away
    send({b, body_of(b), a, body_of(a)}, e.trigger, e.enter, s.point, -s.normal, -s.velocity);
  }
}

}  // namespace engine::physics::detail
