#pragma once
// Engine modules declare their systems once; every new World gets one of
// each (tests included), in the order of System::order().
//
//   FARSHOT_REGISTER_SYSTEM(PhysicsSystem);   // in PhysicsSystem.cpp
#include <memory>
#include <vector>

#include "engine/scene/System.h"

namespace engine {

using SystemFactory = std::unique_ptr<System> (*)();
void register_system(SystemFactory factory);
const std::vector<SystemFactory>& system_factories();

}  // namespace engine

#define FARSHOT_SYSTEM_CONCAT_(a, b) a##b
#define FARSHOT_SYSTEM_CONCAT(a, b) FARSHOT_SYSTEM_CONCAT_(a, b)
#define FARSHOT_REGISTER_SYSTEM(T)                                                         \
  [[maybe_unused]] static const bool FARSHOT_SYSTEM_CONCAT(system_registered_, __LINE__) = \
      (::engine::register_system([]() -> std::unique_ptr<::engine::System> { return std::make_unique<T>(); }), true)
