// The real battlefields drawn under Mesa's software renderer (llvmpipe) in a
// private Xvfb at 1280x800, two raster threads (LP_NUM_THREADS=2 unless
// already set): each level's mission scene after START, its soldiers about,
// a frame of game logic and drawing per iteration (no frame is skipped),
// from the player's post. Level 10 is the busiest (the most soldiers and
// vehicles over the desert compound); a burst of explosions over it shows
// what the particles and their blending cost.
#include <cstdlib>

#include "BenchMain.h"
#include "engine/base/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "mission/game_starter.h"

namespace {

constexpr int kWidth = 1280, kHeight = 800;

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

void start_level(int level) {
  engine::reset_world();
  game::GameManager::level_no = level;
  engine::scenes().load("assult_scene");
  engine::world().frame(0);
  for (game::game_starter* s : engine::world().find_all_components<game::game_starter>()) s->start_the_game();
  for (int i = 0; i < 60; ++i) engine::world().frame(1.f / 60);  // uploads done, soldiers out
}

void draw_frames(benchmark::State& state, int explosions_every) {
  engine::Renderer* renderer = engine::Renderer::current();
  renderer->set_skip_unchanged(false);
  engine::Template blast = explosions_every ? engine::load_template("explosion_effect") : engine::Template();
  long frame = 0;
  for (auto _ : state) {
    if (blast && frame % explosions_every == 0)
      engine::instantiate(blast, {float(frame % 5) * 6.f - 12.f, 0, 30}, engine::identity_rotation());
    engine::world().frame(1.f / 60);
    ++frame;
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = renderer->stats().draw_calls;
  state.counters["items"] = double(renderer->stats().items);
  renderer->set_skip_unchanged(true);
}

void BM_draw_level(benchmark::State& state) {
  if (!open_stage()) return state.SkipWithError("no display and no Xvfb");
  start_level(static_cast<int>(state.range(0)));
  draw_frames(state, 0);
}
BENCHMARK(BM_draw_level)->Arg(1)->Arg(2)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Level 10 with a blast every 20 frames (three or four burning at once).
void BM_draw_level_10_blasts(benchmark::State& state) {
  if (!open_stage()) return state.SkipWithError("no display and no Xvfb");
  start_level(10);
  draw_frames(state, 20);
}
BENCHMARK(BM_draw_level_10_blasts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

FARSHOT_BENCH_MAIN();
