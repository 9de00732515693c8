/*
 * Switches a character between an animated body and a limp one made of jointed parts, and bends
 * single bones for hits that do not fell it. While it is animated, fixed_update records bone
 * poses, so that go_limp can hand each part the motion it already had. Going limp stops the
 * animation, enables the part bodies and makes or re-enables the joints; blend_to_animation undoes
 * this and fades from the fallen pose. late_update drives the reactions, the blend and the
 * settling, and the limp state excludes the first two.
 */
#include "engine/physics/HumanoidRagdoll.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

FARSHOT_REGISTER(HumanoidRagdoll) {
  c.field<&Self::min_hit_interval>("min_hit_interval");
  c.field<&Self::hit_reaction_time>("hit_reaction_time");
  c.field<&Self::max_reaction_angle>("max_reaction_angle");
  c.field<&Self::reaction_per_torque>("reaction_per_torque");
  c.field<&Self::blend_time>("blend_time");
  c.field<&Self::head_tag>("head_tag");
  c.field<&Self::part_tag>("part_tag");
  c.field<&Self::settle_time>("settle_time");
  c.field<&Self::settle_speed>("settle_speed");
  c.field<&Self::settle_calm_time>("settle_calm_time");
  c.field<&Self::limbs_meet_others>("limbs_meet_others");
  c.handler<&Self::start_ragdoll>("start_ragdoll");
  c.handler<&Self::blend_to_animation>("blend_to_animation");
}

namespace {

// A push this far from a part's centre is taken at the centre (a point
// from another part, or none at all, would spin it wildly).
constexpr float kMaxPushArm = 1.f;

// Visits o first and then its children, depth first. fn must not add or remove components or
// children, because the loops are iterating over those lists.
template <class Fn>
void each_component_in_tree(Object& o, Fn&& fn) {
  for (auto& c : o.components()) fn(*c);
  for (Object* child : o.children()) each_component_in_tree(*child, fn);
}

// Finds the nearest part above o, with root itself as the last candidate. Objects without a part
// are passed over, so helper objects between two bones do not break the chain. The topmost part
// gets null and therefore no joint.
RagdollBodyPart* parent_part(const Object& o, const Object& root) {
  for (Object* p = o.parent(); p && p != root.parent(); p = p->parent())
    if (auto* part = p->get<RagdollBodyPart>()) return part;
  return nullptr;
}

// Limits that keep a limp body looking human (degrees).
struct Limits {
  float twist, swing1, swing2;
};
bool is_limb(const std::string& bone) {
  return bone.starts_with("upper_arm") || bone.starts_with("forearm") || bone.starts_with("thigh") ||
         bone.starts_with("shin");
}

Limits limits_for(const std::string& bone) {
  if (bone == "head") return {30, 35, 35};
  if (bone == "spine") return {20, 25, 25};
  if (bone.starts_with("upper_arm")) return {45, 75, 75};
  if (bone.starts_with("thigh")) return {20, 60, 30};
  // Bones with any other name get these limits.
  return {20, 30, 30};
}

Joint* add_joint(Object& bone) {
  const std::string& name = bone.name();
  if (name.starts_with("forearm") || name.starts_with("shin")) {
    auto* h = bone.add<HingeJoint>();
    h->axis = vec::right;
    // Elbows fold forward, knees backward.
    h->min_angle = name.starts_with("forearm") ? -5.f : -130.f;
    h->max_angle = name.starts_with("forearm") ? 130.f : 5.f;
    return h;
  }
  auto* j = bone.add<CharacterJoint>();
  j->axis = vec::up;  // twist along the bone
  j->swing_axis = vec::right;
  Limits l = limits_for(name);
  j->twist_limit = l.twist;
  j->swing1_limit = l.swing1;
  j->swing2_limit = l.swing2;
  return j;
}

}  // namespace

void HumanoidRagdoll::awake() { initialize(); }

// May run more than once: it gathers the parts afresh, reuses bodies that exist and adds those
// that are missing. go_limp calls it again, so parts added since the last run take part in the
// fall.
void HumanoidRagdoll::initialize() {
  std::vector<RagdollBodyPart*> found = object().get_all_in_children<RagdollBodyPart>(true);
  // Sorted by index, whatever the tree's order. The positions in parts_ also number the slots of
  // poses_ and last_poses_.
  std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->index < b->index; });
  parts_.assign(found.begin(), found.end());
  const int group = static_cast<int>(object().handle().index);  // parts never push each other
  for (RagdollBodyPart* p : found) {
    Object& bone = p->object();
    const Tag tag = bone.name() == "head" ? head_tag : part_tag;
    if (tag != kUntagged) bone.set_tag(tag);
    Rigidbody* rb = p->body();
    if (!rb) rb = bone.add<Rigidbody>();
    rb->mass = p->mass;
    rb->use_gravity = true;
    rb->collision_group = group;
    // With limbs_meet_others off, arms and legs ignore bodies of other groups, while the head,
    // spine and hips still meet them.
    rb->meets_other_groups = limbs_meet_others || !is_limb(bone.name());
  }
  // The one body that stands for the whole character while it is not limp. It is kinematic and
  // without gravity, so it follows its object instead of falling.
  Rigidbody* living = living_body_.get();
  if (!living) living = object().get<Rigidbody>();
  if (!living) living = object().add<Rigidbody>();
  living_body_ = living;
  living->is_kinematic = true;
  living->use_gravity = false;
  living->collision_group = group;
  // Passing the present state lets a repeated call bring newly found bodies in line without
  // changing whether the character is limp.
  use_part_bodies(limp_);
}

Rigidbody* HumanoidRagdoll::living_body() const { return living_body_.get(); }

// The colliders move with the nearest enabled body above them: the parts'
// own while limp, the living body otherwise.
void HumanoidRagdoll::use_part_bodies(bool limp) {
  if (Rigidbody* living = living_body_.get()) living->set_enabled(!limp);
  for (RagdollBodyPart* p : parts()) {
    Rigidbody* rb = p->body();
    if (!rb) continue;
    rb->is_kinematic = !limp;
    rb->set_enabled(limp);
  }
}

std::vector<RagdollBodyPart*> HumanoidRagdoll::parts() const {
  std::vector<RagdollBodyPart*> out;
  for (auto& r : parts_)
    if (RagdollBodyPart* p = r.get()) out.push_back(p);
  return out;
}

RagdollBodyPart* HumanoidRagdoll::part(int index) const {
  for (auto& r : parts_)
    if (RagdollBodyPart* p = r.get(); p && p->index == index) return p;
  return nullptr;
}

bool HumanoidRagdoll::start_ragdoll_from_hit_parts(const std::vector<int>& part_indices, const Vec3& force,
                                                   const Vec3& point) {
  // The body goes limp even when the push is then refused for coming too soon; the result tells
  // only about the push.
  go_limp();
  return push(part_indices, force, point);
}

void HumanoidRagdoll::start_ragdoll() { go_limp(); }

void HumanoidRagdoll::go_limp() {
  // A second call while limp changes nothing, so the velocities and the settling clock are not
  // reset.
  if (limp_) return;
  initialize();
  reactions_.clear();
  blend_from_.clear();
  blend_elapsed_ = -1;
  set_animation_enabled(false);
  limp_ = true;
  limp_elapsed_ = calm_elapsed_ = 0;
  settled_ = false;
  use_part_bodies(true);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    RagdollBodyPart* p = parts_[i].get();
    Rigidbody* rb = p ? p->body() : nullptr;
    if (!rb) continue;
    // An earlier fall may have left this body at rest.
    rb->wake_up();
    // Must come before the pose histories are cleared below, since motion_of reads them.
    const Motion m = motion_of(i, rb->world_center_of_mass());
    rb->set_velocity(m.velocity);
    rb->set_angular_velocity(m.angular_velocity);
  }
  // With both histories empty, motion_of reports no motion until fixed_update has recorded two
  // steps after the character is up again.
  poses_.clear();
  last_poses_.clear();
  // Joints are made at the first fall and kept; later falls only switch them back on.
  if (joints_made_)
    set_joints_enabled(true);
  else
    make_joints();
}

bool HumanoidRagdoll::push(const std::vector<int>& part_indices, const Vec3& force, const Vec3& point) {
  if (part_indices.empty()) return true;
  double now = time().time();
  // One interval covers the whole body, whichever parts are hit, and hit_reaction on a limp body
  // shares it. A refused push does not restart the interval. An empty list returned above without
  // touching it.
  if (now - last_push_ < min_hit_interval) return false;
  last_push_ = now;
  wake();
  for (int index : part_indices) {
    RagdollBodyPart* p = part(index);
    Rigidbody* rb = p ? p->body() : nullptr;
    if (!rb) continue;
    Vec3 centre = rb->world_center_of_mass();
    // A point 0.4 from the centre is used as it is and adds spin; one 3 away is replaced by the
    // centre and only moves the part.
    Vec3 at = glm::length(point - centre) <= kMaxPushArm ? point : centre;
    rb->add_force_at_position(force, at, ForceMode::impulse);
  }
  return true;
}

void HumanoidRagdoll::make_joints() {
  joints_made_ = true;
  for (RagdollBodyPart* p : parts()) {
    Object& bone = p->object();
    // A bone that already has a joint keeps it with its own limits.
    if (bone.get<Joint>()) continue;
    RagdollBodyPart* parent = parent_part(bone, object());
    if (!parent || !parent->body()) continue;
    Joint* j = add_joint(bone);
    j->connected_body = parent->body();  // read when the joint is built, at the next flush
  }
}

void HumanoidRagdoll::set_joints_enabled(bool enabled) {
  for (RagdollBodyPart* p : parts())
    for (Joint* j : p->object().get_all<Joint>()) j->set_enabled(enabled);
}

void HumanoidRagdoll::set_animation_enabled(bool enabled) {
  if (enabled) {
    for (auto& r : stopped_animation_)
      if (Component* c = r.get()) c->set_enabled(true);
    stopped_animation_.clear();
    return;
  }
  // By name, so the physics module needs no link to the animation module.
  const ClassInfo* animator = ClassRegistry::find("Animator");
  const ClassInfo* animation = ClassRegistry::find("Animation");
  each_component_in_tree(object(), [&](Component& c) {
    bool is_animation = (animator && c.info().is_a(*animator)) || (animation && c.info().is_a(*animation));
    if (!is_animation || !c.enabled()) return;
    c.set_enabled(false);
    stopped_animation_.emplace_back(&c);
  });
}

void HumanoidRagdoll::blend_to_animation() {
  if (!limp_) return;
  // The joints are switched off before the part bodies turn kinematic and are disabled.
  set_joints_enabled(false);
  limp_ = false;
  blend_from_.clear();
  use_part_bodies(false);
  for (RagdollBodyPart* p : parts()) {
    // Keeps the fallen pose in local space, so the blend follows the character if its root moves
    // meanwhile. It must be taken before the animation starts writing bones again.
    Object& bone = p->object();
    blend_from_.push_back({&bone, bone.local_position(), bone.local_rotation()});
  }
  set_animation_enabled(true);
  // Zero or more means a blend is running; -1 means none.
  blend_elapsed_ = 0;
}

void HumanoidRagdoll::hit_reaction(int part_index, const Vec3& force, const Vec3& point) {
  RagdollBodyPart* p = part(part_index);
  if (!p) return;
  if (limp_) {
    push({part_index}, force, point);
    return;
  }
  Object& bone = p->object();
  // Measured from the bone's origin, the joint it bends about, not from the centre of mass that
  // push uses.
  Vec3 arm = point - bone.position();
  if (glm::length(arm) > kMaxPushArm) arm = Vec3(0.f);
  Vec3 torque = glm::cross(arm, force);
  float strength = glm::length(torque);
  // No bend results when the push passes through the joint, or when the point was too far and the
  // arm was zeroed. Returning here also avoids dividing by zero below.
  if (strength < 1e-6f) return;
  Quat parent_rotation = bone.parent() ? bone.parent()->rotation() : Quat(1, 0, 0, 0);
  Reaction r;
  r.bone = &bone;
  // The torque is in world space, but a local rotation is relative to the parent, so the axis is
  // turned into the parent's space.
  r.axis = glm::inverse(parent_rotation) * (torque / strength);
  // The angle grows with the torque up to a cap: an arm of 0.2 and a force of 50 at right angles
  // give 10, hence 10 × reaction_per_torque degrees at most max_reaction_angle.
  r.angle = std::min(strength * reaction_per_torque, max_reaction_angle) * kDeg2Rad;
  r.elapsed = 0;
  r.base = r.written = bone.local_rotation();
  reactions_.push_back(r);
}

void HumanoidRagdoll::fixed_update() {
  if (limp_) return;
  // The swap turns the newest poses into the previous ones and reuses the older buffer for this
  // step.
  std::swap(poses_, last_poses_);
  last_posed_at_ = posed_at_;
  poses_.resize(parts_.size());
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Object* bone = parts_[i] ? &parts_[i]->object() : nullptr;
    // A part that is gone still fills its slot, so the later slots keep matching parts_.
    poses_[i] = bone ? Pose{bone->position(), bone->rotation()} : Pose{Vec3(0.f), Quat(1, 0, 0, 0)};
  }
  posed_at_ = time().time();
}

// As a kinematic body following the bone would have moved over the last
// step: still when the bone was not posed at the last two steps.
HumanoidRagdoll::Motion HumanoidRagdoll::motion_of(std::size_t part, const Vec3& centre) const {
  const double dt = posed_at_ - last_posed_at_;
  if (part >= poses_.size() || part >= last_poses_.size() || last_posed_at_ < 0 || dt <= 0 ||
      dt > 1.5 * time().fixed_delta_time())
    return {};
  const Pose& now = poses_[part];
  const Pose& before = last_poses_[part];
  // Takes the centre into the bone's space with the present pose and back out with the previous
  // one, which shows where the same spot was a step ago. This includes the speed due to turning. A
  // spot that moved 0.1 in 0.02 s gets 5 per second.
  const Vec3 was = before.position + before.rotation * (glm::inverse(now.rotation) * (centre - now.position));
  Quat turn = glm::normalize(now.rotation * glm::inverse(before.rotation));
  // A quaternion and its negative are the same rotation; a positive w picks the turn of at most
  // 180 degrees, so a small turn is not read as nearly a full one.
  if (turn.w < 0) turn = -turn;
  const float angle = glm::angle(turn);
  const Vec3 spin = angle > 1e-6f ? glm::axis(turn) * angle : Vec3(0.f);
  return {(centre - was) / static_cast<float>(dt), spin / static_cast<float>(dt)};
}

void HumanoidRagdoll::late_update() {
  float dt = time().delta_time();
  if (!reactions_.empty()) run_reactions(dt);
  if (blend_elapsed_ >= 0) run_blend(dt);
  if (limp_) run_settle(dt);
}

// Back to moving, all parts at once, and settling anew.
void HumanoidRagdoll::wake() {
  // Bodies need waking only after settling, but the clocks restart either way, so each accepted
  // push gives the body a full settle_time again.
  if (settled_)
    for (RagdollBodyPart* p : parts())
      if (Rigidbody* rb = p->body()) rb->wake_up();
  settled_ = false;
  limp_elapsed_ = calm_elapsed_ = 0;
}

void HumanoidRagdoll::run_settle(float dt) {
  // A settle_time of zero or less turns settling off.
  if (settle_time <= 0 || dt <= 0) return;
  if (settled_) {
    // A push or a blast woke a part: the whole body moves on, and settles again.
    const auto parts_now = parts();
    if (std::all_of(parts_now.begin(), parts_now.end(),
                    [](RagdollBodyPart* p) { return !p->body() || p->body()->is_resting(); }))
      return;
    wake();
  }
  limp_elapsed_ += dt;
  bool calm = true;
  for (RagdollBodyPart* p : parts()) {
    Rigidbody* rb = p->body();
    // The same threshold serves for linear and angular speed, and one part above it keeps the
    // whole body from counting as calm.
    if (rb && (glm::length(rb->velocity()) > settle_speed || glm::length(rb->angular_velocity()) > settle_speed)) {
      calm = false;
      break;
    }
  }
  // Calm must be unbroken; one lively frame starts the count again.
  calm_elapsed_ = calm ? calm_elapsed_ + dt : 0;
  // Either clock is enough. With settle_time 5 and settle_calm_time 0.5, a body that lies calm
  // from second 2 rests at about 2.5, and one that keeps twitching rests at 5.
  if (limp_elapsed_ < settle_time && calm_elapsed_ < settle_calm_time) return;
  settled_ = true;
  for (RagdollBodyPart* p : parts())
    if (Rigidbody* rb = p->body()) rb->rest();
}

// The bend rises and falls like half a sine over hit_reaction_time, on top
// of whatever the animation wrote this frame.
void HumanoidRagdoll::run_reactions(float dt) {
  for (Reaction& r : reactions_) {
    Object* bone = r.bone.get();
    if (!bone) continue;
    // Unchanged since we wrote it: the animation did not write this bone.
    if (bone->local_rotation() != r.written) r.base = bone->local_rotation();
    r.elapsed += dt;
    float t = hit_reaction_time > 0 ? std::min(1.f, r.elapsed / hit_reaction_time) : 1.f;
    // For a 10 degree reaction over 0.4 s, the bend is about 7.1 degrees at 0.1 s, 10 at 0.2 s and
    // back to none at 0.4 s.
    float angle = r.angle * std::sin(t * kPi);
    bone->set_local_rotation(glm::angleAxis(angle, r.axis) * r.base);
    // Read back from the bone, so the exact comparison above still holds if storing the rotation
    // alters it slightly.
    r.written = bone->local_rotation();
  }
  // Removed only after the last write, which used t = 1 and so left the bone at its base rotation.
  std::erase_if(reactions_, [&](const Reaction& r) { return !r.bone.get() || r.elapsed >= hit_reaction_time; });
}

void HumanoidRagdoll::run_blend(float dt) {
  blend_elapsed_ += dt;
  // With blend_time 0.5, t is 0.25 after 0.125 s: three quarters fallen pose, one quarter the
  // bone's present pose. A blend_time of zero or less gives t = 1 and ends the blend in its first
  // frame.
  float t = blend_time > 0 ? std::min(1.f, blend_elapsed_ / blend_time) : 1.f;
  for (BlendStart& b : blend_from_) {
    Object* bone = b.bone.get();
    if (!bone) continue;
    bone->set_local_position(glm::mix(b.position, bone->local_position(), t));
    bone->set_local_rotation(glm::slerp(b.rotation, bone->local_rotation(), t));
  }
  if (t >= 1) {
    blend_elapsed_ = -1;
    blend_from_.clear();
  }
}

}  // namespace engine
