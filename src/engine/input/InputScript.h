#pragma once
// Scripted input: timed touches, keys and mouse moves that the input system
// applies exactly like device events, so game code cannot tell them apart.
// Tests and the self-playing bot queue gestures here; a file can hold a whole
// session (format in docs/data-formats.md, "Scripted input").
//
// Times count from the moment a gesture is queued (or the file is loaded):
// ScriptTime::after_frames(0) is the next frame the input system runs. A gesture plays one
// step per frame from the frame it starts: a tap is down, then up one frame
// later; a drag of n frames is down, n moves, then up.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

class DataNode;

// When a gesture starts, counted from the moment it is queued.
struct ScriptTime {
  static ScriptTime after_frames(int n) { return ScriptTime{n, -1}; }
  static ScriptTime after_seconds(double s) { return ScriptTime{0, s}; }
  int frames = 0;
  double seconds = -1;  // real seconds; used instead of frames when >= 0
};

class InputScript {
 public:
  using When = ScriptTime;

  void touch_down(int finger, Vec2 at, When when = {});
  void touch_move(int finger, Vec2 to, When when = {});
  void touch_up(int finger, When when = {});
  void touch_cancel(int finger, When when = {});
  void tap(Vec2 at, When when = {}, int finger = 0);
  // Down, held still for `frames` frames, then up.
  void hold(Vec2 at, int frames, When when = {}, int finger = 0);
  // Down at `from`, `frames` moves in equal steps ending on `to`, then up.
  void drag(Vec2 from, Vec2 to, int frames, When when = {}, int finger = 0);
  // Down, held for `frames` frames, then up.
  void press_key(std::string key, int frames = 1, When when = {});
  void key_down(std::string key, When when = {});
  void key_up(std::string key, When when = {});
  void move_mouse(Vec2 to, When when = {});
  // Relative motion, as a locked pointer reports it: `by` pixels in total,
  // in equal steps over `frames` frames.
  void move_mouse_by(Vec2 by, int frames = 1, When when = {});
  // Mouse buttons: 0 left, 1 right, 2 middle; they press where the pointer is.
  void mouse_down(int button, When when = {});
  void mouse_up(int button, When when = {});
  // Moves the pointer to `at`, presses the button, and lets go a frame later.
  void click(Vec2 at, int button = 0, When when = {});
  // Wheel notches, positive away from the player.
  void wheel(float notches, When when = {});
  // A gamepad's button (SDL's name: "a", "dpup", "righttrigger"...) down, held
  // for `frames` frames, then up; an axis moved to a position and held there.
  void press_pad(std::string button, int frames = 1, When when = {});
  void pad_axis(std::string axis, float value, When when = {});
  // The window loses or regains the focus.
  void focus(bool gained, When when = {});
  void quit(When when = {});

  // Queues every event of a script file; throws DataError on bad content.
  void load(const std::string& path);
  void load(const DataNode& root);

  // Nothing queued and nothing playing.
  bool idle() const { return pending_.empty() && playing_.empty(); }
  void clear();

  // The input system, once per frame: appends this frame's events.
  void emit(double real_time, std::vector<InputEvent>& out);

 private:
  using Step = std::vector<InputEvent>;
  struct Gesture {
    std::int64_t due_frame = 0;
    double due_time = -1;
    bool reference_units = false;  // positions in the 1280 x 800 layout
    std::vector<Step> steps;
    std::size_t next = 0;
  };

  void queue(When when, std::vector<Step> steps, bool reference_units = false);
  void load_entry(const DataNode& entry, bool reference_units);
  bool due(const Gesture& g, double real_time) const;
  static void play_step(Gesture& g, std::vector<InputEvent>& out);

  std::vector<Gesture> pending_;
  std::vector<Gesture> playing_;
  std::int64_t frame_ = 0;  // frames emitted so far
  double now_ = 0;          // real time of the last frame emitted
};

}  // namespace engine
