/*
 * Opens and closes SDL game controllers and keeps the open ones in a map by joystick instance id.
 * Once start has brought SDL's subsystem up, device_added opens pads, device_removed closes one
 * and emits events that put its controls at rest, and stop closes the remaining pads before it
 * shuts the subsystem down. A repeated start or stop does nothing.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <map>
#include <string>

#include "engine/base/Log.h"

namespace engine::gamepads {
namespace {

std::map<SDL_JoystickID, SDL_GameController*>& pads() {
  static std::map<SDL_JoystickID, SDL_GameController*> open;
  return open;
}

bool g_started = false;

}  // namespace

bool start(const std::filesystem::path& extra_mappings) {
  if (g_started) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::warning(std::string("gamepads: SDL cannot start them (") + SDL_GetError() + ")");
    return false;
  }
  // SDL is up from here on, so stop has work to do even when the mappings file turns out bad,
  // which is only logged.
  g_started = true;
  std::error_code ec;
  if (!extra_mappings.empty() && std::filesystem::is_regular_file(extra_mappings, ec)) {
    const int added = SDL_GameControllerAddMappingsFromFile(extra_mappings.string().c_str());
    if (added < 0)
      log::warning("gamepads: " + extra_mappings.string() + " is not a mappings file (" + SDL_GetError() + ")");
    else
      log::info("gamepads: " + std::to_string(added) + " mappings from " + extra_mappings.string());
  }
  return true;
}

void stop() {
  if (!g_started) return;
  // Pads are closed while the subsystem still runs; quitting it first would leave dead pointers in
  // the map.
  for (auto& [id, pad] : pads()) SDL_GameControllerClose(pad);
  pads().clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  g_started = false;
}

int connected() { return static_cast<int>(pads().size()); }

void device_added(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) {
    log::warning(std::string("gamepads: cannot open a pad (") + SDL_GetError() + ")");
    return;
  }
  // The device index can shift as pads come and go; the instance id stays with a connected pad and
  // is what device_removed looks up.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (!pads().emplace(id, pad).second) {
    SDL_GameControllerClose(pad);  // opened already: SDL counts the opens
    return;
  }
  const char* name = SDL_GameControllerName(pad);
  log::info(std::string("gamepads: ") + (name ? name : "a pad") + " connected");
}

void device_removed(int instance_id, std::vector<InputEvent>& out) {
  auto it = pads().find(instance_id);
  if (it == pads().end()) return;
  SDL_GameControllerClose(it->second);
  pads().erase(it);
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
    InputEvent e;
    e.kind = InputEvent::Kind::pad_axis;
    // value keeps its default of 0, which is rest for sticks and triggers alike. Every axis is
    // sent, moved or not, since a closed pad reports nothing more.
    e.key = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
    out.push_back(std::move(e));
  }
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    InputEvent e;
    e.kind = InputEvent::Kind::pad_button_up;
    e.key = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
    out.push_back(std::move(e));
  }
  log::info("gamepads: a pad was disconnected");
}

}  // namespace engine::gamepads
