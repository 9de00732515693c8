#pragma once
// The physics module's frame-loop service: one Bullet world per scene world,
// stepped once per engine physics step by exactly the fixed step length, so
// nothing moves while the time scale is 0. Contact and trigger events are
// collected after each step and delivered after it.
#include <memory>

#include "engine/scene/System.h"

class btDiscreteDynamicsWorld;

namespace engine {

namespace physics::detail {
class PhysicsScene;
}

class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  const char* name() const override { return "physics"; }
  // First in every phase: cheap to find for queries, and contact events
  // come before the other systems' physics-step work.
  int order() const override { return -100; }
  void fixed_step() override;

  physics::detail::PhysicsScene& scene() { return *scene_; }
  // The Bullet world itself, for tools and benchmarks.
  btDiscreteDynamicsWorld& bullet_world();

  // The running world's physics system (null only while a world is torn down).
  static PhysicsSystem* current();

 private:
  std::unique_ptr<physics::detail::PhysicsScene> scene_;
};

}  // namespace engine
