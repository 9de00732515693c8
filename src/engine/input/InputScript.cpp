/*
 * Turns scripted gestures, queued from code or loaded from a data file, into the same kind of
 * events real devices give. A gesture is a list of steps, played one per frame, with a due frame
 * or time. queue puts it in pending_; emit, each call of which counts as one frame, moves due
 * gestures to playing_, appends their events to the caller's list and drops the finished ones.
 * emit also advances frame_ and now_, the clock queue counts from, so delays are relative to the
 * moment of queueing.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <set>

#include "engine/base/DataNode.h"
#include "engine/base/Screen.h"
#include "engine/input/ActionMap.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

InputEvent touch(Kind kind, int finger, Vec2 at, bool has_position = true) {
  InputEvent e;
  e.kind = kind;
  e.source = InputEvent::Source::script;
  e.finger = finger;
  e.position = at;
  e.has_position = has_position;
  return e;
}

InputEvent key_event(Kind kind, std::string key) {
  InputEvent e;
  e.kind = kind;
  e.source = InputEvent::Source::script;
  e.key = std::move(key);
  std::transform(e.key.begin(), e.key.end(), e.key.begin(), [](unsigned char c) { return std::tolower(c); });
  return e;
}

Vec2 read_point(const DataNode& n) {
  if (!n.is_array() || n.size() != 2) n.expect("a screen position [x, y]");
  return {n.at(0).as_float(), n.at(1).as_float()};
}

int read_frames(const DataNode& n) {
  int f = n.as_int();
  if (f < 0) n.expect("a number of frames of 0 or more");
  return f;
}

}  // namespace

void InputScript::queue(When when, std::vector<Step> steps, bool reference_units) {
  Gesture g;
  // A delay of 0 gives the current frame_, which belongs to the next emit to run. With frame_ at
  // 10, a delay of 3 plays in the emit that starts with frame_ at 13.
  g.due_frame = frame_ + std::max(when.frames, 0);
  // -1 marks a gesture timed by frames; due looks at due_time first.
  g.due_time = when.seconds >= 0 ? now_ + when.seconds : -1;
  g.reference_units = reference_units;
  g.steps = std::move(steps);
  pending_.push_back(std::move(g));
}

void InputScript::touch_down(int finger, Vec2 at, When when) { queue(when, {{touch(Kind::touch_down, finger, at)}}); }
void InputScript::touch_move(int finger, Vec2 to, When when) { queue(when, {{touch(Kind::touch_move, finger, to)}}); }
void InputScript::touch_up(int finger, When when) { queue(when, {{touch(Kind::touch_up, finger, {}, false)}}); }
void InputScript::touch_cancel(int finger, When when) { queue(when, {{touch(Kind::touch_cancel, finger, {}, false)}}); }

void InputScript::tap(Vec2 at, When when, int finger) {
  // Two steps rather than one, so down and up fall in consecutive frames.
  queue(when, {{touch(Kind::touch_down, finger, at)}, {touch(Kind::touch_up, finger, at)}});
}

void InputScript::hold(Vec2 at, int frames, When when, int finger) {
  // Steps left empty are waiting frames: 30 frames make 32 steps, with down in the first, up in
  // the last and 30 silent ones between. A count of 0 gives the same as tap.
  std::vector<Step> steps(static_cast<std::size_t>(std::max(frames, 0)) + 2);
  steps.front().push_back(touch(Kind::touch_down, finger, at));
  steps.back().push_back(touch(Kind::touch_up, finger, at));
  queue(when, std::move(steps));
}

void InputScript::drag(Vec2 from, Vec2 to, int frames, When when, int finger) {
  // At least one move, which also keeps the division below away from zero. From (0, 0) to (100, 0)
  // in 10 frames, the moves go to x = 10, 20 and so on up to 100, and the finger lifts a frame
  // later: 12 steps.
  frames = std::max(frames, 1);
  std::vector<Step> steps;
  steps.push_back({touch(Kind::touch_down, finger, from)});
  for (int i = 1; i <= frames; ++i)
    steps.push_back({touch(Kind::touch_move, finger, from + (to - from) * (float(i) / float(frames)))});
  steps.push_back({touch(Kind::touch_up, finger, to)});
  queue(when, std::move(steps));
}

void InputScript::press_key(std::string key, int frames, When when) {
  // One step fewer than hold for the same count: 3 frames give 4 steps, down in the first and up
  // in the fourth. The minimum of 1 keeps down and up in separate steps.
  std::vector<Step> steps(static_cast<std::size_t>(std::max(frames, 1)) + 1);
  steps.front().push_back(key_event(Kind::key_down, key));
  steps.back().push_back(key_event(Kind::key_up, std::move(key)));
  queue(when, std::move(steps));
}

void InputScript::key_down(std::string key, When when) { queue(when, {{key_event(Kind::key_down, std::move(key))}}); }
void InputScript::key_up(std::string key, When when) { queue(when, {{key_event(Kind::key_up, std::move(key))}}); }

void InputScript::move_mouse(Vec2 to, When when) {
  InputEvent e;
  e.kind = Kind::mouse_move;
  e.source = InputEvent::Source::script;
  e.position = to;
  queue(when, {{e}});
}

namespace {
InputEvent mouse_event(Kind kind, int button = 0) {
  InputEvent e;
  e.kind = kind;
  e.source = InputEvent::Source::script;
  e.button = button;
  e.has_position = false;
  return e;
}
}  // namespace

void InputScript::move_mouse_by(Vec2 by, int frames, When when) {
  frames = std::max(frames, 1);
  std::vector<Step> steps;
  Vec2 done{0.f};
  for (int i = 1; i <= frames; ++i) {
    // Steps that add up to exactly `by`, however it divides.
    const Vec2 upto = by * (float(i) / float(frames));
    InputEvent e = mouse_event(Kind::mouse_move);
    e.has_delta = true;
    // For a movement of 8 over 4 frames, upto runs 2, 4, 6, 8 and each delta is 2. In the last
    // step the fraction is exactly 1, so upto equals the full movement.
    e.delta = upto - done;
    done = upto;
    steps.push_back({e});
  }
  queue(when, std::move(steps));
}

void InputScript::mouse_down(int button, When when) { queue(when, {{mouse_event(Kind::mouse_down, button)}}); }
void InputScript::mouse_up(int button, When when) { queue(when, {{mouse_event(Kind::mouse_up, button)}}); }

void InputScript::click(Vec2 at, int button, When when) {
  InputEvent to = mouse_event(Kind::mouse_move);
  to.position = at;
  to.has_position = true;
  // The move stands before the press in the same step, so it reaches the output first; the release
  // follows a frame later.
  queue(when, {{to, mouse_event(Kind::mouse_down, button)}, {mouse_event(Kind::mouse_up, button)}});
}

void InputScript::wheel(float notches, When when) {
  InputEvent e = mouse_event(Kind::wheel);
  e.wheel = notches;
  queue(when, {{e}});
}

void InputScript::press_pad(std::string button, int frames, When when) {
  std::vector<Step> steps(static_cast<std::size_t>(std::max(frames, 1)) + 1);
  InputEvent e;
  e.source = InputEvent::Source::script;
  e.key = std::move(button);
  e.kind = Kind::pad_button_down;
  steps.front().push_back(e);
  e.kind = Kind::pad_button_up;
  steps.back().push_back(e);
  queue(when, std::move(steps));
}

void InputScript::pad_axis(std::string axis, float value, When when) {
  InputEvent e;
  e.kind = Kind::pad_axis;
  e.source = InputEvent::Source::script;
  e.key = std::move(axis);
  e.value = value;
  queue(when, {{e}});
}

void InputScript::focus(bool gained, When when) {
  InputEvent e;
  e.kind = gained ? Kind::focus_gained : Kind::focus_lost;
  e.source = InputEvent::Source::script;
  queue(when, {{e}});
}

void InputScript::quit(When when) {
  InputEvent e;
  e.kind = Kind::quit;
  e.source = InputEvent::Source::script;
  queue(when, {{e}});
}

void InputScript::clear() {
  // Gestures under way are cut off too: their later steps, such as a key_up, are not sent. frame_
  // and now_ keep their values.
  pending_.clear();
  playing_.clear();
}

// Files.

void InputScript::load(const std::string& path) { load(DataDocument::load(path)->root()); }

void InputScript::load(const DataNode& root) {
  if (!root.is_object()) root.expect("an object with \"events\"");
  // Unknown keys are reported rather than skipped, so a misspelt "unit" cannot silently leave the
  // positions in pixels.
  for (const std::string& k : root.keys())
    if (k != "events" && k != "units") root[k].fail("unknown key \"" + k + "\" (expected \"events\" or \"units\")");
  bool reference = false;
  if (auto u = root.find("units")) {
    std::string s = u->as_string();
    if (s != "pixels" && s != "reference") u->expect("\"pixels\" or \"reference\"");
    reference = s == "reference";
  }
  DataNode events = root["events"];
  if (!events.is_array()) events.expect("a list of events");
  for (std::size_t i = 0; i < events.size(); ++i) load_entry(events.at(i), reference);
}

void InputScript::load_entry(const DataNode& e, bool reference) {
  if (!e.is_object()) e.expect("an event object");
  static const std::set<std::string> actions = {"tap",   "down",       "move",     "up",     "cancel", "hold",
                                                "drag",  "key",        "key_down", "key_up", "mouse",  "mouse_by",
                                                "click", "mouse_down", "mouse_up", "wheel",  "pad",    "quit"};
  static const std::set<std::string> options = {"frame", "time", "finger", "frames", "to", "button"};
  std::string action;
  for (const std::string& k : e.keys()) {
    if (actions.count(k)) {
      if (!action.empty()) {
        std::string found = "one action per event (found \"";
        e.fail(found.append(action).append("\" and \"").append(k).append("\")"));
      }
      action = k;
    } else if (!options.count(k)) {
      e[k].fail("unknown key \"" + k + "\"");
    }
  }
  if (action.empty())
    e.fail(
        "an action: tap, down, move, up, cancel, hold, drag, key, key_down, key_up, mouse, mouse_by, click, "
        "mouse_down, mouse_up, wheel, pad or quit");
  // Equal answers mean that both or neither was given.
  if (e.has("frame") == e.has("time")) e.fail("exactly one of \"frame\" or \"time\"");
  When when = e.has("frame") ? When::after_frames(read_frames(e["frame"])) : When::after_seconds(e["time"].as_double());
  // queue takes negative seconds to mean timing by frames, so a negative time must not get
  // through.
  if (e.has("time") && e["time"].as_double() < 0) e["time"].expect("seconds of 0 or more");
  int finger = e.has("finger") ? e["finger"].as_int() : 0;
  // -1 stands for not given, so that an explicit 0 still counts and each action can apply its own
  // default through need_frames.
  int frames = e.has("frames") ? read_frames(e["frames"]) : -1;
  int button = e.has("button") ? e["button"].as_int() : 0;
  if (button < 0 || button > 2) e["button"].expect("a mouse button: 0 left, 1 right or 2 middle");
  DataNode a = e[action];
  auto need_frames = [&](int fallback) { return frames >= 0 ? frames : fallback; };

  // The gesture methods called below do not take the unit, so the size before them tells which
  // gestures this entry added; the loop at the end marks those.
  std::size_t before = pending_.size();
  if (action == "tap")
    tap(read_point(a), when, finger);
  else if (action == "down")
    touch_down(finger, read_point(a), when);
  else if (action == "move")
    touch_move(finger, read_point(a), when);
  else if (action == "up") {
    // An array lifts the finger at that point, true lifts it where it is, and false queues
    // nothing.
    if (a.is_array())
      queue(when, {{touch(Kind::touch_up, finger, read_point(a))}});
    else if (a.as_bool())
      touch_up(finger, when);
  } else if (action == "cancel") {
    if (a.as_bool()) touch_cancel(finger, when);
  } else if (action == "hold")
    hold(read_point(a), need_frames(30), when, finger);
  else if (action == "drag") {
    if (!e.has("to")) e.fail("a drag needs \"to\": [x, y]");
    drag(read_point(a), read_point(e["to"]), need_frames(10), when, finger);
  } else if (action == "key")
    press_key(a.as_string(), need_frames(1), when);
  else if (action == "key_down")
    key_down(a.as_string(), when);
  else if (action == "key_up")
    key_up(a.as_string(), when);
  else if (action == "mouse")
    move_mouse(read_point(a), when);
  else if (action == "mouse_by")
    move_mouse_by(read_point(a), need_frames(1), when);
  else if (action == "click")
    click(read_point(a), button, when);
  else if (action == "mouse_down") {
    if (a.as_bool()) mouse_down(button, when);
  } else if (action == "mouse_up") {
    if (a.as_bool()) mouse_up(button, when);
  } else if (action == "wheel")
    wheel(a.as_float(), when);
  else if (action == "pad") {
    if (!is_pad_button_name(a.as_string())) a.expect("a gamepad button such as \"a\", \"dpup\" or \"start\"");
    press_pad(a.as_string(), need_frames(1), when);
  } else if (action == "quit") {
    if (a.as_bool()) quit(when);
  }
  if (e.has("to") && action != "drag") e["to"].fail("\"to\" belongs to a drag");
  for (std::size_t i = before; i < pending_.size(); ++i) pending_[i].reference_units = reference;
}

// Playback.

bool InputScript::due(const Gesture& g, double real_time) const {
  // The tiny margin absorbs rounding: 0.1 + 0.2 is stored slightly above 0.3, and a gesture due
  // then still plays at 0.3.
  if (g.due_time >= 0) return real_time + 1e-9 >= g.due_time;
  return frame_ >= g.due_frame;
}

void InputScript::play_step(Gesture& g, std::vector<InputEvent>& out) {
  // The scale is worked out when the step plays, so a gesture queued before a resize uses the new
  // screen size. On a screen half the reference width, x = 200 becomes 100.
  Vec2 scale{1.f};
  if (g.reference_units)
    scale = {float(screen::width()) / screen::kReferenceWidth, float(screen::height()) / screen::kReferenceHeight};
  for (InputEvent e : g.steps[g.next]) {
    e.position *= scale;
    e.delta *= scale;
    out.push_back(std::move(e));
  }
  ++g.next;
}

void InputScript::emit(double real_time, std::vector<InputEvent>& out) {
  now_ = real_time;
  // Gestures already under way go first, and those started below join playing_ only afterwards, so
  // each advances one step per call.
  for (Gesture& g : playing_) play_step(g, out);
  // Gestures queued while this runs wait for a later frame.
  std::size_t n = pending_.size();
  std::vector<Gesture> still;
  for (std::size_t i = 0; i < n; ++i) {
    Gesture& g = pending_[i];
    if (!due(g, real_time)) {
      // Waiting gestures keep their queue order, so those that fall due in the same frame start in
      // the order they were queued.
      still.push_back(std::move(g));
      continue;
    }
    play_step(g, out);
    playing_.push_back(std::move(g));
  }
  for (std::size_t i = n; i < pending_.size(); ++i) still.push_back(std::move(pending_[i]));
  pending_ = std::move(still);
  // Runs after both groups have played, so a gesture with a single step leaves in the call that
  // started it.
  std::erase_if(playing_, [](const Gesture& g) { return g.next >= g.steps.size(); });
  ++frame_;
}

}  // namespace engine
