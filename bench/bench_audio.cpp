// Audio costs per frame: the play-position bookkeeping of many sources with
// the null output and with OpenAL mixing (loopback), and decoding every
// generated clip once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/scene/World.h"

namespace {

engine::AudioClip tone(float seconds) {
  const int rate = 44100, frames = static_cast<int>(seconds * rate);
  std::vector<std::int16_t> pcm(frames);
  for (int i = 0; i < frames; ++i) pcm[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.0627));
  return engine::AudioClip::from_samples("tone", rate, 1, std::move(pcm));
}

// Half the sources loop a clip; the other half fire a one-shot every frame.
void frames_with_sources(benchmark::State& state, engine::AudioOutput output) {
  engine::AudioDevice::instance().configure(output);
  engine::reset_world();
  engine::create_object("camera")->add<engine::AudioListener>();
  const engine::AudioClip loop = tone(2), shot = tone(0.05f);
  std::vector<engine::AudioSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    engine::Object* o = engine::create_object("speaker");
    o->set_position(engine::Vec3(i % 10, 0, i / 10));
    auto* s = o->add<engine::AudioSource>();
    s->spatial_blend = 1;
    s->clip = loop;
    s->loop = true;
    if (i % 2 == 0) s->play();
    sources.push_back(s);
  }
  std::vector<float> mix(2 * 735);  // one frame at 60 Hz
  for (auto _ : state) {
    for (std::size_t i = 1; i < sources.size(); i += 2) sources[i]->play_one_shot(shot);
    engine::world().frame(1.f / 60);
    if (output == engine::AudioOutput::loopback) engine::AudioDevice::instance().render(mix.data(), 735);
  }
  engine::reset_world();
  engine::AudioDevice::instance().configure(engine::AudioOutput::automatic);
}

void BM_FrameNullOutput(benchmark::State& state) { frames_with_sources(state, engine::AudioOutput::none); }
BENCHMARK(BM_FrameNullOutput)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

// Includes mixing one frame of sound; at most 64 voices sound at once.
void BM_FrameLoopbackMix(benchmark::State& state) { frames_with_sources(state, engine::AudioOutput::loopback); }
BENCHMARK(BM_FrameLoopbackMix)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_DecodeEveryGeneratedClip(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    engine::AudioClipLibrary::clear();
    bytes = 0;
    for (const auto& e : engine::AudioClipLibrary::entries())
      bytes += engine::AudioClipLibrary::find(e.name).samples().size() * sizeof(std::int16_t);
  }
  state.counters["clips"] = static_cast<double>(engine::AudioClipLibrary::entries().size());
  state.counters["MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_DecodeEveryGeneratedClip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
