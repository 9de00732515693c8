#pragma once
// The controls: one table of the game's actions and their default keys,
// mouse inputs and gamepad buttons ("back" leaves the open panel, or pauses a
// mission). The game reads actions only through the map, so the rebinding
// screen can change what triggers each one. The player's keyboard and mouse
// choices are stored (keys::key_bindings); the gamepad keeps its layout.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ActionMap.h"

namespace game::actions {

inline constexpr std::string_view fire = "fire", scope = "scope", zoom_in = "zoom_in", zoom_out = "zoom_out",
                                  next_weapon = "next_weapon", reload = "reload", med_kit = "med_kit",
                                  air_strike = "air_strike", hold_breath = "hold_breath", pause = "pause",
                                  back = "back";

struct Default {
  std::string_view action;
  std::vector<engine::InputBinding> inputs;
};

// Every action with its default inputs.
const std::vector<Default>& defaults();
// The bindings in force (the defaults until something rebinds them).
engine::ActionMap& bindings();
void reset_to_defaults();

// The stored choices over the defaults, read again. A stored input that is
// not one (a hand-edited value) is skipped with a warning; its action keeps
// its default.
void load_stored();
// `action` is triggered by `input` from now on in place of its keyboard and
// mouse inputs (a gamepad button stays); any other action loses `input`. The
// choice is stored. Nothing for an action that is not rebindable, a gamepad
// input or a reserved key.
void rebind(std::string_view action, const engine::InputBinding& input);
// Every action back to its defaults, stored.
void reset_stored();
// The keyboard and mouse inputs as stored: "fire=mouse:0;scope=mouse:1,key:x".
std::string stored_text();

// Every action of the table but "back" (Escape and the gamepad's B).
bool rebindable(std::string_view action);
// Keys the game or the window keeps for itself (F3, F11, F12), and Escape,
// which cancels a rebinding: never bound to an action.
bool reserved(const engine::InputBinding& input);

// While the rebinding screen waits for an input, the actions it could
// trigger must not act (Escape cancels the wait, not the panel).
bool listening();
void set_listening(bool listening);

}  // namespace game::actions
