/*
 * Turns the collider pairs found during a physics step into enter and exit hooks on the components
 * of both sides. Touches and overlaps gather in next_, and finish_step compares them with
 * current_, the pairs of the step before: a pair in one map only becomes an event. The maps are
 * brought up to date before any hook runs, and events travel in a local list, so a hook that
 * disables a collider can re-enter through drop without upsetting a loop over the maps.
 */
#include "engine/physics/detail/ContactTracker.h"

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
  // The count keeps out components added by a hook, and the live size guards the index when a hook
  // removes some.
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

// Ordering by address gives a pair one key whichever way round it is reported. A touch and an
// overlap of the same two colliders stay separate entries.
ContactTracker::Key ContactTracker::key(Collider& x, Collider& y, bool trigger) {
  return &x < &y ? Key{&x, &y, trigger} : Key{&y, &x, trigger};
}

void ContactTracker::touch(Collider& a, Collider& b, const Vec3& point, const Vec3& normal, const Vec3& velocity) {
  Key k = key(a, b, false);
  bool flipped = k.a != &a;
  // State is kept as seen from k.a: if b has the lower address, a normal of (0, 1, 0) is stored as
  // (0, -1, 0). The first point reported in a step wins.
  next_.try_emplace(k, State{point, flipped ? -normal : normal, flipped ? -velocity : velocity});
}

void ContactTracker::overlap(Collider& a, Collider& b) { next_.try_emplace(key(a, b, true), State{}); }

void ContactTracker::finish_step() {
  std::vector<Event> events;
  // An exit carries the state from the last step in which the pair was found.
  for (auto& [k, s] : current_)
    if (!next_.count(k)) events.push_back({k.a, k.b, k.trigger, false, s});
  for (auto& [k, s] : next_)
    if (!current_.count(k)) events.push_back({k.a, k.b, k.trigger, true, s});
  current_.swap(next_);
  next_.clear();
  // Handles are handed out in creation order, so the order is the same from run to run.
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if (x.enter != y.enter) return !x.enter;  // exits first
    if (x.a.handle().index != y.a.handle().index) return x.a.handle().index < y.a.handle().index;
    return x.b.handle().index < y.b.handle().index;
  });
  deliver(events);
}

// The caller passes the body because the collider has already been detached from it.
void ContactTracker::drop(Collider& c, Rigidbody* body) {
  std::vector<Event> events;
  for (auto it = current_.begin(); it != current_.end();) {
    if (it->first.a == &c || it->first.b == &c) {
      events.push_back({it->first.a, it->first.b, it->first.trigger, false, it->second});
      it = current_.erase(it);
    } else {
      ++it;
    }
  }
  // Pairs only in next_ were never announced as entered, so they go without an exit.
  std::erase_if(next_, [&](auto& p) { return p.first.a == &c || p.first.b == &c; });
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
    // Looked up again because the first side's hooks may have disabled or destroyed either
    // collider.
    if (!(a = live(e.a)) || !(b = live(e.b))) continue;  // a hook took one away
    send({b, body_of(b), a, body_of(a)}, e.trigger, e.enter, s.point, -s.normal, -s.velocity);
  }
}

}  // namespace engine::physics::detail
