/*
 * Turns game events into one-shots on a single audio source. The handlers test the mute flag
 * first, then go either straight to play(), which does not wait for what already sounds, or to
 * generic_player(), which can hold one line back until a timed routine plays it. Both ways end in
 * play(), which also hands the clip to the subtitles. The queue's state lives in current_clip,
 * queued_clip and is_queued, and only generic_player() and play_queued() change it.
 */
#include "audio/interactive_sound_player.h"

#include <algorithm>
#include <cmath>

#include "audio/RandomClip.h"
#include "audio/announcer_subtitles.h"
#include "core/Tags.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(interactive_sound_player) {
  c.field<&Self::audio_player>("audio_player");
  c.field<&Self::mans_left>("mans_left");
  c.field<&Self::golden_bullet>("golden_bullet");
  c.field<&Self::enemy_die_sound>("enemy_die_sound");
  c.field<&Self::head_shot>("head_shot");
  c.field<&Self::kill_them_all>("kill_them_all");
  c.field<&Self::looser>("looser");
  c.field<&Self::mission_accom>("mission_accom");
  c.field<&Self::open_fire>("open_fire");
  c.field<&Self::random_military_sound>("random_military_sound");
  c.field<&Self::request_air_support>("request_air_support");
  c.field<&Self::shoot_for_head>("shoot_for_head");
  c.field<&Self::try_again>("try_again");
  c.field<&Self::try_some_time>("try_some_time");
  c.field<&Self::under_heavy_fire>("under_heavy_fire");
  c.field<&Self::you_are_notgood>("you_are_notgood");
  c.field<&Self::you_not_forjob>("you_not_forjob");
  c.field<&Self::you_are_spotted>("you_are_spotted");
  c.field<&Self::generic_mission_fail>("generic_mission_fail");
  c.field<&Self::spotted_sound>("spotted_sound");
  c.field<&Self::wave_sounds>("wave_sounds");
  c.field<&Self::fire_sound>("fire_sound");
  c.field<&Self::generic_vol>("generic_vol");
  c.field<&Self::is_queued>("is_queued");
  c.field<&Self::queued_clip>("queued_clip");
  c.field<&Self::current_clip>("current_clip");
  c.field<&Self::barrel_blast>("barrel_blast");
  c.field<&Self::building_blast>("building_blast");
  c.field<&Self::wood_hit>("wood_hit");
  c.field<&Self::main_menu_music>("main_menu_music");
  c.field<&Self::player_bullet_hit>("player_bullet_hit");
  c.field<&Self::player_blast_hit>("player_blast_hit");
  c.field<&Self::temp>("temp");
  c.field<&Self::subtitles>("subtitles");

  c.handler<&Self::play_wave_sound>("play_wave_sound");
  c.handler<&Self::play_kill_them_all>("play_kill_them_all");
  c.handler<&Self::play_kill_em_all>("play_kill_em_all");
  c.handler<&Self::play_head_shot>("play_head_shot");
  c.handler<&Self::play_golden_shot>("play_golden_shot");
  c.handler<&Self::enemy_die_play>("enemy_die_play");
  c.handler<&Self::play_you_spotted>("play_you_spotted");
  c.handler<&Self::play_mission_accomplished>("play_mission_accomplished");
  c.handler<&Self::play_generic_mission_fail>("play_generic_mission_fail");
  c.handler<&Self::play_mans_left>("play_mans_left");
  c.handler<&Self::play_request_air_support>("play_request_air_support");
  c.handler<&Self::play_fire_sound>("play_fire_sound");
  c.handler<&Self::player_hit>("player_hit");
  c.handler<&Self::play_blast_shot>("play_blast_shot");
  c.handler<&Self::building_blast_sound>("building_blast_sound");
  c.handler<&Self::barrel_shot_sound>("barrel_shot_sound");
  c.handler<&Self::wood_hit_sound>("wood_hit_sound");
  c.handler<&Self::play_looser>("play_looser");
  c.handler<&Self::play_random_military_sound>("play_random_military_sound");
  c.handler<&Self::play_under_heavyfire>("play_under_heavyfire");
  c.handler<&Self::play_open_fire>("play_open_fire");
  c.handler<&Self::play_youare_notforjob>("play_youare_notforjob");
  c.handler<&Self::play_youare_notgood>("play_youare_notgood");
  c.handler<&Self::play_shoot_for_head>("play_shoot_for_head");
  c.handler<&Self::play_try_again>("play_try_again");
  c.handler<&Self::try_some_othertime>("try_some_othertime");
  c.handler<&Self::play_spotted_sound>("play_spotted_sound");
}

void interactive_sound_player::awake() { object().set_tag(tags::kInteractiveSound); }

void interactive_sound_player::start() {
  // A source on the own object wins over one set in audio_player; without one, the field keeps
  // what it had.
  if (auto* own = object().get<engine::AudioSource>()) audio_player = own;
  main_menu_music = engine::find_with_tag(tags::kInGameMusic);
}

bool interactive_sound_player::muted() { return GameManager1::isSoundMute; }

// The one way to the source. An empty clip is dropped here, so handlers can pass on the result of
// random_clip() for an empty list unchecked, and no subtitle appears for a clip that was not
// played. Mute is not tested here; that is the handlers' part.
void interactive_sound_player::play(const Clip& clip, float volume) {
  if (!audio_player || !clip) return;
  audio_player->play_one_shot(clip, volume);
  if (subtitles) subtitles->say(clip);
}

// ---- direct plays ----------------------------------------------------------

void interactive_sound_player::play_wave_sound() {
  if (!muted()) play(random_clip(wave_sounds), generic_vol);
}

void interactive_sound_player::play_kill_them_all() {
  if (!muted()) play(random_clip(kill_them_all), generic_vol);
}

void interactive_sound_player::play_kill_em_all() { play_kill_them_all(); }

void interactive_sound_player::play_head_shot() {
  if (!muted()) play(head_shot, 1);
}

// While the source sounds, the line is dropped, not queued, so it is never heard late.
void interactive_sound_player::play_golden_shot() {
  if (muted() || (audio_player && audio_player->is_playing())) return;
  play(random_clip(golden_bullet), generic_vol);
}

// Volume scale 2, against 1 for the single effects and a default of 0.8 for the generic lines.
void interactive_sound_player::enemy_die_play() {
  if (!muted()) play(random_clip(enemy_die_sound), 2);
}

void interactive_sound_player::play_you_spotted() {
  if (!muted()) play(random_clip(you_are_spotted), generic_vol);
}

void interactive_sound_player::play_mission_accomplished() {
  if (muted()) return;
  // Picked once and kept, because the music has to stay down for the length of the very clip that
  // plays; a second random pick could have another length.
  const Clip line = random_clip(mission_accom);
  engine::AudioSource* music = main_menu_music ? main_menu_music->get<engine::AudioSource>() : nullptr;
  if (music) music->volume = 0;  // the win line is heard alone
  play(line, 1);
  if (music) start_routine(play_music_again(line));
}

// The clip is taken by value: the caller's local is gone by the time the wait ends, and a
// reference held across co_await would dangle.
engine::Routine interactive_sound_player::play_music_again(Clip line) {
  co_await engine::wait_seconds(line.length());
  // Looked up afresh after the wait, since the music object or its source may have gone in the
  // meantime.
  if (!main_menu_music) co_return;
  if (auto* music = main_menu_music->get<engine::AudioSource>()) music->volume = 1;
}

void interactive_sound_player::play_generic_mission_fail() {
  if (!muted()) play(random_clip(generic_mission_fail), generic_vol);
}

// The number is the index itself, so entry 0 belongs to no enemies left. With five entries, 0 to 4
// can sound; 5, a negative number or an empty entry is logged and plays nothing.
void interactive_sound_player::play_mans_left(int no) {
  if (muted()) return;
  if (no < 0 || no >= static_cast<int>(mans_left.size()) || !mans_left[no]) {
    engine::log::info("check mans left array! there is a problem");
    return;
  }
  play(mans_left[no], generic_vol);
}

void interactive_sound_player::play_request_air_support() {
  if (!muted()) play(request_air_support, 1);
}

void interactive_sound_player::play_fire_sound() {
  if (muted()) return;
  // Distant gunfire at its own level each time, below 0.5.
  const float volume = std::min(engine::random().range(0.01f, 0.5f), std::nextafter(0.5f, 0.f));
  // From temp 0, the first call only sets it to 1 and the second plays and sets it back. A muted
  // call returns before this point, so it does not shift the alternation. The volume above is
  // drawn on silent calls too, so each unmuted call takes one number from the shared random
  // generator.
  if (temp == 0) {
    temp = 1;
    return;
  }
  play(fire_sound, volume);
  temp = 0;
}

void interactive_sound_player::player_hit() {
  if (!muted()) play(player_bullet_hit, 1);
}

void interactive_sound_player::play_blast_shot() {
  if (!muted()) play(player_blast_hit, 1);
}

void interactive_sound_player::building_blast_sound() {
  if (!muted()) play(building_blast, 1);
}

void interactive_sound_player::barrel_shot_sound() {
  if (!muted()) play(barrel_blast, 1);
}

void interactive_sound_player::wood_hit_sound() {
  if (!muted()) play(wood_hit, 1);
}

void interactive_sound_player::play_looser() {
  if (!muted()) play(looser, 1);
}

void interactive_sound_player::play_random_military_sound() {
  if (!muted()) play(random_military_sound, 1);
}

void interactive_sound_player::play_under_heavyfire() {
  if (!muted()) play(under_heavy_fire, 1);
}

// ---- lines through the queue rule ------------------------------------------

void interactive_sound_player::play_open_fire() {
  if (!muted()) generic_player(open_fire);
}

void interactive_sound_player::play_youare_notforjob() {
  if (!muted()) generic_player(you_not_forjob);
}

void interactive_sound_player::play_youare_notgood() {
  if (!muted()) generic_player(you_are_notgood);
}

void interactive_sound_player::play_shoot_for_head() {
  if (!muted()) generic_player(shoot_for_head);
}

void interactive_sound_player::play_try_again() {
  if (!muted()) generic_player(try_again);
}

void interactive_sound_player::try_some_othertime() {
  if (!muted()) generic_player(try_some_time);
}

// The clip goes out by both ways. If no line holds it back, it sounds twice together, at
// generic_vol and at 1; if it has to wait, it sounds now at 1 and again when its turn comes.
void interactive_sound_player::play_spotted_sound() {
  if (muted()) return;
  generic_player(spotted_sound);
  play(spotted_sound, 1);
}

// Say line A lasts 2 s and B arrives 1.5 s into it: B waits A's full 2 s and starts at 3.5 s. A
// line C that comes at 3 s finds is_queued set, plays at once and becomes current_clip, while B
// still starts at 3.5 s.
void interactive_sound_player::generic_player(const Clip& clip) {
  const bool sounding = audio_player && audio_player->is_playing();
  // current_clip is not cleared when its line ends, so it cannot tell alone whether a line sounds;
  // is_playing() has to agree. That answer covers the whole source, not just the queue's lines.
  if (current_clip && sounding && !is_queued) {
    queued_clip = clip;
    is_queued = true;
    // The whole length of the line that sounds, not what is left of it.
    start_routine(play_queued(current_clip.length()));
    return;
  }
  // An empty clip is recorded as well; the next line then finds no current_clip and does not wait.
  current_clip = clip;
  play(clip, generic_vol);
}

// queued_clip can be read after the wait because generic_player() does not overwrite it while
// is_queued is set. The flag is cleared and current_clip replaced on waking, so that the next line
// can queue behind this one and wait for this one's length.
engine::Routine interactive_sound_player::play_queued(float wait) {
  co_await engine::wait_seconds(wait);
  is_queued = false;
  current_clip = queued_clip;
  play(current_clip, generic_vol);
}

}  // namespace game
