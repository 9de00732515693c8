#pragma once
// The main menu's manager. Its statics carry the sound settings and the
// "open on level selection" request across scenes for the whole run.
#include "engine/scene/ClassBuilder.h"

namespace game {

class GameManager1 : public engine::Component {
  FARSHOT_COMPONENT(GameManager1, engine::Component)
 public:
  static inline bool isMusicMute = false;
  static inline bool isSoundMute = false;
  static inline float music_volume = 1.f;
  static inline float sound_volume = 1.f;
  static inline bool make_weapon_selection = false;

  // The music and sound toggles: stored ("Music", "Sound": "yes" is muted) and in force.
  static void set_music_mute(bool mute);
  static void set_sound_mute(bool mute);
};

}  // namespace game
