/*
 * Finds a declared field or handler through the component's class, then calls its stored function.
 */
#include "engine/scene/FieldAccess.h"

#include "engine/scene/Component.h"

namespace engine {

std::optional<Value> get_field(const Component& c, std::string_view field) {
  const FieldInfo* f = c.info().field(field);
  if (!f || !f->read) return std::nullopt;
  return f->read(c);
}

bool set_field(Component& c, std::string_view field, const Value& value) {
  const FieldInfo* f = c.info().field(field);
  // A field without a write function gives false, as does a value that its type refuses.
  return f && f->write && f->write(c, value);
}

bool call_handler(Component& c, Name handler, const Value& argument) {
  const HandlerInfo* h = c.info().handler(handler);
  return h && h->invoke(c, argument);
}

}  // namespace engine
