/*
 * Drives the input layer one frame at a time: a test queues scripted gestures or SDL events, runs
 * a frame, and only then reads the touches, keys, mouse, pad or actions as that frame left them.
 * The fixture's helpers follow this order, reporting the first touch after a frame or collecting
 * its phases over several. Events pushed through SDL need SDL started first. The screen size, the
 * cursor lock and the quit request outlive a frame and are reached globally, so tests set or clear
 * them around their checks.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Application.h"
#include "engine/base/DataError.h"
#include "engine/base/Screen.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "testing/TestWorld.h"

using engine::TouchPhase;
using engine::Vec2;
using When = engine::ScriptTime;

namespace {

// One frame's view of the first touch: phase and position, or none.
struct Seen {
  // When this is false the other fields are only fillers: phase then reads began although there is
  // no touch.
  bool any;
  TouchPhase phase;
  Vec2 position;
  Vec2 delta;
};

class Input : public testing_support::TestWorld {
 protected:
  Seen step() {
    frames(1);
    auto& t = engine::input::touches();
    if (t.empty()) return {false, TouchPhase::began, {}, {}};
    return {true, t[0].phase, t[0].position, t[0].delta_position};
  }
  // A frame without a touch adds nothing, so n may be larger than the gesture is long. The extra
  // frames then show that no further phase follows.
  std::vector<TouchPhase> phases(int n) {
    std::vector<TouchPhase> out;
    for (int i = 0; i < n; ++i)
      if (Seen s = step(); s.any) out.push_back(s.phase);
    return out;
  }
  engine::InputScript& script() { return engine::input::script(); }
};

}  // namespace

TEST_F(Input, ScriptedGesturesShowTheirPhasesInOrder) {
  struct Case {
    const char* name;
    std::function<void(engine::InputScript&)> queue;
    std::vector<TouchPhase> want;
  };
  const Case cases[] = {
      {"tap",
       [](auto& s) {
         s.tap({10, 20});
       },
       {TouchPhase::began, TouchPhase::ended}},
      {"hold",
       [](auto& s) {
         // The 2 counts the frames between the first and the last, so this hold is seen for four
         // frames.
         s.hold({10, 20}, 2);
       },
       {TouchPhase::began, TouchPhase::stationary, TouchPhase::stationary, TouchPhase::ended}},
      {"drag",
       [](auto& s) {
         // Three steps give three moved frames; the release comes in a frame of its own after the
         // last of them.
         s.drag({0, 0}, {30, 0}, 3);
       },
       {TouchPhase::began, TouchPhase::moved, TouchPhase::moved, TouchPhase::moved, TouchPhase::ended}},
      // Down and up queued for the same frame: the up waits a frame.
      {"down and up at once",
       [](auto& s) {
         s.touch_down(0, {5, 5});
         s.touch_up(0);
       },
       {TouchPhase::began, TouchPhase::ended}},
      {"cancel",
       [](auto& s) {
         s.touch_down(0, {5, 5});
         s.touch_cancel(0, When::after_frames(1));
       },
       {TouchPhase::began, TouchPhase::cancelled}},
  };
  for (const Case& c : cases) {
    // Starts each case with no touches or queued events left from the one before.
    engine::reset_world();
    c.queue(script());
    EXPECT_EQ(phases(8), c.want) << c.name;
    EXPECT_TRUE(script().idle()) << c.name;
  }
}

TEST_F(Input, DragDeltasAreTheMovementSinceTheLastFrame) {
  // Sixty by thirty pixels in three steps is (20, 10) a frame: 120,110, then 140,120, then
  // 160,130. The touch begins at the start point with no movement.
  script().drag({100, 100}, {160, 130}, 3, When::after_frames(1));
  EXPECT_FALSE(step().any);  // starts one frame later
  Seen s = step();
  EXPECT_EQ(s.phase, TouchPhase::began);
  EXPECT_EQ(s.delta, Vec2(0, 0));
  s = step();
  EXPECT_EQ(s.position, Vec2(120, 110));
  EXPECT_EQ(s.delta, Vec2(20, 10));
  step();
  s = step();
  EXPECT_EQ(s.position, Vec2(160, 130));
  EXPECT_EQ(s.delta, Vec2(20, 10));
  EXPECT_EQ(step().phase, TouchPhase::ended);
  EXPECT_FALSE(step().any);
}

TEST_F(Input, FingersTakeTheLowestFreeIdAndDoubleTapsCount) {
  script().hold({10, 10}, 5, {}, 7);   // script finger 7
  script().hold({900, 10}, 1, {}, 8);  // script finger 8
  frames(1);
  ASSERT_EQ(engine::input::touch_count(), 2);
  EXPECT_EQ(engine::input::touch(0).finger_id, 0);
  EXPECT_EQ(engine::input::touch(1).finger_id, 1);
  // Finger 8 began in the first frame, rested in the second and ended in the third, so by the
  // fourth its id is free. Finger 7 is still held and keeps id 0.
  frames(3);  // finger 8 is gone
  script().tap({500, 10}, {}, 9);
  frames(1);
  ASSERT_NE(engine::input::find_touch(1), nullptr);
  EXPECT_EQ(engine::input::find_touch(1)->position, Vec2(500, 10));  // id 1 was free again

  engine::reset_world();
  script().tap({300, 300});
  // The second tap starts soon after the first and only a few pixels away, so it counts as the
  // second of a double tap.
  script().tap({305, 302}, When::after_frames(3));
  frames(4);
  ASSERT_EQ(engine::input::touch_count(), 1);
  EXPECT_EQ(engine::input::touch(0).tap_count, 2);
}

TEST_F(Input, KeysAreHeldPressedAndReleasedByName) {
  // Two frames held, then one frame in which only key_up is true. The script says "F" and the
  // checks ask for "f": the case of a key's name does not matter.
  script().press_key("F", 2);
  frames(1);
  EXPECT_TRUE(engine::input::key("f"));
  EXPECT_TRUE(engine::input::key_down("f"));
  frames(1);
  EXPECT_TRUE(engine::input::key("f"));
  EXPECT_FALSE(engine::input::key_down("f"));
  frames(1);
  EXPECT_FALSE(engine::input::key("f"));
  EXPECT_TRUE(engine::input::key_up("f"));
  frames(1);
  EXPECT_FALSE(engine::input::key_up("f"));

  // A press and release in one frame is still seen as held for a frame.
  script().key_down("space");
  script().key_up("space");
  frames(1);
  EXPECT_TRUE(engine::input::button("Jump"));
  frames(1);
  EXPECT_TRUE(engine::input::button_up("Jump"));
  EXPECT_FALSE(engine::input::key("space"));
}

TEST_F(Input, SdlMouseActsAsOneFingerWithTheOriginBottomLeft) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  engine::screen::set_size(1280, 800);
  auto mouse = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      // SDL counts y downwards, so -10 is a movement up, in line with the step from y 50 to y 40
      // that the test makes.
      e.motion.xrel = 10;
      e.motion.yrel = -10;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  Seen s = step();
  EXPECT_EQ(s.phase, TouchPhase::began);
  // SDL measures from the top: with a height of 800, its y of 50 becomes 750 from the bottom.
  EXPECT_EQ(s.position, Vec2(100, 750));
  EXPECT_TRUE(engine::input::button("Fire1"));
  EXPECT_EQ(step().phase, TouchPhase::stationary);
  mouse(SDL_MOUSEMOTION, 110, 40);
  s = step();
  EXPECT_EQ(s.phase, TouchPhase::moved);
  EXPECT_EQ(s.delta, Vec2(10, 10));
  EXPECT_FLOAT_EQ(engine::input::axis("Mouse Y"), 1.f);
  mouse(SDL_MOUSEBUTTONUP, 110, 40);
  EXPECT_EQ(step().phase, TouchPhase::ended);

  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  // Clears only a request left from earlier. The quit event just pushed still waits in SDL's queue
  // until the next frame reads it.
  engine::application::clear_quit();
  frames(1);
  EXPECT_TRUE(engine::application::quit_requested());
  engine::application::clear_quit();
  SDL_Quit();
}

// A locked pointer moves by the pixels its cursor moved, whatever the device's
// raw counts say (an absolute pointer's are in units of its own on each axis).
TEST_F(Input, ALockedSdlMouseMovesByItsCursorsPixels) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  engine::screen::set_size(1280, 800);
  auto move_to = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // The raw counts are blown up by a different factor on each axis, so a delta taken from them
    // could not match the pixels.
    e.motion.xrel = x * 51;
    e.motion.yrel = y * 82;
    SDL_PushEvent(&e);
  };
  engine::input::set_cursor_locked(true);
  // This frame settles where the cursor is, so that the next delta is measured from 640,400.
  move_to(640, 400);
  frames(1);
  // All ten events fall into one frame and must add up: x goes from 640 to 680 and y from 400 to
  // 260, which is 140 upwards.
  for (int i = 1; i <= 10; ++i) move_to(640 + 4 * i, 400 - 14 * i);
  frames(1);
  EXPECT_EQ(engine::input::mouse_delta(), Vec2(40, 140)) << "screen y grows upwards";
  engine::input::set_cursor_locked(false);
  SDL_Quit();
}

TEST_F(Input, ScriptFilesPlayThroughTheSamePath) {
  write_asset("input/session.json", R"({
    "units": "reference",
    "events": [
      {"frame": 0, "tap": [640, 400]},
      {"frame": 3, "key": "escape", "frames": 1},
      {"frame": 5, "drag": [0, 0], "to": [1280, 0], "frames": 2, "finger": 2},
      {"frame": 9, "quit": true}
    ]})");
  engine::screen::set_size(1920, 1200);
  script().load((assets_dir() / "input/session.json").string());
  // The reference layout is 1280 by 800, so on this screen each coordinate grows by 1.5: 640,400
  // becomes 960,600.
  EXPECT_EQ(step().position, Vec2(960, 600));  // reference layout scaled to the screen
  // step() ran the script's frame 0, so these are frames 1 to 3 and the last one presses escape.
  frames(3);
  EXPECT_TRUE(engine::input::button_down("Cancel"));
  // Frames 4 and 5: the drag begins in frame 5, so the three phases collected next are those of
  // frames 6 to 8.
  frames(2);
  engine::application::clear_quit();
  EXPECT_EQ(phases(3), (std::vector<TouchPhase>{TouchPhase::moved, TouchPhase::moved, TouchPhase::ended}));
  // A touch can still be read in the frame in which it ends, here at the drag's scaled end point.
  EXPECT_EQ(engine::input::touch(0).position, Vec2(1920, 0));
  frames(1);
  EXPECT_TRUE(engine::application::quit_requested());
  engine::application::clear_quit();
  engine::screen::set_size(1280, 800);
}

TEST_F(Input, BadScriptFilesNameTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* place;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"events": [{"frame": 1, "tap": [1]}]})", "/events/0/tap", "a screen position"},
      {R"({"events": [{"tap": [1, 2]}]})", "/events/0", "exactly one of \"frame\" or \"time\""},
      {R"({"events": [{"frame": 1, "tap": [1, 2], "key": "f"}]})", "/events/0", "one action per event"},
      {R"({"events": [{"frame": -2, "key": "f"}]})", "/events/0/frame", "0 or more"},
      {R"({"events": [{"frame": 1, "jump": true}]})", "/events/0/jump", "unknown key"},
  };
  for (const Case& c : cases) {
    write_asset("input/bad.json", c.text);
    try {
      script().load((assets_dir() / "input/bad.json").string());
      // Reached only when the loader accepts the bad script.
      ADD_FAILURE() << c.text;
    } catch (const engine::DataError& e) {
      EXPECT_NE(e.file().find("bad.json"), std::string::npos);
      // A wrong value is placed at its own key, while a missing or surplus key is placed at the
      // event that holds it.
      EXPECT_EQ(e.place(), c.place) << c.text;
      EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.expected();
    }
  }
}

// A free pointer's left button is one more finger; a locked one (first-person
// look) is a mouse only, and locking lifts the finger it held.
TEST_F(Input, TheMouseIsAFingerOnlyWhileThePointerIsFree) {
  script().click({100, 100});
  Seen s = step();
  ASSERT_TRUE(s.any);
  EXPECT_EQ(s.phase, TouchPhase::began);
  EXPECT_TRUE(engine::input::using_mouse());
  script().mouse_down(0);
  frames(2);
  engine::input::set_cursor_locked(true);
  // The finger ends as cancelled and not as ended, while the mouse button itself still reads as
  // held.
  EXPECT_EQ(step().phase, TouchPhase::cancelled);
  EXPECT_TRUE(engine::input::mouse_button(0));
  // The button has to come up first, or the next mouse_down would not be a new press.
  script().mouse_up(0);
  frames(2);
  script().mouse_down(0);
  script().move_mouse_by({30, -12}, 3);
  frames(1);
  EXPECT_TRUE(engine::input::mouse_button_down(0));
  EXPECT_TRUE(engine::input::touches().empty());
  // Each delta covers one frame only, so the three frames of the move are added up to get the
  // whole of it.
  Vec2 moved = engine::input::system().mouse_delta();
  for (int i = 0; i < 2; ++i) {
    frames(1);
    moved += engine::input::system().mouse_delta();
  }
  EXPECT_EQ(moved, Vec2(30, -12));
  EXPECT_TRUE(engine::input::touches().empty());
  script().tap({200, 200}, {}, 4);
  frames(1);
  EXPECT_FALSE(engine::input::using_mouse()) << "a touch hands the game back to touch";
  engine::input::set_cursor_locked(false);
}

TEST_F(Input, ActionsReadTheirKeysButtonsAndWheel) {
  using B = engine::InputBinding;
  engine::ActionMap map;
  // Either binding is enough to trigger the action: the mouse is never touched here and the key
  // alone fires it.
  map.bind("fire", {B::mouse(0), B::key_named("Left Ctrl")});
  map.bind("zoom_in", {B::wheel(true)});
  script().press_key("left ctrl", 3);
  frames(1);
  EXPECT_TRUE(map.pressed("fire"));
  frames(1);
  EXPECT_FALSE(map.pressed("fire"));
  EXPECT_TRUE(map.held("fire"));
  script().wheel(1);
  frames(1);
  // A turn of the wheel has no release, so it counts as a press for the one frame in which it
  // arrives.
  EXPECT_TRUE(map.pressed("zoom_in"));
  frames(1);
  EXPECT_FALSE(map.pressed("zoom_in"));
  EXPECT_FALSE(map.held("nobody bound this"));

  // The text form a rebinding screen keeps.
  for (const char* text : {"key:q", "key:left shift", "mouse:1", "wheel:up", "wheel:down", "pad:a", "pad:righttrigger"})
    EXPECT_EQ(B::parse(text)->text(), text);
  // Refused are texts without a known kind or a name, and numbers or names outside the known ones.
  // A stick axis such as rightx is no button, although a trigger is accepted as one.
  for (const char* bad : {"", "q", "key:", "mouse:3", "mouse:x", "wheel:left", "pad:", "pad:z", "pad:rightx"})
    EXPECT_FALSE(B::parse(bad)) << bad;
}

TEST_F(Input, ScriptFilesCarryMouseButtonsMovesAndTheWheel) {
  write_asset("input/mouse.json", R"({"events": [
      {"frame": 0, "click": [300, 200], "button": 1},
      {"frame": 2, "mouse_by": [40, 10], "frames": 2},
      {"frame": 5, "wheel": -1}]})");
  script().load((assets_dir() / "input/mouse.json").string());
  frames(1);
  EXPECT_TRUE(engine::input::mouse_button_down(1));
  EXPECT_EQ(engine::input::mouse_position(), Vec2(300, 200));
  // Frames 1 to 3: the move takes frames 2 and 3, and the delta read is the second half of (40,
  // 10).
  frames(3);
  EXPECT_EQ(engine::input::system().mouse_delta(), Vec2(20, 5));
  frames(2);
  EXPECT_EQ(engine::input::wheel(), -1.f);
}

// SDL's virtual joystick stands in for a pad: its buttons, sticks and
// triggers arrive by SDL's names, the triggers also as buttons held from half
// way (let go below 0.3), and a pad unplugged lets go of everything.
TEST_F(Input, AGamepadGivesButtonsSticksAndTriggersBySdlsNames) {
  ASSERT_TRUE(engine::gamepads::start());
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The test's own handle, through which it plays the part of the hardware. The engine notices the
  // pad in the next frame.
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  frames(1);
  EXPECT_EQ(engine::gamepads::connected(), 1);
  engine::ActionMap map;
  map.bind("fire", {engine::InputBinding::pad("righttrigger")});
  // SDL maps a virtual pad's trigger from the axis's whole range.
  auto trigger = [pad](float share) {
    // Spreads 0..1 over the axis's 16-bit range: 0 gives -32768, 1 gives 32767 and 0.6 gives 6553.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Sint16(share * 65535 - 32768));
  };

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
  trigger(0.6f);
  frames(1);
  EXPECT_TRUE(engine::input::pad_button_down("a"));
  EXPECT_FLOAT_EQ(engine::input::pad_axis("righty"), -1.f);
  EXPECT_TRUE(map.pressed("fire"));
  EXPECT_TRUE(engine::input::using_gamepad());
  EXPECT_FALSE(engine::input::using_mouse());

  // Below the half that starts a press but above the 0.3 that ends it, so a trigger hovering
  // around half way does not flicker.
  trigger(0.4f);  // still held
  frames(1);
  EXPECT_TRUE(map.held("fire"));
  EXPECT_FALSE(map.pressed("fire"));
  EXPECT_NEAR(engine::input::pad_axis("righttrigger"), 0.4f, 1e-3f);
  trigger(0.2f);  // let go
  frames(1);
  EXPECT_TRUE(map.released("fire"));

  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  frames(1);
  EXPECT_EQ(engine::gamepads::connected(), 0);
  // The test never let go of this button or the stick, so only the unplugging can have cleared
  // them.
  EXPECT_FALSE(engine::input::pad_button("a"));
  EXPECT_EQ(engine::input::pad_axis("righty"), 0.f);
  engine::gamepads::stop();
  SDL_Quit();
}

// The window's focus events say whether the game has the focus.
TEST_F(Input, TheWindowsFocusEventsSayWhetherTheGameHasTheFocus) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  auto focus = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  };
  // The loss goes first, since a check for focus alone could pass on the starting value. Ending
  // with the gain also leaves the game focused for later tests.
  focus(SDL_WINDOWEVENT_FOCUS_LOST);
  frames(1);
  EXPECT_FALSE(engine::application::focused());
  focus(SDL_WINDOWEVENT_FOCUS_GAINED);
  frames(1);
  EXPECT_TRUE(engine::application::focused());
  SDL_Quit();
}
