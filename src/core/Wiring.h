#pragma once
// Small helpers for the ways components reach each other: the announcer, the
// main camera, level tables, the game clock and showing an object or
// switching a component that may be missing.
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

// Shows or hides the object when it exists.
void show(engine::Object* o, bool shown);

// Game time in seconds, as the weapons' timers count it.
float now();

// Enables or disables the object's component of class T when both exist.
template <class T>
void enable_if_there(engine::Object* o, bool enabled) {
  if (T* c = o ? o->get<T>() : nullptr) c->set_enabled(enabled);
}

}  // namespace game
