#pragma once
// A soldier's body that follows its animation while alive and goes limp
// under physics when killed.
//
// The parts are the RagdollBodyPart components below this object (bones
// named hips, spine, head, upper_arm_l/r, forearm_l/r, thigh_l/r, shin_l/r;
// see HumanoidBones.h). While alive the parts' colliders follow the pose the
// animation writes as one kinematic body on this object (the living body:
// one physics object a soldier instead of one a bone), and the parts' own
// bodies are disabled. Going limp disables the living body and enables the
// parts' bodies, dynamic and moving as their bones did, links each part to
// its parent part with a joint (forearms and shins hinge, the others swing
// and twist; joints present in the data are used as they are) and disables
// the "Animator"/"Animation" components of this tree so that nothing writes
// the bones any more.
//
//   ragdoll->start_ragdoll_from_hit_parts({part->index}, ray_direction * 100, hit.point);
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Ref.h"

namespace engine {

class RagdollBodyPart;
class Rigidbody;

class HumanoidRagdoll : public Component {
  FARSHOT_COMPONENT(HumanoidRagdoll, Component)
 public:
  // Game seconds that must pass between two pushes; a push sooner is dropped.
  float min_hit_interval = 0.1f;
  // A hit reaction bends the hit bone away from the hit and back in this time.
  float hit_reaction_time = 0.3f;
  float max_reaction_angle = 25;  // degrees
  // Degrees of bend per unit of torque (newton-metres) of a reaction.
  float reaction_per_torque = 2;
  // Seconds to blend from the limp pose back into the animation.
  float blend_time = 0.5f;
  // The tags the parts take: the head's, and every other part's. Untagged
  // leaves a part's own tag.
  Tag head_tag;
  Tag part_tag;
  // A limp body comes to rest (its parts rest, see Rigidbody::rest(), until
  // a push or a blast moves one of them) once every part has moved slower
  // than settle_speed (metres and radians a second) for settle_calm_time, or
  // at the latest settle_time game seconds after going limp or the last
  // push: left to itself it would twitch on for as long as it lies there.
  // settle_time 0 or less: never put to rest.
  float settle_time = 2.f;
  float settle_speed = 0.5f;
  float settle_calm_time = 0.25f;
  // Whether the arms and legs of a limp body meet other soldiers' bodies.
  // Off, only the torso and the head do: the fallen still heap up, a limb
  // sinking into the heap hardly shows, and a heap of twenty holds a fifth
  // of the contacts it would.
  bool limbs_meet_others = false;

  // Finds the parts, gives each a Rigidbody, its tag and mass, and gives
  // this object the living body. Runs on awake; repeatable.
  void initialize();
  // The kinematic body the parts' colliders move with while alive.
  Rigidbody* living_body() const;
  // The parts by ascending index.
  std::vector<RagdollBodyPart*> parts() const;
  RagdollBodyPart* part(int index) const;

  bool limp() const { return limp_; }
  // Limp and put to rest by settle_time.
  bool settled() const { return settled_; }
  bool blending() const { return blend_elapsed_ >= 0; }

  // Goes limp and pushes each listed part (impulse, newton-seconds) at point;
  // an empty list pushes nothing. False when the push was dropped by
  // min_hit_interval (the body goes limp regardless).
  bool start_ragdoll_from_hit_parts(const std::vector<int>& part_indices, const Vec3& force, const Vec3& point);
  void start_ragdoll();
  // A short bend of one part without going limp; while limp, a push on it.
  void hit_reaction(int part_index, const Vec3& force, const Vec3& point);
  // Back to kinematic parts and the animation, blended over blend_time.
  void blend_to_animation();

  void awake() override;
  void fixed_update() override;
  void late_update() override;

 private:
  struct Reaction {
    Ref<Object> bone;
    Vec3 axis;  // in the bone's parent space
    float angle, elapsed;
    Quat base, written;
  };
  struct BlendStart {
    Ref<Object> bone;
    Vec3 position;
    Quat rotation;
  };

  // A part's motion over the last physics step, in the world.
  struct Motion {
    Vec3 velocity{0.f}, angular_velocity{0.f};
  };

  void go_limp();
  void use_part_bodies(bool limp);
  Motion motion_of(std::size_t part, const Vec3& centre) const;
  bool push(const std::vector<int>& part_indices, const Vec3& force, const Vec3& point);
  void set_animation_enabled(bool enabled);
  void set_joints_enabled(bool enabled);
  void make_joints();
  void run_reactions(float dt);
  void run_blend(float dt);
  void run_settle(float dt);
  void wake();

  std::vector<Ref<RagdollBodyPart>> parts_;
  Ref<Rigidbody> living_body_;
  // The parts' world poses at the last two physics steps while alive, so
  // that going limp carries on the motion the animation gave them.
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  std::vector<Pose> poses_, last_poses_;
  double posed_at_ = -1, last_posed_at_ = -1;
  std::vector<Ref<Component>> stopped_animation_;
  std::vector<Reaction> reactions_;
  std::vector<BlendStart> blend_from_;
  double last_push_ = -1e9;
  float blend_elapsed_ = -1;
  float limp_elapsed_ = 0;
  float calm_elapsed_ = 0;
  bool limp_ = false;
  bool settled_ = false;
  bool joints_made_ = false;
};

}  // namespace engine
