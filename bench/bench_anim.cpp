// 100 soldiers animated: the controllers' state machines alone, with their
// poses written to eleven bones each, and clip animations, beside a baseline
// that only writes the same number of bone rotations.
#include <vector>

#include "BenchMain.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace {

constexpr int kSoldiers = 100;
constexpr float kFrame = 1.f / 60.f;

// Pasted by soldiers() as the template's "children" value. The bone names and nesting must agree
// with the paths listed in BM_100_raw_bone_writes.
const char* kFigure = R"([{"name": "hips", "children": [
    {"name": "spine", "children": [{"name": "head"},
      {"name": "upper_arm_l", "children": [{"name": "forearm_l"}]},
      {"name": "upper_arm_r", "children": [{"name": "forearm_r"}]}]},
    {"name": "thigh_l", "children": [{"name": "shin_l"}]},
    {"name": "thigh_r", "children": [{"name": "shin_r"}]}]}])";

// The component text lands inside a JSON array, so an empty string gives soldiers with no
// components. World and library are emptied first because each benchmark defines "soldier" anew
// with different components.
std::vector<engine::Object*> soldiers(const std::string& component) {
  engine::reset_world();
  engine::TemplateLibrary::instance().clear();
  engine::TemplateLibrary::instance().define(
      "soldier", R"({"name": "soldier", "components": [)" + component + R"(], "children": )" + kFigure + "}");
  std::vector<engine::Object*> out;
  for (int i = 0; i < kSoldiers; ++i)
    out.push_back(engine::instantiate(engine::load_template("soldier"), {}, engine::identity_rotation()));
  return out;
}

std::vector<engine::Animator*> animators() {
  std::vector<engine::Animator*> out;
  for (engine::Object* o : soldiers(R"({"type": "Animator", "controller": "soldier"})"))
    out.push_back(o->get<engine::Animator>());
  return out;
}

// Every soldier walks and stops in turn, at its own phase, so transitions
// and blends run throughout.
void steer(std::vector<engine::Animator*>& all, int frame) {
  // Static, so the name is built once and not on every frame.
  static const engine::Name kSpeed("mover_speed");
  // Soldier i switches when frame + i is a multiple of 120. Soldier 5 does so at frame 115, where
  // 0 + 5 is odd and gives 0.2, then at frame 235, where 1 + 5 is even and gives 0.1.
  for (std::size_t i = 0; i < all.size(); ++i)
    if ((frame + static_cast<int>(i)) % 120 == 0) all[i]->set_float(kSpeed, (frame / 120 + i) % 2 ? 0.2f : 0.1f);
}

void BM_100_animators_state_machine(benchmark::State& state) {
  auto all = animators();
  int frame = 0;
  for (auto _ : state) {
    steer(all, ++frame);
    for (engine::Animator* a : all) a->advance_states(kFrame);
  }
  // Counts soldiers, not frames, so the rate shown is soldiers updated per second.
  state.SetItemsProcessed(state.iterations() * kSoldiers);
}
BENCHMARK(BM_100_animators_state_machine);

// Same steering as the state machine benchmark but through tick(), so the gap between the two is
// what tick() adds to advance_states().
void BM_100_animators_with_pose(benchmark::State& state) {
  auto all = animators();
  int frame = 0;
  for (auto _ : state) {
    steer(all, ++frame);
    for (engine::Animator* a : all) a->tick(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kSoldiers);
}
BENCHMARK(BM_100_animators_with_pose);

void BM_100_clip_animations(benchmark::State& state) {
  std::vector<engine::Animation*> all;
  for (engine::Object* o : soldiers(R"({"type": "Animation", "clips": ["walk", "run"], "clip": "walk"})"))
    all.push_back(o->get<engine::Animation>());
  int frame = 0;
  for (auto _ : state) {
    // Frame 60 leaves a remainder of 60 and fades to "run"; frame 120 leaves 0 and fades back to
    // "walk". The 0.3 s fade spans 18 of the 60 frames between switches.
    if (++frame % 60 == 0)
      for (engine::Animation* a : all) a->cross_fade(frame % 120 ? "run" : "walk", 0.3f);
    for (engine::Animation* a : all) a->tick(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * kSoldiers);
}
BENCHMARK(BM_100_clip_animations);

// The floor under any pose: eleven rotations set per soldier.
void BM_100_raw_bone_writes(benchmark::State& state) {
  // Bones are looked up before the timed loop, so path searches are not part of the baseline.
  std::vector<engine::Object*> bones;
  for (engine::Object* o : soldiers("")) {
    for (const char* path :
         {"hips", "hips/spine", "hips/spine/head", "hips/spine/upper_arm_l", "hips/spine/upper_arm_l/forearm_l",
          "hips/spine/upper_arm_r", "hips/spine/upper_arm_r/forearm_r", "hips/thigh_l", "hips/thigh_l/shin_l",
          "hips/thigh_r", "hips/thigh_r/shin_r"})
      bones.push_back(o->find_child(path));
  }
  float t = 0;
  for (auto _ : state) {
    t += kFrame;
    // One rotation serves all 1100 writes of a frame, which keeps the trigonometry a small share
    // of the cost. It changes with t, so no frame repeats the values of the last.
    engine::Quat q = engine::euler(t, 0, 0);
    for (engine::Object* b : bones) b->set_local_rotation(q);
  }
  state.SetItemsProcessed(state.iterations() * kSoldiers);
}
BENCHMARK(BM_100_raw_bone_writes);

}  // namespace

// Both sides handle 100 soldiers per iteration and use the default time unit, so their times
// divide directly.
FARSHOT_BENCH_RATIO(BM_100_animators_with_pose, BM_100_raw_bone_writes, 20.0);
FARSHOT_BENCH_MAIN();
