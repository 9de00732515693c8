/*
 * Turns a scene's navigation section into build settings, starting from the defaults and
 * overwriting just the keys present. One table drives the name lookup, the lower bounds and the
 * storing, so a new setting needs a row there and a mention in the unknown-key message.
 */
#include "engine/nav/NavBuildSettings.h"

#include "engine/base/DataNode.h"

namespace engine {

NavBuildSettings NavBuildSettings::decode(const DataNode& section) {
  if (!section.is_object()) section.expect("an object of navigation settings");
  NavBuildSettings s;
  struct Key {
    const char* name;
    float* value;
    float low;  // smallest accepted value
  };
  const Key keys[] = {{"cell_size", &s.cell_size, 0.01f},     {"cell_height", &s.cell_height, 0.01f},
                      {"agent_radius", &s.agent_radius, 0.f}, {"agent_height", &s.agent_height, 0.01f},
                      {"max_climb", &s.max_climb, 0.f},       {"max_slope", &s.max_slope, 0.f}};
  for (const std::string& k : section.keys()) {
    const Key* key = nullptr;
    for (const Key& candidate : keys)
      if (k == candidate.name) key = &candidate;
    // key is dereferenced below, so this relies on fail() not returning.
    if (!key)
      section[k].fail("unknown key \"" + k +
                      "\" (navigation has: cell_size, cell_height, agent_radius, agent_height, max_climb, max_slope)");
    DataNode v = section[k];
    // A cell_size of 0.005 is below 0.01 and refused; an agent_radius of 0 passes.
    if (!v.is_number() || v.as_float() < key->low)
      v.expect(key->low > 0 ? "a positive number" : "a number of at least 0");
    *key->value = v.as_float();
  }
  if (s.max_slope > 90.f) section["max_slope"].expect("an angle of at most 90 degrees");
  return s;
}

}  // namespace engine
