// The mission scene's announcer, interface sounds and music, as shipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/interactive_sound_player.h"
#include "audio/playFX.h"
#include "audio/play_fx.h"
#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "mission/GameManager.h"
#include "player/Gun.h"
#include "testing/GameWorld.h"

using engine::AudioSource;

namespace {

// Lists clip names in the order the source holds its one-shots, so an ElementsAre check on the
// result fails on an extra or missing sound as well as on a wrong one.
std::vector<std::string> sounding(const AudioSource& s) {
  std::vector<std::string> names;
  for (const auto& shot : s.one_shots()) names.push_back(shot.clip.name());
  return names;
}

}  // namespace

class MissionSounds : public testing_support::GameWorld {
 protected:
  // The asset root and level number are set before the load because the scene is built from them.
  // The objects are looked up only after three frames have run, and nothing presses the start
  // button here, so each test begins with the mission still behind its start panel.
  void SetUp() override {
    GameWorld::SetUp();
    engine::assets::set_root(testing_support::repo_assets());
    game::GameManager::level_no = 1;
    engine::scenes().load("assult_scene");
    frames(3);
    announcer = engine::find_with_tag(game::tags::kInteractiveSound);
    music = engine::find_with_tag(game::tags::kInGameMusic);
    camera = game::main_camera_object();
  }
  engine::Object* announcer = nullptr;
  engine::Object* music = nullptr;
  engine::Object* camera = nullptr;
};

TEST_F(MissionSounds, TheCalmTrackPlaysAndEveryGunTurnsItToBattle) {
  ASSERT_NE(music, nullptr);
  auto* track = music->get<AudioSource>();
  EXPECT_TRUE(track->is_playing());
  EXPECT_EQ(track->clip.name(), "music_calm");
  EXPECT_EQ(track->volume, 1.f);  // no volume stored yet: the first-run default
  auto guns = engine::find_all_with_tag(game::tags::kGun);
  // Without this check an empty list would let the loop below pass without comparing anything.
  EXPECT_FALSE(guns.empty());
  for (engine::Object* g : engine::find_all_with_tag(game::tags::kGun))
    EXPECT_EQ(g->get<game::Gun>()->ingame_music.get(), music) << g->name();
  // One gun raising the alarm is enough to change the music. The clip is swapped on the same
  // AudioSource, so `track` stays valid and must be playing again afterwards.
  guns.front()->get<game::Gun>()->alarm_enemies();
  EXPECT_EQ(track->clip.name(), "music_battle");
  EXPECT_TRUE(track->is_playing());
}

TEST_F(MissionSounds, TheStartButtonClicksAndTheAnnouncerCallsTheFight) {
  ASSERT_NE(announcer, nullptr);
  ASSERT_NE(camera, nullptr);
  auto* voice = announcer->get<game::interactive_sound_player>();
  ASSERT_NE(voice, nullptr);
  // Despite its name, this reference must lead to the mission's music object, the same one the
  // guns hold.
  EXPECT_EQ(voice->main_menu_music.get(), music);
  ASSERT_NE(camera->get<game::playFX>(), nullptr);
  ASSERT_NE(camera->get<game::play_fx>(), nullptr);

  auto rect = engine::world().find_object("start_button")->get<engine::RectTransform>()->screen_rect();
  // The tap lands on the button's centre: a rect with min 100 and size 40 along one axis gives
  // 120. It is scripted input, so the frames that follow are needed for it to take effect.
  engine::input::script().tap(rect.min + rect.size * 0.5f);
  frames(3);
  EXPECT_THAT(sounding(*camera->get<AudioSource>()), ::testing::ElementsAre("ui_click"));
  // The first level always urges the player on; its first wave, called when it
  // comes, waits until the battlefield's own soldiers have thinned out.
  EXPECT_THAT(sounding(*announcer->get<AudioSource>()),
              ::testing::ElementsAre(::testing::StartsWith("voice_kill_them_all_")));
  EXPECT_EQ(log.count_text("has no receiver"), 0);
}

TEST_F(MissionSounds, TheFightsMessagesReachTheAnnouncerAndTheCamera) {
  auto* voice_source = announcer->get<AudioSource>();
  const char* lines[] = {"play_wave_sound",  "play_head_shot",       "enemy_die_play",    "play_you_spotted",
                         "player_hit",       "building_blast_sound", "barrel_shot_sound", "play_request_air_support",
                         "play_golden_shot", "play_blast_shot"};
  for (const char* m : lines) {
    SCOPED_TRACE(m);
    // Clears what the previous message started; otherwise its shot could still be listed and the
    // second message would count two.
    voice_source->stop();
    announcer->send_message(m);
    EXPECT_EQ(voice_source->one_shots().size(), 1u);
  }
  auto* camera_source = camera->get<AudioSource>();
  // The camera carries both playFX and play_fx, so exactly one shot also shows that a message is
  // not sounded twice.
  for (const char* m : {"play_request_air_strike", "play_mission_accomplish_sound", "play_under_heavy_fire",
                        "play_player_killed_sound", "play_click_sound"}) {
    SCOPED_TRACE(m);
    camera_source->stop();
    camera->send_message(m);
    EXPECT_EQ(camera_source->one_shots().size(), 1u);
  }
  EXPECT_EQ(log.count_text("has no receiver"), 0);
}
