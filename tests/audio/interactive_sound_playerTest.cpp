/*
 * Drives game::interactive_sound_player by messages, as a scene would, and reads back what its
 * AudioSource was asked to play. The fixture puts both on one object and runs a frame so that the
 * voice has started; after that, time passes only when a test runs frames. Some lines wait behind
 * one that is sounding, other sounds play at once, and the golden shot is dropped while the source
 * is busy. Tests that need music create it after that first frame, so they call start() again to
 * let the voice find it.
 */
#include "audio/interactive_sound_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "AudioProbes.h"
#include "audio/announcer_subtitles.h"
#include "core/PrefKeys.h"
#include "core/Tags.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "menus/GameManager1.h"
#include "testing/GameWorld.h"

using audio_probes::clip;
using audio_probes::sounding;
using engine::AudioSource;
using game::interactive_sound_player;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Announcer : public testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::Object* o = engine::create_object("announcer");
    source = o->add<AudioSource>();
    source->play_on_awake = false;
    voice = o->add<interactive_sound_player>();
    frames(1);  // start: takes its source
  }
  void say(const char* message, engine::Value arg = {}) { voice->object().send_message(message, arg); }
  // Runs frames until about this many more seconds of game time have passed.
  void wait(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::Object* music_object(float volume) {
    engine::Object* m = engine::create_object("music");
    // The voice finds the music by this tag when it starts, so a music object made after SetUp
    // stays unknown until start() is called again.
    m->set_tag(game::tags::kInGameMusic);
    auto* s = m->add<AudioSource>();
    s->volume = volume;
    return m;
  }

  AudioSource* source = nullptr;
  interactive_sound_player* voice = nullptr;
};

TEST_F(Announcer, TagsItselfAndTakesItsOwnSource) {
  // The fixture gives the object no tag, so the component must have set it.
  EXPECT_EQ(voice->object().tag(), game::tags::kInteractiveSound);
  EXPECT_EQ(voice->audio_player.get(), source);
}

TEST_F(Announcer, EachDirectHandlerPlaysItsClipAtItsVolume) {
  using V = interactive_sound_player;
  struct Case {
    const char* message;
    // A function rather than a pointer to member, because some messages play a single clip and
    // others pick from a list. one and single below hide that difference from the table.
    std::function<void(V&, const engine::AudioClip&)> set;
    float volume;
  };
  auto one = [](std::vector<engine::AudioClip> V::*list) {
    // The list gets exactly one clip, so a pick from it can have only one result. The member
    // pointer is captured by value, since the inner function outlives the call that made it.
    return [list](V& v, const engine::AudioClip& c) { v.*list = {c}; };
  };
  auto single = [](engine::AudioClip V::*field) { return [field](V& v, const engine::AudioClip& c) { v.*field = c; }; };
  const float g = 0.8f;  // generic_vol
  // Two messages, play_kill_them_all and play_kill_em_all, share one list. enemy_die_play expects
  // a scale of 2, so volume scales are not held to 1.
  const Case cases[] = {
      {"play_wave_sound", one(&V::wave_sounds), g},
      {"play_kill_them_all", one(&V::kill_them_all), g},
      {"play_kill_em_all", one(&V::kill_them_all), g},
      {"play_head_shot", single(&V::head_shot), 1},
      {"play_golden_shot", one(&V::golden_bullet), g},
      {"enemy_die_play", one(&V::enemy_die_sound), 2},
      {"play_you_spotted", one(&V::you_are_spotted), g},
      {"play_mission_accomplished", one(&V::mission_accom), 1},
      {"play_generic_mission_fail", one(&V::generic_mission_fail), g},
      {"play_request_air_support", single(&V::request_air_support), 1},
      {"player_hit", single(&V::player_bullet_hit), 1},
      {"play_blast_shot", single(&V::player_blast_hit), 1},
      {"building_blast_sound", single(&V::building_blast), 1},
      {"barrel_shot_sound", single(&V::barrel_blast), 1},
      {"wood_hit_sound", single(&V::wood_hit), 1},
      {"play_looser", single(&V::looser), 1},
      {"play_random_military_sound", single(&V::random_military_sound), 1},
      {"play_under_heavyfire", single(&V::under_heavy_fire), 1},
      {"play_open_fire", single(&V::open_fire), g},
      {"play_youare_notforjob", single(&V::you_not_forjob), g},
      {"play_youare_notgood", single(&V::you_are_notgood), g},
      {"play_shoot_for_head", single(&V::shoot_for_head), g},
      {"play_try_again", single(&V::try_again), g},
      {"try_some_othertime", single(&V::try_some_time), g},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Clears what the case before left sounding. Otherwise play_golden_shot, which follows
    // play_head_shot in the table, would be skipped, and other lines would queue instead of
    // playing.
    source->stop();
    voice->current_clip = {};
    const engine::AudioClip line = clip(c.message);
    c.set(*voice, line);
    say(c.message);
    const auto shots = source->one_shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, line);
    EXPECT_FLOAT_EQ(shots[0].volume_scale, c.volume);
  }
}

TEST_F(Announcer, SpottedSoundQueuesTheLineAndPlaysTheEffectAtOnce) {
  // One clip is heard twice from a single message: as a line at the generic 0.8 and as an effect
  // at 1. The line does not wait here because nothing else is sounding.
  voice->spotted_sound = clip("spotted");
  say("play_spotted_sound");
  const auto shots = source->one_shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FLOAT_EQ(shots[0].volume_scale, 0.8f);
  EXPECT_FLOAT_EQ(shots[1].volume_scale, 1.f);
}

TEST_F(Announcer, AQueuedLineWaitsTheWholeLengthOfTheLineBeforeIt) {
  voice->open_fire = clip("open_fire", 1.f);
  voice->try_again = clip("try_again", 0.5f);
  say("play_open_fire");
  wait(0.9f);  // late in the first line
  // The wait is the full 1 s of the line before, counted from this request at 0.9 s and not from
  // that line's start. So the second line is due at about 1.9 s: the check at 1.4 s finds silence
  // and the one at 1.95 s finds it playing.
  say("play_try_again");
  EXPECT_TRUE(voice->is_queued);
  EXPECT_THAT(sounding(*source), ElementsAre("open_fire"));

  wait(0.5f);  // the first line has ended; what was left of it is not the wait
  EXPECT_THAT(sounding(*source), IsEmpty());
  wait(0.55f);  // 1 s after it was asked for
  EXPECT_THAT(sounding(*source), ElementsAre("try_again"));
  EXPECT_FALSE(voice->is_queued);
  EXPECT_EQ(voice->current_clip, voice->try_again);
}

TEST_F(Announcer, AThirdLineWhileOneWaitsPlaysAtOnceOverTheFirst) {
  voice->open_fire = clip("open_fire", 1.f);
  voice->try_again = clip("try_again", 1.f);
  voice->shoot_for_head = clip("shoot_for_head", 1.f);
  say("play_open_fire");
  say("play_try_again");
  // Only one line can wait. With try_again already waiting, this one is neither queued nor dropped
  // but sounds over open_fire.
  say("play_shoot_for_head");
  EXPECT_THAT(sounding(*source), ElementsAre("open_fire", "shoot_for_head"));
  // The two lines that began together last 1 s each and are over by now, so only the one that
  // waited is left sounding.
  wait(1.05f);  // the waiting line still comes, after the first one's length
  EXPECT_THAT(sounding(*source), ElementsAre("try_again"));
}

TEST_F(Announcer, GoldenShotIsSkippedWhileAnythingSounds) {
  voice->head_shot = clip("head_shot");
  voice->golden_bullet = {clip("golden")};
  say("play_head_shot");
  // Unlike the queued lines, the golden shot is not kept for later: the request is simply lost.
  say("play_golden_shot");
  EXPECT_THAT(sounding(*source), ElementsAre("head_shot"));
}

TEST_F(Announcer, EverySecondGunfireCallSoundsEachAtItsOwnVolumeBelowHalf) {
  voice->fire_sound = clip("fire", 10.f);
  // Ten calls make five pairs, and one call of each pair sounds. No frames run in between, so all
  // five shots are still listed.
  for (int i = 0; i < 10; ++i) say("play_fire_sound");
  const auto shots = source->one_shots();
  ASSERT_EQ(shots.size(), 5u);
  for (const auto& s : shots) {
    // The volume is drawn anew for each shot, from 0.01 up to but not including 0.5.
    EXPECT_GE(s.volume_scale, 0.01f);
    EXPECT_LT(s.volume_scale, 0.5f);
  }
  EXPECT_NE(shots[0].volume_scale, shots[1].volume_scale);
  // temp counts the calls within a pair, so an even number of them leaves it at 0.
  EXPECT_EQ(voice->temp, 0);
}

TEST_F(Announcer, MissionAccomplishedDucksTheMusicForTheLineThenRestoresFullVolume) {
  engine::Object* music = music_object(0.4f);
  voice->start();  // finds the music as the scene's start would
  voice->mission_accom = {clip("accomplished", 0.5f)};
  say("play_mission_accomplished");
  auto* music_source = music->get<AudioSource>();
  EXPECT_EQ(music_source->volume, 0.f);
  // The line lasts 0.5 s: at 0.4 s the music must still be silent, and at 0.6 s it must be back.
  wait(0.4f);
  EXPECT_EQ(music_source->volume, 0.f);
  wait(0.2f);
  EXPECT_EQ(music_source->volume, 1.f);  // full volume, not the player's 0.4
}

TEST_F(Announcer, MissionAccomplishedWithoutMusicStillSpeaks) {
  // With no music object in the world, the voice has nothing to turn down; it must pass over that
  // step without an error and still play the line.
  voice->mission_accom = {clip("accomplished")};
  say("play_mission_accomplished");
  EXPECT_THAT(sounding(*source), ElementsAre("accomplished"));
  EXPECT_EQ(log.count(engine::log::Level::error), 0);
}

TEST_F(Announcer, MansLeftPlaysItsSlotAndReportsMissingOnes) {
  // Slot 0 holds an empty clip and slot 1 a real one. Of the numbers tried, 0 meets the empty
  // slot, 2 is one past the end and -1 lies below the start; each must be reported once and play
  // nothing.
  voice->mans_left = {{}, clip("one_left")};
  for (int no : {0, 2, -1}) {
    SCOPED_TRACE(no);
    // Cleared for each number, so the count of 1 belongs to that number alone.
    log.clear();
    say("play_mans_left", no);
    EXPECT_THAT(sounding(*source), IsEmpty());
    EXPECT_EQ(log.count_text("check mans left array! there is a problem"), 1);
  }
  say("play_mans_left", 1);
  EXPECT_THAT(sounding(*source), ElementsAre("one_left"));
}

TEST_F(Announcer, EmptyListsPlayNothing) {
  // The lists are still empty, so picking a clip from them must be passed over and not read beyond
  // the end.
  for (const char* m : {"play_wave_sound", "play_kill_them_all", "play_golden_shot", "enemy_die_play",
                        "play_you_spotted", "play_mission_accomplished", "play_generic_mission_fail"})
    say(m);
  EXPECT_FALSE(source->is_playing());
}

TEST_F(Announcer, MutedNothingPlaysTheQueueHoldsAndTheMusicKeepsItsVolume) {
  engine::Object* music = music_object(0.6f);
  voice->start();
  const engine::AudioClip line = clip("line");
  // Everything has a clip, so the silence that follows can come only from the mute flag and not
  // from an empty field.
  voice->open_fire = voice->try_again = voice->head_shot = voice->fire_sound = voice->spotted_sound = line;
  voice->mission_accom = voice->wave_sounds = voice->mans_left = {line};
  say("play_open_fire");  // one line sounds, so the next would queue
  game::GameManager1::isSoundMute = true;
  for (const char* m : {"play_try_again", "play_head_shot", "play_wave_sound", "play_mission_accomplished",
                        "play_spotted_sound", "play_fire_sound", "play_fire_sound"})
    say(m);
  say("play_mans_left", 0);
  // The one shot is open_fire from before the flag was set. Muting keeps new sounds from starting
  // but does not cut off one that is already playing.
  EXPECT_EQ(source->one_shots().size(), 1u);
  EXPECT_FALSE(voice->is_queued);
  EXPECT_EQ(voice->temp, 0);
  // The music keeps its 0.6 because a muted mission line must not turn it down: no line would be
  // heard over the silence.
  EXPECT_EQ(music->get<AudioSource>()->volume, 0.6f);
}

// With the subtitles setting on, a line the announcer speaks is written out
// for as long as it sounds and a little more; a cry has no line, and with the
// setting off nothing shows.
TEST_F(Announcer, SubtitlesWriteOutItsLinesWhileTheSettingIsOn) {
  auto* subtitles = engine::create_object("subtitles")->add<game::announcer_subtitles>();
  engine::Object* panel = engine::create_object("panel", &subtitles->object());
  auto* line = engine::create_object("line", panel)->add<engine::Text>();
  subtitles->panel = panel;
  subtitles->line_text = line;
  // Clips and lines go together by position, and a spoken clip is looked up by its name:
  // "voice_head_shot" gives "Head shot!". The enemy's cry is left out of the list on purpose, so
  // it has no line to show.
  subtitles->clips = {"voice_head_shot"};
  subtitles->lines = {"Head shot!"};
  voice->subtitles = subtitles;
  voice->head_shot = clip("voice_head_shot", 2.f);
  voice->enemy_die_sound = {clip("voice_enemy_die_1", 0.5f)};
  // After its first frame the panel is expected to be hidden, before anything has been said.
  frames(1);
  ASSERT_FALSE(panel->active_self());

  say("play_head_shot");  // the setting is off on a fresh install
  frames(1);
  EXPECT_FALSE(panel->active_self());

  // The setting is changed while the voice and the subtitles are already running, and the next
  // line must follow it without a restart.
  game::set(game::keys::subtitles, 1);
  say("play_head_shot");
  frames(1);
  EXPECT_TRUE(panel->active_self());
  EXPECT_EQ(line->text, "Head shot!");  // no language manager here: the key as it stands
  // With the frame above, about 2.42 s have passed since the line began, and after the next wait
  // about 2.82 s. The panel must therefore close between 0.42 s and 0.82 s after the end of the 2
  // s clip.
  wait(2.4f);
  EXPECT_TRUE(panel->active_self()) << "the line's 2 s and a little more";
  wait(0.4f);
  EXPECT_FALSE(panel->active_self());
  EXPECT_EQ(subtitles->shown_line(), "");

  say("enemy_die_play");
  frames(1);
  EXPECT_FALSE(panel->active_self()) << "a cry is no line";
}
