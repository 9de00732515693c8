#pragma once
// Fixture for navigation tests: ground and obstacles made of box colliders,
// agents, and frames of 1/60 s. NavBackends runs a test once on each
// navigation backend.
#include <functional>
#include <ostream>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

namespace nav_testing {

using engine::Vec3;

class NavWorld : public testing_support::TestWorld {
 protected:
  void TearDown() override {
    engine::NavMeshSystem::set_backend_kind(kept_);
    TestWorld::TearDown();
  }
  // From the next build on, until the test ends.
  void use_backend(engine::NavBackendKind kind) { engine::NavMeshSystem::set_backend_kind(kind); }

  engine::NavMeshSystem& nav() { return *engine::NavMeshSystem::current(); }

  // Walkable ground whose top is at y = 0.
  engine::Object* ground(const Vec3& center = Vec3(0, -0.5f, 0), const Vec3& size = Vec3(40, 1, 40)) {
    return box(center, size, true);
  }
  engine::Object* box(const Vec3& center, const Vec3& size, bool walkable = false) {
    auto* o = engine::create_object("box");
    o->set_position(center);
    auto* c = o->add<engine::BoxCollider>();
    c->size = size;
    c->walkable = walkable;
    return o;
  }
  engine::NavMeshAgent* agent(const Vec3& at) {
    auto* o = engine::create_object("agent");
    o->set_position(at);
    return o->add<engine::NavMeshAgent>();
  }
  // Frames until done() holds or the limit passes; the number of frames run.
  int run_until(const std::function<bool()>& done, int limit = 1200) {
    int n = 0;
    while (n < limit && !done()) {
      frames(1);
      ++n;
    }
    return n;
  }

 private:
  engine::NavBackendKind kept_ = engine::NavMeshSystem::backend_kind();
};

class NavBackends : public NavWorld, public ::testing::WithParamInterface<engine::NavBackendKind> {
 protected:
  void SetUp() override {
    NavWorld::SetUp();
    use_backend(GetParam());
  }
};

}  // namespace nav_testing

namespace engine {
inline void PrintTo(NavBackendKind kind, std::ostream* os) {
  *os << (kind == NavBackendKind::detour ? "Detour" : "grid");
}
}  // namespace engine

namespace nav_testing {

inline std::string backend_name(const ::testing::TestParamInfo<engine::NavBackendKind>& info) {
  return info.param == engine::NavBackendKind::detour ? "Detour" : "Grid";
}

}  // namespace nav_testing

// Runs the tests of a NavBackends fixture on both backends.
#define FARSHOT_ON_EVERY_NAV_BACKEND(Fixture)                                                               \
  INSTANTIATE_TEST_SUITE_P(Backends, Fixture,                                                               \
                           ::testing::Values(engine::NavBackendKind::detour, engine::NavBackendKind::grid), \
                           nav_testing::backend_name)

namespace nav_testing {

// Distance in the ground plane from p to the footprint of an axis-aligned
// box (0 inside it).
inline float footprint_distance(const Vec3& p, const Vec3& center, const Vec3& size) {
  float dx = std::max(std::abs(p.x - center.x) - size.x / 2, 0.f);
  float dz = std::max(std::abs(p.z - center.z) - size.z / 2, 0.f);
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace nav_testing
