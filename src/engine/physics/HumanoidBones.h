#pragma once
// The standard humanoid skeleton of a soldier ragdoll, about 1.8 m tall,
// standing on its root's origin facing +Z. Part indices follow the order of
// kHumanoidBones. Templates may build the same tree in data; code (tests,
// benchmarks, tools) builds it with build_humanoid_ragdoll.
#include <array>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class HumanoidRagdoll;
class Object;

enum class BoneShape { box, sphere, capsule };

struct HumanoidBone {
  std::string_view name;
  std::string_view parent;  // empty: the root
  Vec3 position;            // local to the parent bone
  BoneShape shape;
  Vec3 size;    // box: size; sphere: radius in x; capsule: radius, height (along Y)
  Vec3 center;  // of the collider, in the bone's space
  float mass;   // kilograms
};

extern const std::array<HumanoidBone, 11> kHumanoidBones;

// Adds the bones (each with its collider and RagdollBodyPart) below root
// and a HumanoidRagdoll on root; returns the ragdoll.
HumanoidRagdoll* build_humanoid_ragdoll(Object& root);

}  // namespace engine
