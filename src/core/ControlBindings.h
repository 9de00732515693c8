#pragma once
// The desktop controls: one table of the game's actions and their default
// keys and mouse inputs ("back" leaves the open panel, or pauses a mission). The game reads actions only through the
// map, so a rebinding screen (or a gamepad) can change what triggers each one.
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

}  // namespace game::actions
