#include "app/TargetPicker.h"

#include <algorithm>

#include "core/Tags.h"
#include "enemies/enemy_attacking_base.h"
#include "engine/base/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "vehicles/heli_controller.h"
#include "vehicles/humvee_controller.h"

namespace app {
namespace {

// The player's own body and weapons sit on this layer; the gun's ray skips it too.
constexpr int kPlayerLayer = 8;
constexpr float kMaxRange = 1000;      // a shot reaches no farther
constexpr float kSoldierPenalty = 60;  // degrees of turn a soldier counts extra against a vehicle
constexpr float kQuietPenalty = 30;    // and a soldier who does not fight yet against one who does
constexpr float kBoxInset = 0.4f;      // of a vehicle's box size from its centre: inside its faces
constexpr double kSeenSeconds = 3.0;   // how long a sighting is remembered

// Inside the camera's picture, in front of it.
bool on_screen(const engine::Camera& camera, const engine::Vec3& point) {
  const engine::Vec3 p = camera.world_to_screen_point(point);
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::screen::width()) &&
         p.y <= static_cast<float>(engine::screen::height());
}

engine::Object* find_tagged_below(engine::Object& root, const engine::Tag& tag) {
  for (engine::Object* child : root.children()) {
    if (child->tag() == tag) return child;
    if (engine::Object* found = find_tagged_below(*child, tag)) return found;
  }
  return nullptr;
}

// The middle of what is seen of a body part: its collider's centre.
engine::Vec3 centre_of(const engine::Object& part) {
  const auto* collider = part.get<engine::Collider>();
  return part.transform_point(collider ? collider->center : engine::Vec3{0.f});
}

// A vehicle shows any part of its body over cover: its roof, nose, tail and sides.
void add_box_points(const engine::Object& target, std::vector<engine::Vec3>& points) {
  const auto* box = target.get<engine::BoxCollider>();
  if (!box) return;
  const engine::Vec3 reach = box->size * kBoxInset;
  for (const engine::Vec3& offset :
       {engine::Vec3{0, reach.y, 0}, engine::Vec3{0, 0, reach.z}, engine::Vec3{0, 0, -reach.z},
        engine::Vec3{reach.x, 0, 0}, engine::Vec3{-reach.x, 0, 0}})
    points.push_back(target.transform_point(box->center + offset));
}

// Where a marksman aims: the head when the soldier has one, else its chest;
// a vehicle anywhere on its body.
std::vector<engine::Vec3> aim_points(engine::Object& target) {
  std::vector<engine::Vec3> points;
  if (engine::Object* head = find_tagged_below(target, game::tags::kHead)) points.push_back(centre_of(*head));
  if (engine::Object* body = find_tagged_below(target, game::tags::kBody)) {
    engine::Object* chest = body->children().empty() ? body : body->children().front();
    points.push_back(centre_of(*chest));
  }
  points.push_back(target.position() + engine::Vec3{0, 1.2f, 0});
  add_box_points(target, points);
  return points;
}

// The hit is on the target or below it (a soldier of a placed group is not a root).
bool hits_tree(const engine::physics::RayHit& hit, const engine::Object& target) {
  for (const engine::Object* o = hit.object(); o; o = o->parent())
    if (o == &target) return true;
  return false;
}

// Once alarmed a soldier hands over from its walk to an attacking behaviour.
bool fights(const engine::Object& soldier) {
  const auto* attacking = soldier.get<game::enemy_attacking_base>();
  return attacking && attacking->enabled();
}

TargetKind kind_of(const engine::Object& target) {
  if (target.get<game::humvee_controller>()) return TargetKind::humvee;
  if (target.get<game::heli_controller>()) return TargetKind::helicopter;
  if (target.tag() == game::tags::kEnemy) return TargetKind::structure;
  return TargetKind::soldier;
}

// A structure waits until everything that fires is down.
float penalty(const Target& t) {
  switch (t.kind) {
    case TargetKind::soldier:
      return kSoldierPenalty + (t.fighting ? 0 : kQuietPenalty);
    case TargetKind::structure:
      return kSoldierPenalty + 2 * kQuietPenalty;
    default:
      return 0;
  }
}

// Turn from the view's forward to a direction, in degrees.
float turn_to(const engine::Camera& camera, const engine::Vec3& direction) {
  return engine::angle(camera.object().forward(), direction);
}

}  // namespace

std::vector<engine::Object*> TargetPicker::live_targets() {
  std::vector<engine::Object*> all = engine::find_all_with_tag(game::tags::kEnemySoldier);
  for (engine::Object* v : engine::find_all_with_tag(game::tags::kEnemy)) all.push_back(v);
  return all;
}

std::optional<Target> TargetPicker::visible_aim(const engine::Camera& camera, engine::Object& target) const {
  const engine::Vec3 eye = camera.object().position();
  for (const engine::Vec3& point : aim_points(target)) {
    const engine::Vec3 to = point - eye;
    const float distance = glm::length(to);
    if (distance < 0.5f || distance > kMaxRange) continue;
    if (screen_only_ && !on_screen(camera, point)) continue;
    auto hit = engine::physics::raycast(eye, to, distance + 1, engine::physics::all_layers_except(kPlayerLayer));
    if (!hit || !hits_tree(*hit, target)) continue;
    const TargetKind kind = kind_of(target);
    const bool fighting = kind == TargetKind::soldier ? fights(target) : kind != TargetKind::structure;
    return Target{&target, point, distance, kind, fighting};
  }
  return std::nullopt;
}

std::optional<Target> TargetPicker::pick(const engine::Camera& camera, engine::Object* current) {
  const double now = engine::time().frame_time();
  std::optional<Target> best, kept;
  float best_turn = 1e9f;
  seen_fighting_ = 0;
  std::erase_if(seen_, [&](const Seen& s) { return !s.target || now - s.at > kSeenSeconds; });
  for (engine::Object* o : live_targets()) {
    if (avoided(o, now)) continue;
    auto seen = visible_aim(camera, *o);
    if (!seen) continue;
    note_seen(o, now);
    if (seen->kind == TargetKind::soldier && seen->fighting) ++seen_fighting_;
    if (o == current) kept = seen;
    if (kept) continue;
    // Vehicles first: their guns hurt most, and the waves wait for them.
    const float turn = turn_to(camera, seen->aim_point - camera.object().position()) + penalty(*seen);
    if (turn < best_turn) {
      best_turn = turn;
      best = seen;
    }
  }
  return kept ? kept : best;
}

void TargetPicker::note_seen(engine::Object* target, double now) {
  for (Seen& s : seen_)
    if (s.target.get() == target) {
      s.at = now;
      return;
    }
  seen_.push_back({target, now});
}

bool TargetPicker::seen_recently(const engine::Object* target) const {
  return std::any_of(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.target.get() == target; });
}

int TargetPicker::fighting_soldiers() {
  int count = 0;
  for (engine::Object* s : engine::find_all_with_tag(game::tags::kEnemySoldier)) count += fights(*s) ? 1 : 0;
  return count;
}

bool TargetPicker::under_crosshair(const engine::Camera& camera, const engine::Object& target) {
  // The crosshair is drawn where the gun's ray leaves: the middle pixel of the screen.
  const int middle_x = engine::screen::width() / 2, middle_y = engine::screen::height() / 2;
  const engine::Vec2 centre{static_cast<float>(middle_x), static_cast<float>(middle_y)};
  const engine::Ray ray = camera.screen_point_to_ray(centre);
  auto hit =
      engine::physics::raycast(ray.origin, ray.direction, kMaxRange, engine::physics::all_layers_except(kPlayerLayer));
  return hit && hits_tree(*hit, target);
}

void TargetPicker::avoid(engine::Object* target, double until_game_time) {
  std::erase_if(avoided_, [](const Avoided& a) { return !a.target; });
  avoided_.push_back({target, until_game_time});
}

bool TargetPicker::avoided(engine::Object* target, double now) const {
  return std::any_of(avoided_.begin(), avoided_.end(),
                     [&](const Avoided& a) { return a.target.get() == target && now < a.until; });
}

}  // namespace app
