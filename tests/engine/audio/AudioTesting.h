#pragma once
// Clips made in code for the audio tests, and a fixture that keeps the
// sound output null unless a test asks for another.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/AudioDevice.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

namespace audio_testing {

// A sine tone of the given length (mono unless channels is 2).
inline engine::AudioClip tone(float seconds, int rate = 8000, int channels = 1, float hz = 440, float amp = 0.5f) {
  const int frames = static_cast<int>(std::lround(seconds * rate));
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm[static_cast<std::size_t>(i) * channels + c] =
          static_cast<std::int16_t>(amp * 32767 * std::sin(2 * 3.14159265 * hz * i / rate));
  return engine::AudioClip::from_samples("tone", rate, channels, std::move(pcm));
}

// Writes interleaved samples to a sound file with libsndfile.
inline void write_sound_file(const std::filesystem::path& file, int format, int rate, int channels,
                             const std::vector<short>& pcm) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  sf_writef_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size() / channels));
  sf_close(f);
}

class AudioTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    engine::AudioDevice::instance().configure(engine::AudioOutput::automatic);
    TestWorld::SetUp();
    engine::AudioListener::set_volume(1);
  }
  void TearDown() override {
    TestWorld::TearDown();
    engine::AudioDevice::instance().configure(engine::AudioOutput::automatic);
    engine::AudioListener::set_volume(1);
  }

  engine::AudioSource* source(engine::Vec3 at = engine::Vec3(0.f)) {
    engine::Object* o = engine::create_object("speaker");
    o->set_position(at);
    return o->add<engine::AudioSource>();
  }
  engine::AudioSystem& audio() { return *engine::world().system<engine::AudioSystem>(); }
  // Runs frames of 10 ms until about `seconds` of real time has passed.
  void run_for(double seconds) { frames(static_cast<int>(std::lround(seconds / 0.01)), 0.01f); }
};

}  // namespace audio_testing
