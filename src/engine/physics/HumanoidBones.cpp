/*
 * Holds the skeleton as a table and turns it into a tree of objects below a given root. The
 * builder walks the table once, giving each bone its parent, layer, kinematic body, collider and
 * part index, and only then sets up the ragdoll on the root. Table order matters twice: a parent
 * must stand before its children, and a row's position becomes the part index.
 */
#include "engine/physics/HumanoidBones.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {

// Limbs hang from their joint (the bone's origin) down its -Y.
const std::array<HumanoidBone, 11> kHumanoidBones = {{
    {"hips", "", {0, 1.0f, 0}, BoneShape::box, {0.34f, 0.2f, 0.22f}, {0, 0, 0}, 12},
    {"spine", "hips", {0, 0.1f, 0}, BoneShape::box, {0.38f, 0.45f, 0.22f}, {0, 0.23f, 0}, 15},
    {"head", "spine", {0, 0.5f, 0}, BoneShape::sphere, {0.12f, 0, 0}, {0, 0.12f, 0}, 5},
    {"upper_arm_l", "spine", {-0.27f, 0.42f, 0}, BoneShape::capsule, {0.06f, 0.32f, 0}, {0, -0.15f, 0}, 3},
    {"upper_arm_r", "spine", {0.27f, 0.42f, 0}, BoneShape::capsule, {0.06f, 0.32f, 0}, {0, -0.15f, 0}, 3},
    {"forearm_l", "upper_arm_l", {0, -0.3f, 0}, BoneShape::capsule, {0.05f, 0.3f, 0}, {0, -0.15f, 0}, 2},
    {"forearm_r", "upper_arm_r", {0, -0.3f, 0}, BoneShape::capsule, {0.05f, 0.3f, 0}, {0, -0.15f, 0}, 2},
    {"thigh_l", "hips", {-0.1f, -0.06f, 0}, BoneShape::capsule, {0.08f, 0.44f, 0}, {0, -0.22f, 0}, 8},
    {"thigh_r", "hips", {0.1f, -0.06f, 0}, BoneShape::capsule, {0.08f, 0.44f, 0}, {0, -0.22f, 0}, 8},
    {"shin_l", "thigh_l", {0, -0.44f, 0}, BoneShape::capsule, {0.06f, 0.44f, 0}, {0, -0.22f, 0}, 5},
    {"shin_r", "thigh_r", {0, -0.44f, 0}, BoneShape::capsule, {0.06f, 0.44f, 0}, {0, -0.22f, 0}, 5},
}};

namespace {
Collider* add_collider(Object& bone, const HumanoidBone& b) {
  Collider* c = nullptr;
  switch (b.shape) {
    case BoneShape::box: {
      auto* box = bone.add<BoxCollider>();
      box->size = b.size;
      c = box;
      break;
    }
    case BoneShape::sphere: {
      auto* sphere = bone.add<SphereCollider>();
      sphere->radius = b.size.x;
      c = sphere;
      break;
    }
    case BoneShape::capsule: {
      auto* capsule = bone.add<CapsuleCollider>();
      capsule->radius = b.size.x;
      capsule->height = b.size.y;
      // Direction 1 is the Y axis, along which the table gives the capsule's height.
      capsule->direction = 1;
      c = capsule;
      break;
    }
  }
  c->center = b.center;
  return c;
}
}  // namespace

HumanoidRagdoll* build_humanoid_ragdoll(Object& root) {
  std::array<Object*, kHumanoidBones.size()> made{};
  // Finds a bone already made by its name in the table. A row not reached yet still holds null, as
  // an unknown name does, so a child listed before its parent would be created without one.
  auto made_bone = [&](std::string_view name) -> Object* {
    for (std::size_t i = 0; i < kHumanoidBones.size(); ++i)
      if (kHumanoidBones[i].name == name) return made[i];
    return nullptr;
  };
  for (std::size_t i = 0; i < kHumanoidBones.size(); ++i) {
    const HumanoidBone& b = kHumanoidBones[i];
    Object* parent = b.parent.empty() ? &root : made_bone(b.parent);  // parents come first
    Object* bone = made[i] = create_object(std::string(b.name), parent);
    bone->set_layer(root.layer());
    // Offsets add up through the parents: the head's joint is 1.0 + 0.1 + 0.5 = 1.6 above an
    // unscaled root, and its sphere, centred 0.12 higher with radius 0.12, ends at 1.84.
    bone->set_local_position(b.position);
    // Kinematic from the start, so the body never falls before the ragdoll wakes.
    auto* rb = bone->add<Rigidbody>();
    rb->is_kinematic = true;
    rb->mass = b.mass;
    add_collider(*bone, b);
    auto* part = bone->add<RagdollBodyPart>();
    part->index = static_cast<int>(i);
    // The ragdoll copies the part's mass onto the body whenever it initializes, so both get the
    // same value here.
    part->mass = b.mass;
  }
  // This has to follow the loop, since the ragdoll gathers its parts from the tree. One that was
  // already on root must gather them again to include the new bones.
  auto* ragdoll = root.get<HumanoidRagdoll>();
  if (!ragdoll)
    ragdoll = root.add<HumanoidRagdoll>();
  else
    ragdoll->initialize();
  return ragdoll;
}

}  // namespace engine
