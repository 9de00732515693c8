// A crowd's physics: 50 living ragdoll soldiers walking with swinging
// limbs, and 25 of them felled at once (an air strike) falling for two
// seconds. One physics step a frame, nothing drawn.
#include <cmath>
#include <vector>

#include "BenchMain.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HumanoidBones.h"
#include "engine/physics/HumanoidRagdoll.h"
#include "engine/physics/RagdollBodyPart.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;

constexpr int kSoldiers = 50;
constexpr int kFelled = 25;
constexpr float kStep = 0.02f;
constexpr int kFallFrames = 100;

struct Crowd {
  std::vector<engine::HumanoidRagdoll*> soldiers;
  float clock = 0;

  Crowd() {
    engine::reset_world();
    engine::time().set_fixed_delta_time(kStep);
    engine::random().seed(3);
    engine::Object* ground = engine::create_object("ground");
    ground->set_position({0, -0.5f, 0});
    ground->add<engine::BoxCollider>()->size = {400, 1, 400};
    for (int i = 0; i < kSoldiers; ++i) {
      engine::Object* s = engine::create_object("soldier");
      // Close together, as a wave comes in: the felled ones land on each other.
      s->set_position({(i % 10) * 1.2f, 0, (i / 10) * 1.2f});
      s->set_euler_angles({0, engine::random().range(0.f, 360.f), 0});
      soldiers.push_back(engine::build_humanoid_ragdoll(*s));
    }
    engine::world().frame(kStep);
  }

  // What a walk cycle writes: the soldier moves on, its limbs swing.
  void animate() {
    clock += kStep;
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
      engine::HumanoidRagdoll* r = soldiers[i];
      if (r->limp()) continue;
      engine::Object& root = r->object();
      root.set_position(root.position() + root.rotation() * Vec3(0, 0, 1.5f * kStep));
      const float phase = clock * 6 + static_cast<float>(i);
      for (engine::RagdollBodyPart* p : r->parts()) {
        const std::string& name = p->object().name();
        const float side = name.ends_with("_l") ? 1.f : -1.f;
        if (name.starts_with("thigh") || name.starts_with("upper_arm"))
          p->object().set_local_euler_angles({30 * side * std::sin(phase), 0, 0});
        else if (name.starts_with("shin") || name.starts_with("forearm"))
          p->object().set_local_euler_angles({20 + 20 * side * std::sin(phase), 0, 0});
      }
    }
  }

  // Not inlined, so that instruction counts can be taken of frames alone.
  [[gnu::noinline]] void frame() {
    animate();
    engine::world().frame(kStep);
  }
};

void BM_crowd_50_alive(benchmark::State& state) {
  Crowd crowd;
  for (auto _ : state) crowd.frame();
}
BENCHMARK(BM_crowd_50_alive)->Unit(benchmark::kMicrosecond);

// Each iteration: 25 of the 50 go limp in one frame and fall for 2 s (100 frames).
void BM_crowd_25_felled_2s(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Crowd crowd;
    for (int i = 0; i < 10; ++i) crowd.frame();
    state.ResumeTiming();
    for (int i = 0; i < kFelled; ++i)
      crowd.soldiers[static_cast<std::size_t>(i * 2)]->start_ragdoll_from_hit_parts({}, Vec3(0.f), Vec3(0.f));
    for (int f = 0; f < kFallFrames; ++f) crowd.frame();
  }
}
BENCHMARK(BM_crowd_25_felled_2s)->Unit(benchmark::kMillisecond);

}  // namespace

FARSHOT_BENCH_MAIN();
