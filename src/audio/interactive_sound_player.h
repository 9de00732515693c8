#pragma once
// The announcer: voices waves, kills, head shots, the golden shot and the
// outcome, plus a few impact effects, as one-shots on its own source. Found by
// the tag "interactive_sound", which it gives its object on creation.
//
// Every handler is silent while GameManager1::isSoundMute is set. Lines played
// through generic_player wait for the line before them, with room for one.
// Whatever it plays goes to `subtitles` (when set), which writes out its lines.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class AudioSource;
}

namespace game {

class announcer_subtitles;

class interactive_sound_player : public engine::Component {
  FARSHOT_COMPONENT(interactive_sound_player, engine::Component)
 public:
  using Clip = engine::AudioClip;
  using Clips = std::vector<engine::AudioClip>;

  engine::Ref<engine::AudioSource> audio_player;
  Clips mans_left;  // indexed by the number of enemies left
  Clips golden_bullet, enemy_die_sound;
  Clip head_shot;
  Clips kill_them_all;
  Clip looser;
  Clips mission_accom;
  Clip open_fire, random_military_sound, request_air_support, shoot_for_head, try_again, try_some_time,
      under_heavy_fire, you_are_notgood, you_not_forjob;
  Clips you_are_spotted, generic_mission_fail;
  Clip spotted_sound;
  Clips wave_sounds;
  Clip fire_sound;
  float generic_vol = 0.8f;  // volume scale of the "generic" voice lines
  // The one-place queue of generic_player.
  bool is_queued = false;
  Clip queued_clip, current_clip;
  Clip barrel_blast, building_blast, wood_hit;
  engine::Ref<engine::Object> main_menu_music;  // tag "ingame_music", ducked under the win line
  Clip player_bullet_hit, player_blast_hit;
  int temp = 0;  // play_fire_sound sounds on every second call
  engine::Ref<announcer_subtitles> subtitles;

  // Direct plays.
  void play_wave_sound();
  void play_kill_them_all();
  void play_kill_em_all();
  void play_head_shot();
  void play_golden_shot();  // skipped while the source is sounding
  void enemy_die_play();
  void play_you_spotted();
  void play_mission_accomplished();  // ducks the music for the line's length
  void play_generic_mission_fail();
  void play_mans_left(int no);
  void play_request_air_support();
  void play_fire_sound();
  void player_hit();
  void play_blast_shot();
  void building_blast_sound();
  void barrel_shot_sound();
  void wood_hit_sound();
  void play_looser();
  void play_random_military_sound();
  void play_under_heavyfire();
  // Lines through the queue rule.
  void play_open_fire();
  void play_youare_notforjob();
  void play_youare_notgood();
  void play_shoot_for_head();
  void play_try_again();
  void try_some_othertime();
  void play_spotted_sound();  // queued line, and the effect at once on top

  // A line that arrives while the last queued-rule line sounds waits that
  // line's whole length; one more while it waits plays at once.
  void generic_player(const Clip& clip);

  void awake() override;
  void start() override;

 private:
  engine::Routine play_queued(float wait);
  engine::Routine play_music_again(Clip line);
  static bool muted();
  void play(const Clip& clip, float volume);
};

}  // namespace game
