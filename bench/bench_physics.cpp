// Sniper ray casts through the engine beside Bullet's own rayTest on the
// same collision world, in the same run.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "BenchMain.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HumanoidBones.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;
namespace physics = engine::physics;

constexpr int kSoldiers = 100;
constexpr int kRays = 1000;
constexpr float kRange = 300;
constexpr int kPlayerLayer = 8;
const physics::LayerMask kMask = physics::all_layers_except(kPlayerLayer);

struct Ray {
  Vec3 origin, direction;
};

// Ground, cover walls and 100 ragdoll soldiers 150 to 280 m from a sniper
// on a hill; each ray aims at a soldier's bone with up to half a metre of
// error, so some hit a body part, some the wall or the ground behind.
struct Battlefield {
  std::vector<Ray> rays;

  Battlefield() {
    engine::reset_world();
    engine::random().seed(7);
    add_box({0, -0.5f, 150}, {800, 1, 800});
    for (int i = 0; i < 20; ++i) add_box({-150.f + i * 15, 0.6f, 140.f + (i % 4) * 30}, {4, 1.2f, 0.4f});
    std::vector<engine::Object*> bones;
    for (int i = 0; i < kSoldiers; ++i) {
      engine::Object* soldier = engine::create_object("soldier");
      soldier->set_position({-120.f + (i % 10) * 26, 0, 150.f + (i / 10) * 13});
      soldier->set_euler_angles({0, engine::random().range(0.f, 360.f), 0});
      engine::build_humanoid_ragdoll(*soldier);
      for (engine::Object* b : soldier->children()) bones.push_back(b);
    }
    engine::Object* player = add_box({0, 21, 0}, {1, 2, 1});
    player->set_layer(kPlayerLayer);  // the sniper's own collider, masked out
    engine::world().frame(0.02f);
    const Vec3 eye(0, 22, 0);
    for (int i = 0; i < kRays; ++i) {
      engine::Object* b = bones[engine::random().range(0, static_cast<int>(bones.size()) - 1)];
      Vec3 target = b->position() + Vec3(engine::random().range(-0.5f, 0.5f), engine::random().range(-0.5f, 0.5f), 0);
      rays.push_back({eye, glm::normalize(target - eye)});
    }
  }

  static engine::Object* add_box(const Vec3& at, const Vec3& size) {
    engine::Object* o = engine::create_object("cover");
    o->set_position(at);
    o->add<engine::BoxCollider>()->size = size;
    return o;
  }
};

Battlefield& battlefield() {
  static Battlefield b;
  return b;
}

void BM_engine_raycast_1000(benchmark::State& state) {
  Battlefield& field = battlefield();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Ray& r : field.rays)
      if (auto hit = physics::raycast(r.origin, r.direction, kRange, kMask)) {
        benchmark::DoNotOptimize(hit->collider);
        ++hits;
      }
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_engine_raycast_1000);

void BM_bullet_rayTest_1000(benchmark::State& state) {
  Battlefield& field = battlefield();
  btCollisionWorld& world = engine::PhysicsSystem::current()->bullet_world();
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Ray& r : field.rays) {
      Vec3 to = r.origin + r.direction * kRange;
      btVector3 from(r.origin.x, r.origin.y, r.origin.z), end(to.x, to.y, to.z);
      btCollisionWorld::ClosestRayResultCallback cb(from, end);
      cb.m_collisionFilterGroup = -1;
      cb.m_collisionFilterMask = static_cast<int>(kMask);
      world.rayTest(from, end, cb);
      if (cb.hasHit()) {
        benchmark::DoNotOptimize(cb.m_collisionObject);
        ++hits;
      }
    }
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_bullet_rayTest_1000);

}  // namespace

FARSHOT_BENCH_RATIO(BM_engine_raycast_1000, BM_bullet_rayTest_1000, 1.2);
FARSHOT_BENCH_MAIN();
