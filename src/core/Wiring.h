#pragma once
// Small helpers for the ways components reach each other: tag look-ups,
// the announcer, the main camera, level tables and components found by class
// name (for classes of other subsystems that may not be part of the game yet).
#include <string_view>
#include <vector>

#include "engine/scene/Name.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"

namespace game {

// The announcer (tagged "interactive_sound"): sends the message when it
// exists, and does nothing otherwise.
void announce(engine::Name message);

// The main camera's object: the enabled camera tagged "MainCamera".
engine::Object* main_camera_object();

// Entry i of a level table, or fallback when the table has no such entry.
int level_entry(const std::vector<int>& table, int i, int fallback = 0);

// The first component of the named class on the object, or null (also when
// no class of that name is part of the game).
engine::Component* component_named(engine::Object* o, std::string_view class_name);
// The first component of the named class anywhere in the scene, or null.
engine::Component* scene_component_named(std::string_view class_name);
// Enables or disables that component when it exists.
void enable_named(engine::Object* o, std::string_view class_name, bool enabled);

}  // namespace game
