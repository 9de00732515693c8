/*
 * Owns a PhysicsScene and advances it by the engine's fixed delta time on each fixed step.
 */
#include "engine/physics/detail/PhysicsSystem.h"

#include "engine/physics/detail/PhysicsScene.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(PhysicsSystem);

PhysicsSystem::PhysicsSystem() : scene_(std::make_unique<physics::detail::PhysicsScene>()) {}
// Defined where PhysicsScene is a complete type, which the unique_ptr needs to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::fixed_step() { scene_->step(time().fixed_delta_time()); }

btDiscreteDynamicsWorld& PhysicsSystem::bullet_world() { return scene_->world(); }

PhysicsSystem* PhysicsSystem::current() { return world().system<PhysicsSystem>(); }

}  // namespace engine
