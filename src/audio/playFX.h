#pragma once
// The interface and event sounds on the main camera: each handler plays one
// clip as a one-shot on the object's audio source, unless
// GameManager1::isSoundMute is set.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace game {

class playFX : public engine::Component {
  FARSHOT_COMPONENT(playFX, engine::Component)
 public:
  engine::AudioClip click, back_btn_sound, buy_btn_sound, air_strike_sound, request_air_strike, open_fire,
      mission_accomplish, under_heavy_fire, play_sound;
  // The shop's and the store's answers, and the lost mission's jingle.
  engine::AudioClip purchase_sound, upgrade_sound, denied_sound, mission_failed;
  std::vector<engine::AudioClip> player_killed;

  void Click() { play(click, 0.3f); }
  void back_press() { play(back_btn_sound, 0.8f); }
  void buy_press() { play(buy_btn_sound, 0.8f); }
  void play_btn_pressed() { play(play_sound, 0.3f); }
  void play_air_strike_sound() { play(air_strike_sound, 1); }
  void play_request_air_strike() { play(request_air_strike, 1); }
  void play_open_fire_sound() { play(open_fire, 1); }
  void play_mission_accomplish_sound() { play(mission_accomplish, 1); }
  void play_under_heavy_fire() { play(under_heavy_fire, 1); }
  void play_player_killed_sound();
  void play_purchase_sound() { play(purchase_sound, 0.8f); }
  void play_upgrade_sound() { play(upgrade_sound, 0.8f); }
  void play_denied_sound() { play(denied_sound, 0.8f); }
  void play_mission_failed_sound() { play(mission_failed, 1); }

 private:
  void play(const engine::AudioClip& clip, float volume);
};

}  // namespace game
