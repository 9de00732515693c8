// The main camera's interface sounds, the mission music and the volume
// followers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AudioProbes.h"
#include "audio/AudioPause.h"
#include "audio/ingame_music.h"
#include "audio/interactive_sound_player.h"
#include "audio/playFX.h"
#include "audio/play_fx.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"
#include "testing/GameWorld.h"

using audio_probes::clip;
using audio_probes::sounding;
using engine::AudioClip;
using engine::AudioSource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

AudioSource* quiet_source(engine::Object* o) {
  auto* s = o->add<AudioSource>();
  // Nothing may sound by itself, since the tests count the one-shots exactly.
  s->play_on_awake = false;
  return s;
}

}  // namespace

// Puts playFX and play_fx on one camera object with a single AudioSource between them. A message
// sent to the camera reaches both, and what either plays ends up in the same list of one-shots.
// playFX is added first, so its sound comes first when both answer.
class InterfaceSounds : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    camera = engine::create_object("main_camera");
    source = quiet_source(camera);
    fx = camera->add<game::playFX>();
    click = camera->add<game::play_fx>();
    click->click_sound = clip("click_sound");
  }
  engine::Object* camera = nullptr;
  AudioSource* source = nullptr;
  game::playFX* fx = nullptr;
  game::play_fx* click = nullptr;
};

TEST_F(InterfaceSounds, EachPlayFXHandlerPlaysItsClipAtItsVolume) {
  using P = game::playFX;
  struct Case {
    const char* message;
    // A pointer to member lets the table name the clip field each message should play, so one loop
    // can fill and check them all.
    AudioClip P::*field;
    float volume;
  };
  const Case cases[] = {
      {"back_press", &P::back_btn_sound, 0.8f},
      {"buy_press", &P::buy_btn_sound, 0.8f},
      {"play_btn_pressed", &P::play_sound, 0.3f},
      {"play_air_strike_sound", &P::air_strike_sound, 1},
      {"play_request_air_strike", &P::request_air_strike, 1},
      {"play_open_fire_sound", &P::open_fire, 1},
      {"play_mission_accomplish_sound", &P::mission_accomplish, 1},
      {"play_under_heavy_fire", &P::under_heavy_fire, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Clears the one-shot of the case before; without it the count of 1 below would fail from the
    // second case on.
    source->stop();
    fx->*c.field = clip(c.message);
    camera->send_message(c.message);
    const auto shots = source->one_shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, fx->*c.field);
    EXPECT_FLOAT_EQ(shots[0].volume_scale, c.volume);
  }
  source->stop();
  // Either clip may be picked, so only the prefix the two names share is checked.
  fx->player_killed = {clip("killed_1"), clip("killed_2")};
  camera->send_message("play_player_killed_sound");
  ASSERT_EQ(source->one_shots().size(), 1u);
  EXPECT_THAT(sounding(*source)[0], ::testing::StartsWith("killed_"));
}

TEST_F(InterfaceSounds, ClickSoundsOnBothPlayersAndPlayClickSoundOnlyOnTheToggleFollower) {
  fx->click = clip("click");
  // Both components answer "Click", playFX at 0.3 and play_fx at full volume, whereas
  // "play_click_sound" below is answered by play_fx alone.
  camera->send_message("Click");
  const auto shots = source->one_shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clip.name(), "click");
  EXPECT_FLOAT_EQ(shots[0].volume_scale, 0.3f);
  EXPECT_EQ(shots[1].clip.name(), "click_sound");
  EXPECT_FLOAT_EQ(shots[1].volume_scale, 1.f);
  source->stop();
  camera->send_message("play_click_sound");
  EXPECT_THAT(sounding(*source), ElementsAre("click_sound"));
}

TEST_F(InterfaceSounds, StoredSoundOffSilencesPlayFxButNotPlayFXInANewRun) {
  fx->click = clip("click");
  // The stored "yes" means muted. play_fx goes by it and stays silent for both messages, while
  // playFX goes by the flag of the current run and still plays, which leaves one "click".
  game::set(game::keys::Sound, std::string("yes"));  // muted in an earlier run; isSoundMute is clear
  camera->send_message("Click");
  camera->send_message("play_click_sound");
  EXPECT_THAT(sounding(*source), ElementsAre("click"));
}

TEST_F(InterfaceSounds, TheRunsMuteFlagSilencesPlayFX) {
  game::GameManager1::isSoundMute = true;
  // playFX has a clip for each of the three messages, so its silence comes from the flag and not
  // from an empty field. The one sound left is play_fx answering "Click".
  fx->click = fx->under_heavy_fire = clip("x");
  fx->player_killed = {clip("x")};
  for (const char* m : {"Click", "play_under_heavy_fire", "play_player_killed_sound"}) camera->send_message(m);
  EXPECT_THAT(sounding(*source), ElementsAre("click_sound"));  // play_fx follows the stored toggle only
}

// Sets up a looping source that already holds the calm clip, with ingame_music choosing between
// that and the battle clip. Both last 30 s, far longer than the tests run, so a track never comes
// to its end by itself.
class Music : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::Object* o = engine::create_object("music");
    o->set_tag(game::tags::kInGameMusic);
    source = quiet_source(o);
    source->loop = true;
    source->clip = clip("calm", 30);
    music = o->add<game::ingame_music>();
    music->clip1 = source->clip;
    music->clip2 = clip("battle", 30);
  }
  game::ingame_music* music = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(Music, PlaysItsClipFromStartAndSwitchesTracks) {
  frames(1);
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(source->clip.name(), "calm");
  // 7 is no track with a clip of its own and is expected to give the battle track just as 2 does.
  // On that second pass the battle track is already playing and must still be playing afterwards.
  for (int track : {2, 7}) {
    music->object().send_message("change_music", track);
    EXPECT_EQ(source->clip.name(), "battle");
    EXPECT_TRUE(source->is_playing());
  }
}

TEST_F(Music, CalmTrackRestartsFromItsBeginningEvenWhenPlaying) {
  // 60 frames are about a second of play. The position has to be well past 0 first, or the return
  // to 0 below would prove nothing.
  frames(60);
  ASSERT_GT(source->time(), 0.9f);
  music->change_music(1);
  EXPECT_EQ(source->clip.name(), "calm");
  EXPECT_EQ(source->time(), 0.f);
  EXPECT_TRUE(source->is_playing());
}

TEST_F(Music, TheMusicToggleMutesButKeepsTheTrackRunning) {
  // The toggle is followed through the source's mute flag, not by stopping it, so the music goes
  // on unheard and needs no restart when the flag clears. One frame is enough for the change to
  // arrive.
  game::GameManager1::isMusicMute = true;
  frames(2);
  EXPECT_TRUE(source->mute);
  EXPECT_TRUE(source->is_playing());
  game::GameManager1::isMusicMute = false;
  frames(1);
  EXPECT_FALSE(source->mute);
}

class VolumeFollower : public testing_support::GameWorld {
 protected:
  // isMusic decides which of the two stored volumes the source follows. AudioPause applies that
  // volume as it wakes, so the flag must be set while the object is still inactive.
  AudioSource* follower(bool is_music) {
    engine::Object* o = engine::create_object(is_music ? "music" : "sound");
    o->set_active(false);  // fields first, as a scene sets them, then creation
    auto* s = quiet_source(o);
    o->add<game::AudioPause>()->isMusic = is_music;
    o->set_active(true);
    return s;
  }
};

TEST_F(VolumeFollower, FollowsTheStoredVolumeAndPublishesIt) {
  // A stored 0 is a real choice of silence and must not be taken for a missing value, which plays
  // at 1 as the next test shows.
  game::set(game::keys::sound_value, 0.f);
  game::set(game::keys::music_value, 0.25f);
  AudioSource* sound = follower(false);
  AudioSource* music = follower(true);
  EXPECT_EQ(sound->volume, 0.f);  // already on creation
  EXPECT_EQ(music->volume, 0.25f);
  EXPECT_EQ(game::GameManager1::sound_volume, 0.f);
  EXPECT_EQ(game::GameManager1::music_volume, 0.25f);

  sound->volume = 1;  // whatever else sets it lasts one frame
  game::set(game::keys::music_value, 0.75f);
  frames(1);
  EXPECT_EQ(sound->volume, 0.f);
  EXPECT_EQ(music->volume, 0.75f);
  EXPECT_EQ(game::GameManager1::music_volume, 0.75f);
}

TEST_F(VolumeFollower, AVolumeNeverStoredPlaysAtTheFirstRunDefault) {
  // Nothing is stored here, and a missing key must not read as 0, or a first run would be silent.
  EXPECT_EQ(follower(false)->volume, 1.f);
  EXPECT_EQ(follower(true)->volume, 1.f);
}

TEST_F(VolumeFollower, TheAnnouncersMusicDuckLastsOneFrameOnAFollowedSource) {
  game::set(game::keys::music_value, 0.5f);
  AudioSource* music = follower(true);
  music->object().set_tag(game::tags::kInGameMusic);
  engine::Object* a = engine::create_object("announcer");
  quiet_source(a);
  auto* voice = a->add<game::interactive_sound_player>();
  // The clip lasts 2 s, so the volume coming back after a single frame is the follower's work and
  // not the end of the line.
  voice->mission_accom = {clip("accomplished", 2)};
  // The announcer starts in this frame and finds the music by its tag, so the tag has to be set
  // before it.
  frames(1);
  a->send_message("play_mission_accomplished");
  EXPECT_EQ(music->volume, 0.f);
  frames(1);
  EXPECT_EQ(music->volume, 0.5f);
}
