/*
 * Steps frames of known length and checks what an audio source reports along the way: whether it
 * plays, where it is in its clip and how loud it is heard. Clips are generated tones of a given
 * length, so each expected end can be worked out from length, pitch and elapsed time. Clip
 * positions are compared within 0.011 s. The last tests turn to the listener, whose position,
 * volume and choice among several decide the gain.
 */
#include <gtest/gtest.h>

#include "AudioTesting.h"
#include "engine/base/Application.h"
#include "engine/scene/Time.h"

using audio_testing::tone;
using engine::AudioSource;
using engine::Vec3;

class Playback : public audio_testing::AudioTest {};

// A one-shot sounds for its length divided by pitch, in real time: neither
// the time scale (0 while the game is paused) nor frame length changes it.
TEST_F(Playback, OneShotPlaysForItsLengthOverPitch) {
  struct Case {
    float pitch, time_scale, frame;
  } cases[] = {{1, 1, 0.01f}, {2, 1, 0.01f}, {0.5f, 1, 0.01f}, {1, 0, 0.01f}, {1, 0.1f, 0.01f}, {1.5f, 1, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.time_scale << ", frame " << c.frame);
    // Each case starts in an empty world, and the time scale is set after the reset so that the
    // reset cannot undo it.
    engine::reset_world();
    engine::time().set_time_scale(c.time_scale);
    AudioSource* s = source();
    s->pitch = c.pitch;
    s->play_one_shot(tone(0.6f));
    const double sounding = 0.6 / c.pitch;
    // At pitch 2 the tone sounds for 0.3 s: 27 frames of 0.01 s stop short of the end, and 8 more
    // pass it.
    frames(static_cast<int>(sounding * 0.9 / c.frame), c.frame);
    EXPECT_TRUE(s->is_playing());
    // The two extra frames matter with long frames: at pitch 1.5 and 0.1 s a frame, 0.08 s rounds
    // down to none. Three frames plus two make 0.5 s, past the end at 0.4 s.
    frames(static_cast<int>(sounding * 0.2 / c.frame) + 2, c.frame);
    EXPECT_FALSE(s->is_playing());
  }
}

TEST_F(Playback, ClipTimeAdvancesWithPitchAndEnds) {
  AudioSource* s = source();
  s->clip = tone(1.0f);
  s->pitch = 2;
  s->play();
  run_for(0.2);
  // 0.2 s at pitch 2 covers 0.4 s of the clip; the next 0.4 s at pitch 0.5 adds 0.2 s.
  EXPECT_NEAR(s->time(), 0.4, 0.011);
  s->pitch = 0.5f;  // a change of pitch applies from then on
  run_for(0.4);
  EXPECT_NEAR(s->time(), 0.6, 0.011);
  EXPECT_TRUE(s->is_playing());
  // The 0.4 s left in the clip take 0.8 s at half pitch, so this runs just past the end, where the
  // position returns to 0.
  run_for(0.85);
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(s->time(), 0);
}

TEST_F(Playback, LoopingSourceKeepsPlayingAndWraps) {
  AudioSource* s = source();
  s->clip = tone(0.5f);
  s->loop = true;
  s->play();
  run_for(1.6);
  EXPECT_TRUE(s->is_playing());
  // 1.6 s is three passes of 0.5 s and 0.1 s of the fourth, which leaves 0.4 s once looping is
  // off.
  EXPECT_NEAR(s->time(), 0.1, 0.011);
  s->loop = false;  // ends at the end of the current pass
  run_for(0.45);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(Playback, StopEndsTheClipAndEveryOneShot) {
  AudioSource* s = source();
  s->clip = tone(2.0f);
  s->loop = true;
  s->play();
  s->play_one_shot(tone(2.0f));
  s->play_one_shot(tone(2.0f), 0.5f);
  run_for(0.3);
  s->stop();
  // Checked before another frame runs, as stop takes effect at once, and again later to show that
  // nothing resumes.
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(s->time(), 0);
  run_for(0.1);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(Playback, OneShotsOverlapAndEachEndsOnItsOwn) {
  AudioSource* s = source();
  s->play_one_shot(tone(0.3f));
  run_for(0.2);
  const engine::AudioClip second = tone(0.3f);
  s->play_one_shot(second, 0.5f);
  // At 0.4 s the first tone, due to end at 0.3 s, is over, while the second runs from 0.2 s to 0.5
  // s.
  run_for(0.2);  // the first has ended, the second sounds
  EXPECT_TRUE(s->is_playing());
  ASSERT_EQ(s->one_shots().size(), 1u);
  EXPECT_EQ(s->one_shots()[0].clip, second);
  EXPECT_EQ(s->one_shots()[0].volume_scale, 0.5f);
  run_for(0.15);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(Playback, PauseHoldsThePositionAndPlayRestarts) {
  AudioSource* s = source();
  s->clip = tone(1.0f);
  s->play();
  run_for(0.3);
  s->pause();
  EXPECT_FALSE(s->is_playing());
  run_for(0.5);
  s->unpause();
  EXPECT_TRUE(s->is_playing());
  // The 0.5 s spent paused do not count.
  EXPECT_NEAR(s->time(), 0.3, 0.011);
  // play starts again from 0 and does not carry on from the current position.
  s->play();
  EXPECT_EQ(s->time(), 0);
  // Leaves 0.1 s of the clip, which the next 0.15 s outlast.
  s->set_time(0.9f);
  run_for(0.15);
  EXPECT_FALSE(s->is_playing());
}

TEST_F(Playback, PlaysOnEnableAndStopsWhenDisabled) {
  engine::Object* o = engine::create_object("music");
  // Inactive while it is being set up, so the clip is in place before activation starts playback.
  o->set_active(false);
  auto* s = o->add<AudioSource>();
  s->clip = tone(1.0f);
  EXPECT_FALSE(s->is_playing());
  o->set_active(true);  // play_on_awake
  EXPECT_TRUE(s->is_playing());
  o->set_active(false);
  EXPECT_FALSE(s->is_playing());
  // On an inactive object both calls play nothing, and each logs a warning, hence the count of 2.
  s->play();
  s->play_one_shot(tone(1.0f));
  EXPECT_FALSE(s->is_playing());
  EXPECT_EQ(log.count(engine::log::Level::warning, "cannot play"), 2);
}

TEST_F(Playback, ClipAtPointIsRemovedWhenItEnds) {
  AudioSource* s = AudioSource::play_clip_at_point(tone(0.4f), Vec3(3, 0, 4), 0.7f);
  // The reference turns false once the object is removed; the raw source pointer must not be used
  // after that.
  engine::Ref<engine::Object> speaker(&s->object());
  EXPECT_EQ(s->spatial_blend, 1);
  EXPECT_TRUE(s->is_playing());
  run_for(0.3);
  EXPECT_TRUE(speaker);
  run_for(0.2);
  EXPECT_FALSE(speaker);
}

// 3D sources fade from min_distance as min / distance, clamped at
// max_distance; 2D sources ignore distance; spatial_blend mixes the two.
TEST_F(Playback, GainFollowsDistanceFromTheListener) {
  engine::Object* ears = engine::create_object("camera");
  // The sources below share this x and y, so their z is the distance to the listener.
  ears->set_position(Vec3(10, 0, 0));
  ears->add<engine::AudioListener>();
  // Within min_distance the gain is 1. At 100 the distance is clamped to 20, giving 1 / 20 = 0.05.
  // At distance 8 with blend 0.5 it is the mean of 1 and 0.125, which is 0.5625.
  struct Case {
    float distance, blend, expected;
  } cases[] = {{0.5f, 1, 1}, {2, 1, 0.5f}, {8, 1, 0.125f}, {100, 1, 0.05f}, {100, 0, 1}, {8, 0.5f, 0.5625f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", blend " << c.blend);
    AudioSource* s = source(Vec3(10, 0, c.distance));
    s->spatial_blend = c.blend;
    s->min_distance = 1;
    s->max_distance = 20;
    EXPECT_NEAR(audio().gain(*s), c.expected, 1e-5);
  }
  AudioSource* s = source(Vec3(10, 0, 2));
  s->spatial_blend = 1;
  s->volume = 0.8f;
  engine::AudioListener::set_volume(0.5f);
  // The factors are the source's volume 0.8, the one-shot scale 2, the listener volume 0.5 and the
  // distance gain 1 / 2, which give 0.4.
  EXPECT_NEAR(audio().gain(*s, 2.0f), 0.8f * 2 * 0.5f * 0.5f, 1e-5);
  // A window without the focus is silent, and is heard as before once it is back.
  engine::application::set_focused(false);
  EXPECT_EQ(audio().gain(*s), 0);
  engine::application::set_focused(true);
  EXPECT_NEAR(audio().gain(*s, 2.0f), 0.8f * 2 * 0.5f * 0.5f, 1e-5);
  s->mute = true;
  EXPECT_EQ(audio().gain(*s), 0);
  // The listener volume is static, so it is put back to 1 for the tests that follow.
  engine::AudioListener::set_volume(1);
}

TEST_F(Playback, TheListenerEnabledLastListens) {
  engine::Object* a = engine::create_object("a");
  a->add<engine::AudioListener>();
  engine::Object* b = engine::create_object("b");
  b->set_position(Vec3(0, 0, 5));
  b->add<engine::AudioListener>();
  EXPECT_EQ(audio().listener_position(), Vec3(0, 0, 5));
  // With the newer listener inactive, the earlier one at the origin takes over again.
  b->set_active(false);
  EXPECT_EQ(audio().listener_position(), Vec3(0.f));
  engine::destroy(a);
  // No frame runs before the check, so the removal is carried out here. The other listener is
  // still inactive and does not count, which leaves none.
  engine::world().flush_removals();
  EXPECT_EQ(audio().listener(), nullptr);
}
