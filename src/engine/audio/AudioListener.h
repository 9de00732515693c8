#pragma once
// Where the game is heard from: 3D sources pan and fade relative to it. The
// scene puts one on the main camera; when several are enabled the one
// enabled last listens, and without any the listener sits at the origin
// facing +Z.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class AudioSystem;

class AudioListener : public Component {
  FARSHOT_COMPONENT(AudioListener, Component)
 public:
  // Gain of everything heard, 0..1, for the whole run.
  static float volume();
  static void set_volume(float volume);
  // What is heard now: the volume, or nothing while the window has lost the
  // focus (a game in the background is silent).
  static float heard_volume();

  ~AudioListener() override;
  void on_enable() override;
  void on_disable() override;

 private:
  friend class AudioSystem;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
