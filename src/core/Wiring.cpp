#include "core/Wiring.h"

#include "core/Tags.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/World.h"

namespace game {

void announce(engine::Name message) {
  if (engine::Object* a = engine::find_with_tag(tags::kInteractiveSound)) a->send_message(message);
}

engine::Object* main_camera_object() { return engine::find_with_tag(tags::kMainCamera); }

int level_entry(const std::vector<int>& table, int i, int fallback) {
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : fallback;
}

engine::Component* component_named(engine::Object* o, std::string_view class_name) {
  const engine::ClassInfo* cls = engine::ClassRegistry::find(class_name);
  return o && cls ? o->get(*cls) : nullptr;
}

engine::Component* scene_component_named(std::string_view class_name) {
  const engine::ClassInfo* cls = engine::ClassRegistry::find(class_name);
  if (!cls) return nullptr;
  auto all = engine::world().find_all_components(*cls);
  return all.empty() ? nullptr : all.front();
}

void enable_named(engine::Object* o, std::string_view class_name, bool enabled) {
  if (engine::Component* c = component_named(o, class_name)) c->set_enabled(enabled);
}

}  // namespace game
