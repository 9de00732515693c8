/*
 * Finds objects by tag for other components, and gives a null result or does nothing when the
 * target is missing.
 */
#include "core/Wiring.h"

#include "core/Tags.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace game {

void announce(engine::Name message) {
  if (engine::Object* a = engine::find_with_tag(tags::kInteractiveSound)) a->send_message(message);
}

engine::Object* main_camera_object() { return engine::find_with_tag(tags::kMainCamera); }

void show(engine::Object* o, bool shown) {
  if (o) o->set_active(shown);
}

float now() { return static_cast<float>(engine::time().time()); }

// With three entries, 0 to 2 read the table, while -1 and 3 give fallback.
int level_entry(const std::vector<int>& table, int i, int fallback) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : fallback;
}

}  // namespace game
