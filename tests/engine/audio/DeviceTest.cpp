#include <gtest/gtest.h>

#include <cmath>

#include "AudioTesting.h"

using audio_testing::tone;
using engine::AudioDevice;
using engine::AudioOutput;
using engine::Vec3;

namespace {
double rms(const std::vector<float>& v) {
  double sum = 0;
  for (float x : v) sum += static_cast<double>(x) * x;
  return v.empty() ? 0 : std::sqrt(sum / v.size());
}
}  // namespace

class NullOutput : public audio_testing::AudioTest {};

// Without a device the playing state is kept all the same.
TEST_F(NullOutput, PlaysWithoutAnyDevice) {
  struct Case {
    AudioOutput output;
    const char* device_name;
  } cases[] = {{AudioOutput::automatic, ""}, {AudioOutput::none, ""}, {AudioOutput::device, "no such sound card"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.output));
    AudioDevice::instance().configure(c.output, c.device_name);
    engine::reset_world();
    auto* s = source();
    s->play_one_shot(tone(0.5f));
    run_for(0.3);
    EXPECT_TRUE(s->is_playing());
    run_for(0.3);
    EXPECT_FALSE(s->is_playing());
    EXPECT_FALSE(AudioDevice::instance().is_open());
  }
  EXPECT_EQ(log.count(engine::log::Level::warning, "no sound device opened named no such sound card"), 1);
}

// The loopback device mixes only when asked, so what the voices sound like
// can be measured.
class Device : public audio_testing::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioDevice::instance().configure(AudioOutput::loopback);
  }
  // RMS of the next tenth of a second of the mix: both channels, or only
  // the left (0) or right (1) one.
  double loudness(int channel = -1) {
    std::vector<float> mix(2 * AudioDevice::kLoopbackRate / 10);
    AudioDevice::instance().render(mix.data(), static_cast<int>(mix.size() / 2));
    if (channel < 0) return rms(mix);
    std::vector<float> one;
    for (std::size_t i = channel; i < mix.size(); i += 2) one.push_back(mix[i]);
    return rms(one);
  }
};

TEST_F(Device, VoicesSoundWhilePlayingAndFallSilentOnStop) {
  auto* s = source();
  s->clip = tone(2.0f, 44100);
  s->play();
  frames(1);
  ASSERT_TRUE(AudioDevice::instance().is_open());
  loudness();  // voices start and change gain over the first samples
  const double playing = loudness();
  EXPECT_GT(playing, 0.1);
  s->volume = 0.5f;
  frames(1);
  loudness();
  EXPECT_NEAR(loudness() / playing, 0.5, 0.05);
  s->pause();
  frames(1);
  EXPECT_LT(loudness(), 1e-3);
  s->unpause();
  frames(1);
  EXPECT_GT(loudness(), 0.02);
  s->stop();
  frames(1);
  loudness();
  EXPECT_LT(loudness(), 1e-3);
}

TEST_F(Device, FarSourcesAreQuieterByTheirGain) {
  engine::create_object("camera")->add<engine::AudioListener>();
  auto* s = source(Vec3(0, 0, 1));
  s->spatial_blend = 1;
  s->clip = tone(2.0f, 44100);
  s->loop = true;
  s->play();
  frames(1);
  loudness();
  const double near = loudness();
  s->object().set_position(Vec3(0, 0, 4));
  frames(1);
  loudness();
  EXPECT_NEAR(loudness() / near, audio().gain(*s), 0.03);
  EXPECT_NEAR(audio().gain(*s), 0.25, 1e-5);
}

TEST_F(Device, EachOneShotTakesAVoiceUntilItEnds) {
  auto* s = source();
  s->clip = tone(1.0f, 44100);
  s->play();
  s->play_one_shot(tone(0.2f, 44100));
  s->play_one_shot(tone(0.4f, 44100));
  frames(1);
  EXPECT_EQ(AudioDevice::instance().voices_in_use(), 3);
  run_for(0.3);
  EXPECT_EQ(AudioDevice::instance().voices_in_use(), 2);
  engine::destroy(&s->object());
  frames(1);
  EXPECT_EQ(AudioDevice::instance().voices_in_use(), 0);
}

// The engine is left-handed and OpenAL right-handed: a sound to the
// listener's right must come out of the right channel.
TEST_F(Device, SoundsPanToTheListenersSide) {
  struct Case {
    float listener_yaw;
    int louder;
  } cases[] = {{0, 1}, {180, 0}, {90, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listener_yaw);
    engine::reset_world();
    engine::Object* ears = engine::create_object("camera");
    ears->set_euler_angles(Vec3(0, c.listener_yaw, 0));
    ears->add<engine::AudioListener>();
    auto* s = source(Vec3(5, 0, 0));
    s->spatial_blend = 1;
    s->clip = tone(2.0f, 44100);
    s->play();
    frames(1);
    loudness();
    const double left = loudness(0), right = loudness(1);
    if (c.louder == 1) {
      EXPECT_GT(right, 2 * left);
    } else if (c.louder == 0) {
      EXPECT_GT(left, 2 * right);
    } else {
      EXPECT_NEAR(left / right, 1, 0.05);  // straight ahead
    }
  }
}

// Music-length clips stream from their file. This one is 2 s of silence and
// then 9.5 s of tone, at 8 kHz (the queue holds about 8 s of it).
class Streaming : public Device {
 protected:
  static constexpr int kRate = 8000;
  static constexpr double kSilent = 2.0, kLength = 11.5;

  void SetUp() override {
    Device::SetUp();
    const auto frames = static_cast<std::size_t>(kLength * kRate);
    std::vector<short> pcm(frames, 0);
    for (std::size_t i = static_cast<std::size_t>(kSilent * kRate); i < frames; ++i)
      pcm[i] = static_cast<short>(16000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / kRate));
    const auto file = assets_dir() / "long.wav";
    audio_testing::write_sound_file(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 1, pcm);
    clip_ = engine::AudioClip::decode_file(file);
    ASSERT_TRUE(clip_.streams());
  }
  // A tenth of a second of game frames, then the same of the mix.
  double step() {
    frames(10, 0.01f);
    return loudness();
  }

  engine::AudioClip clip_;
};

TEST_F(Streaming, ALoopedClipStreamsPastItsEndAndStartsAgain) {
  auto* s = source();
  s->clip = clip_;
  s->loop = true;
  s->play();
  std::vector<double> heard;  // heard[i]: the tenth of a second from i / 10 s
  for (int i = 0; i < 140; ++i) heard.push_back(step());
  EXPECT_EQ(AudioDevice::instance().streams_in_use(), 1);
  auto at = [&](double seconds) { return heard[static_cast<std::size_t>(std::lround(seconds * 10))]; };
  for (double t : {0.5, 1.5}) EXPECT_LT(at(t), 1e-3) << t;
  for (double t : {3.0, 7.0, 10.0, 11.0}) EXPECT_GT(at(t), 0.1) << t;
  for (double t : {kLength + 0.5, kLength + 1.5}) EXPECT_LT(at(t), 1e-3) << t;  // the start again
  EXPECT_GT(at(kLength + 2.3), 0.1);
  s->stop();
  frames(1);
  EXPECT_EQ(AudioDevice::instance().streams_in_use(), 0);
  EXPECT_EQ(AudioDevice::instance().voices_in_use(), 0);
  EXPECT_LT(loudness(), 1e-3);
}

TEST_F(Streaming, SeekingPausingAndAStallFollowTheClipsTime) {
  auto* s = source();
  s->clip = clip_;
  s->play();
  EXPECT_LT(step(), 1e-3);
  s->set_time(5);
  EXPECT_GT(step(), 0.1);
  s->pause();
  step();
  EXPECT_LT(step(), 1e-3);
  s->unpause();
  step();
  EXPECT_GT(step(), 0.1);
  s->set_time(0.5f);
  step();
  EXPECT_LT(step(), 1e-3);
  // Eight seconds of sound with no frame: the queue runs dry and the voice
  // stops. The next frame starts it again where the clip's time has got to.
  std::vector<float> stall(2 * AudioDevice::kLoopbackRate * 8);
  AudioDevice::instance().render(stall.data(), static_cast<int>(stall.size() / 2));
  frames(1, 8.f);
  EXPECT_NEAR(s->time(), 8.7f, 0.05f);
  EXPECT_GT(loudness(), 0.1);
  run_for(3);  // the end: the clip stops and lets its voice and stream go
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(AudioDevice::instance().streams_in_use(), 0);
}
