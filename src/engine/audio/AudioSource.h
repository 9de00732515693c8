#pragma once
// Plays clips on its object: one clip at a time through play(), and any
// number of one-shots on top.
//
// 2D sources (spatial_blend 0) are heard at their volume wherever they are.
// 3D sources (spatial_blend 1) are panned around the AudioListener and fade
// with distance: full volume up to min_distance, then min_distance /
// distance, no quieter than at max_distance. Values between blend the two.
//
// Play positions advance in real time times pitch (game time and the time
// scale do not slow them), the same with and without a sound device, so
// is_playing() and time() never depend on the machine. A disabled source, or
// one on an inactive object, plays nothing and stops when disabled.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  FARSHOT_COMPONENT(AudioSource, Component)
 public:
  AudioClip clip;
  float volume = 1;  // [Limit: >= 0]
  float pitch = 1;   // playback speed; 0 holds the sound where it is [Limit: >= 0]
  bool loop = false;
  bool play_on_awake = true;  // plays clip whenever the source is enabled
  bool mute = false;          // silent, but keeps playing
  float spatial_blend = 0;    // 0 = 2D, 1 = 3D
  float min_distance = 1;
  float max_distance = 500;

  ~AudioSource() override;

  // Plays clip from its start, restarting it when it already plays.
  void play();
  // Plays a clip once over whatever sounds, at volume × volume_scale.
  void play_one_shot(const AudioClip& one_shot, float volume_scale = 1);
  // Stops the clip and every one-shot.
  void stop();
  void pause();
  void unpause();
  // The clip or a one-shot is sounding (not paused): a one-shot for its
  // length divided by pitch.
  bool is_playing() const;
  bool is_paused() const { return paused_; }
  // The one-shots still sounding, oldest first, with the volume scale each
  // was asked for (what game code played, with or without a device).
  struct OneShot {
    AudioClip clip;
    float volume_scale = 1;
  };
  std::vector<OneShot> one_shots() const;
  // Seconds into the clip started by play(); 0 when it is not playing.
  float time() const;
  void set_time(float seconds);

  // A temporary 3D source at a point, removed once the clip has ended.
  static AudioSource* play_clip_at_point(const AudioClip& clip, const Vec3& position, float volume = 1);

  void on_enable() override;
  void on_disable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    AudioClip clip;
    float volume_scale = 1;
    double position = 0;  // seconds into the clip
    int device_voice = -1;
    bool seek = false;  // position moved by set_time
  };

  void advance(double real_seconds);
  static void release(Voice& v);

  Voice main_;
  bool playing_ = false;
  bool paused_ = false;
  std::vector<Voice> one_shots_;
  AudioSystem* system_ = nullptr;
  int system_slot_ = -1;
  bool remove_when_done_ = false;
};

}  // namespace engine
