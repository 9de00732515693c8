// Turns SDL's events into input events (the input system makes the mouse's
// left button a finger while the pointer is free), and locks the pointer for
// mouse look. Runs only while SDL's event subsystem is up (the window module
// starts it); headless runs skip it.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/Screen.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/LockedPointer.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// The browser locks the pointer itself and reports its motion; elsewhere the
// game confines a hidden cursor and reads its positions.
#ifdef __EMSCRIPTEN__
constexpr bool kOwnLock = false;
#else
constexpr bool kOwnLock = true;
#endif
// Shared by motion, which feeds it positions, recentre_locked_pointer, which asks it for jumps,
// and lock_sdl_pointer, which sets its starting point.
LockedPointer locked_pointer;

SDL_Window* window() { return static_cast<SDL_Window*>(screen::native_window()); }

// Motion in window pixels.
Vec2 motion(const SDL_MouseMotionEvent& m) {
  // Each call moves the tracker's last position, so it must be made just once per motion event and
  // in the order of the events.
  if (kOwnLock && input::cursor_locked()) return locked_pointer.moved_to({float(m.x), float(m.y)});
  return {float(m.xrel), float(m.yrel)};
}

void recentre_locked_pointer() {
  SDL_Window* w = window();
  if (!kOwnLock || !w || !input::cursor_locked()) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  // In a 1280 x 800 window the margin is 800 / 16 = 50 pixels, so a cursor at x = 30 is sent to
  // (640, 400). The tracker remembers that point and reads the motion event of the jump as zero.
  if (const auto to = locked_pointer.recentre({float(ww), float(wh)})) SDL_WarpMouseInWindow(w, int(to->x), int(to->y));
}

std::string key_name(SDL_Keycode sym) {
  std::string s = SDL_GetKeyName(sym);
  // Gives names such as "left shift" from SDL's "Left Shift", the form the button bindings use.
  // The unsigned char matters because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Window coordinates (origin top-left) to screen pixels (origin bottom-left).
Vec2 window_scale() {
  // Stays at 1 when there is no window or its size is zero, which also avoids dividing by zero.
  float sx = 1, sy = 1;
  if (SDL_Window* w = window()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = float(screen::width()) / float(ww);
      sy = float(screen::height()) / float(wh);
    }
  }
  return {sx, sy};
}

// With a 640 x 400 window and a 1280 x 800 screen the scale is 2, so (100, 50) becomes (200, 700).
Vec2 from_window(float x, float y) {
  Vec2 s = window_scale();
  return {x * s.x, float(screen::height()) - y * s.y};
}

// Sticks -1..1 (y down, as SDL gives them), triggers 0..1.
float axis_value(Sint16 v) { return std::max(float(v) / 32767.f, -1.f); }

// SDL numbers the middle button before the right one, so this is not a plain subtraction. Other
// buttons give -1, and convert drops them.
int mouse_button(Uint8 b) {
  if (b == SDL_BUTTON_LEFT) return 0;
  if (b == SDL_BUTTON_RIGHT) return 1;
  if (b == SDL_BUTTON_MIDDLE) return 2;
  return -1;
}

// A case that breaks appends its event at the end; one that returns appends none here.
void convert(const SDL_Event& ev, std::vector<InputEvent>& out) {
  InputEvent e;
  switch (ev.type) {
    case SDL_QUIT:
      e.kind = Kind::quit;
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event != SDL_WINDOWEVENT_FOCUS_LOST && ev.window.event != SDL_WINDOWEVENT_FOCUS_GAINED) return;
      e.kind = ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? Kind::focus_lost : Kind::focus_gained;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // SDL gives a device index when a controller is added but an instance id when one is
      // removed, so the two numbers must not be compared.
      gamepads::device_added(ev.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      gamepads::device_removed(ev.cdevice.which, out);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(ev.cbutton.button));
      if (!name) return;
      e.kind = ev.type == SDL_CONTROLLERBUTTONDOWN ? Kind::pad_button_down : Kind::pad_button_up;
      e.key = name;
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(ev.caxis.axis));
      if (!name) return;
      e.kind = Kind::pad_axis;
      e.key = name;
      // The negative range is one step longer: -32768 / 32767 falls just below -1, so axis_value
      // clamps it.
      e.value = axis_value(ev.caxis.value);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat sends further key-downs while a key is held, and these are not new presses.
      if (ev.key.repeat) return;
      e.kind = ev.type == SDL_KEYDOWN ? Kind::key_down : Kind::key_up;
      e.key = key_name(ev.key.keysym.sym);
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger
      e.kind = Kind::mouse_move;
      e.position = from_window(float(ev.motion.x), float(ev.motion.y));
      e.has_delta = true;
      // A delta has no origin, so from_window, which adds the screen height, would be wrong here;
      // only the sign of y and the scale change. At scale 2, 3 pixels down become -6.
      e.delta = motion(ev.motion) * Vec2(1, -1) * window_scale();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) return;
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      e.kind = down ? Kind::mouse_down : Kind::mouse_up;
      e.button = mouse_button(ev.button.button);
      e.position = from_window(float(ev.button.x), float(ev.button.y));
      if (e.button < 0) return;
      break;
    }
    case SDL_MOUSEWHEEL:
      e.kind = Kind::wheel;
      e.wheel = float(ev.wheel.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
      e.kind = ev.type == SDL_FINGERDOWN ? Kind::touch_down
               : ev.type == SDL_FINGERUP ? Kind::touch_up
                                         : Kind::touch_move;
      // SDL's finger id only tells fingers apart and can be large; the small finger_id that game
      // code sees is given out by the input system.
      e.source = InputEvent::Source::device;
      e.finger = std::int64_t(ev.tfinger.fingerId);
      // SDL gives finger positions as shares of the window from its top-left, so no window scale
      // is needed: (0.25, 0.25) on a 1280 x 800 screen is (320, 600).
      e.position = {ev.tfinger.x * float(screen::width()), (1.f - ev.tfinger.y) * float(screen::height())};
      break;
    default:
      return;
  }
  out.push_back(std::move(e));
}

}  // namespace

void poll_sdl_events(std::vector<InputEvent>& out) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) convert(ev, out);
  // Comes after the queue is drained, so the edge test uses the newest position.
  recentre_locked_pointer();
}

void lock_sdl_pointer(bool locked) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  // Counts from where the cursor is now, so the first locked motion has no leap from an older
  // position; it also forgets a jump still awaited from an earlier lock.
  locked_pointer.start({float(x), float(y)});
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (!kOwnLock) {
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    return;
  }
  if (SDL_Window* w = window()) {
    // The grab keeps the hidden cursor inside the window, where its positions go on arriving for
    // motion to read.
    SDL_SetWindowGrab(w, locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(locked ? SDL_DISABLE : SDL_ENABLE);
  }
}

}  // namespace engine
