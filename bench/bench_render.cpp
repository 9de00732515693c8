// Drawing under Mesa's software renderer (llvmpipe) in a private Xvfb, the
// way CI and a laptop without a GPU draw: a battlefield of 300 low-poly
// objects at 1280x720, the same frame with nothing but the sky as the
// same-run baseline, and the CPU an idle interface screen costs.
//
// Mesa is held to two threads (LP_NUM_THREADS=2, unless already set) so the
// figures stand for a two-core machine.
#include <time.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "engine/base/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kObjects = 300;

// The display and the window, opened once for the whole program.
bool open_stage() {
  static bool ok = [] {
    setenv("LP_NUM_THREADS", "2", 0);
    unsetenv("SDL_VIDEODRIVER");
    static engine::VirtualDisplay display(kWidth, kHeight);
    if (!display.ok()) return false;
    engine::application::set_headless(false);
    engine::window::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    return engine::window::open(o);
  }();
  return ok;
}

engine::Object* add_camera() {
  engine::Object* eye = engine::create_object("camera");
  eye->set_local_position({0, 6, -12});
  eye->set_local_euler_angles({12, 0, 0});
  eye->add<engine::Camera>()->far_clip = 400;
  return eye;
}

void add_lighting() {
  engine::Object* sun = engine::create_object("sun");
  sun->set_local_euler_angles({48, -35, 0});
  sun->add<engine::Light>();
  auto& s = engine::RenderSettings::current();
  s.reset();
  s.fog = true;
  s.fog_density = 0.006f;
}

void add_mesh(const std::string& mesh, engine::Vec3 at, float yaw) {
  engine::Object* o = engine::create_object(mesh);
  o->set_local_position(at);
  o->set_local_euler_angles({0, yaw, 0});
  o->add<engine::MeshRenderer>()->set_mesh(mesh);
}

// Rows of models fanned out to stay inside the view, nearest first.
void add_battlefield() {
  static const std::array<const char*, 10> models = {
      "model:crate", "model:barrel", "model:sandbags", "model:wall",       "model:tree",
      "model:pine",  "model:jeep",   "model:house",    "model:watchtower", "rock:7"};
  add_mesh("terrain:seed=7,size=320,height=16,flat=60,cells=56", {0, 0, 0}, 0);
  constexpr int kColumns = 20;
  for (int i = 0; i < kObjects; ++i) {
    int row = i / kColumns, column = i % kColumns;
    float z = 8.f + 6.f * float(row);
    float half_width = 0.85f * (z + 12.f) * std::tan(0.5236f) * float(kWidth) / float(kHeight);
    float x = (float(column) / float(kColumns - 1) * 2.f - 1.f) * half_width;
    add_mesh(models[std::size_t(i) % models.size()], {x, 0, z}, float(i * 37 % 360));
  }
}

// Draws every frame (no skipping of unchanged frames) and reports frames per second.
void draw_frames(benchmark::State& state, std::size_t expect_items) {
  engine::Renderer* renderer = engine::Renderer::current();
  renderer->set_skip_unchanged(false);
  for (int i = 0; i < 3; ++i) engine::world().frame(1.f / 60.f);  // meshes uploaded, caches warm
  if (renderer->stats().items < expect_items) {
    state.SkipWithError(("only " + std::to_string(renderer->stats().items) + " renderers drawn").c_str());
    return;
  }
  for (auto _ : state) engine::world().frame(1.f / 60.f);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = renderer->stats().draw_calls;
  state.counters["items"] = double(renderer->stats().items);
  renderer->set_skip_unchanged(true);
}

void BM_draw_sky_only(benchmark::State& state) {
  if (!open_stage()) return state.SkipWithError("no display and no Xvfb");
  engine::reset_world();
  add_camera();
  add_lighting();
  draw_frames(state, 0);
}
BENCHMARK(BM_draw_sky_only)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_draw_300_objects(benchmark::State& state) {
  if (!open_stage()) return state.SkipWithError("no display and no Xvfb");
  engine::reset_world();
  add_camera();
  add_lighting();
  add_battlefield();
  draw_frames(state, kObjects);
}
BENCHMARK(BM_draw_300_objects)->Unit(benchmark::kMillisecond)->UseRealTime();

double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The demo scene (its interface panel over the battlefield) with nothing
// moving, paced at 60 frames a second as the game runs: each iteration is
// two seconds of wall time; cpu_percent is the process's CPU time over it
// (100 is one core busy).
void BM_idle_interface_cpu(benchmark::State& state) {
  if (!open_stage()) return state.SkipWithError("no display and no Xvfb");
  engine::reset_world();
  engine::scenes().load("demo");
  engine::application::set_target_frame_rate(60);
  engine::FramePacer pacer;
  for (int i = 0; i < 30; ++i) engine::world().frame(pacer.next_frame());  // first draws and uploads
  engine::Renderer* renderer = engine::Renderer::current();
  double cpu = 0, wall = 0;
  std::int64_t drawn = 0, skipped = 0;
  for (auto _ : state) {
    auto stats_before = renderer->stats();
    double cpu_before = process_cpu_seconds();
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
      engine::world().frame(pacer.next_frame());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    cpu += process_cpu_seconds() - cpu_before;
    wall += seconds;
    drawn += renderer->stats().frames_drawn - stats_before.frames_drawn;
    skipped += renderer->stats().frames_skipped - stats_before.frames_skipped;
  }
  state.counters["cpu_percent"] = 100.0 * cpu / wall;
  state.counters["frames_drawn"] = double(drawn);
  state.counters["frames_skipped"] = double(skipped);
}
BENCHMARK(BM_idle_interface_cpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

}  // namespace

FARSHOT_BENCH_RATIO(BM_draw_300_objects, BM_draw_sky_only, 3.0);
FARSHOT_BENCH_MAIN();
