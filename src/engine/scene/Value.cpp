/*
 * Converts message arguments and resolves the objects and components they refer to. References are
 * held as handles and looked up on each access, so a stored Value never keeps an object alive.
 */
#include "engine/scene/Value.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

// A null pointer becomes an empty handle, but the kind stays object rather than none.
Value::Value(Object* o) : v_(ObjectId{o ? o->handle() : Handle{}}) {}
Value::Value(Component* c) : v_(ComponentId{c ? c->handle() : Handle{}}) {}

int Value::as_int() const {
  if (kind() == Kind::real) return static_cast<int>(std::get<float>(v_));
  // Kinds other than the two numbers make std::get throw std::bad_variant_access.
  return std::get<int>(v_);
}

float Value::as_float() const {
  if (kind() == Kind::integer) return static_cast<float>(std::get<int>(v_));
  return std::get<float>(v_);
}

Object* Value::as_object() const {
  // A component also serves where an object is wanted: the result is its owner.
  if (kind() == Kind::component) {
    Component* c = as_component();
    return c ? &c->object() : nullptr;
  }
  return static_cast<Object*>(handles::lookup(std::get<ObjectId>(v_).h));
}

Component* Value::as_component() const { return static_cast<Component*>(handles::lookup(std::get<ComponentId>(v_).h)); }

const char* Value::kind_name(Kind k) {
  switch (k) {
    case Kind::none:
      return "nothing";
    case Kind::integer:
      return "int";
    case Kind::real:
      return "float";
    case Kind::boolean:
      return "bool";
    case Kind::string:
      return "string";
    case Kind::point:
      return "point";
    case Kind::object:
      return "object";
    case Kind::component:
      return "component";
  }
  return "?";
}

}  // namespace engine
