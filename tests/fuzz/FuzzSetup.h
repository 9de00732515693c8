#pragma once
// What every fuzz target does once before its first input: headless, the
// shipped data folder (templates that inputs name are read from it), quiet.
#include <cstdlib>

#include "engine/base/Application.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace fuzzing {

inline void set_up() {
  engine::application::set_headless(true);
  engine::log::set_level(engine::log::Level::off);
  if (!std::getenv("FARSHOT_ASSETS")) engine::assets::set_root(FARSHOT_SOURCE_ASSETS);
}

}  // namespace fuzzing
