/*
 * Holds one argument of a fixed set of types in a variant, whose index doubles as the kind.
 * Callers test kind() first, because reading a type that is not held throws.
 */
#pragma once
// The one optional argument of a named message or an interface binding.
#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;
class Component;

class Value {
 public:
  // The order must match the alternatives of v_, because kind() casts the variant index straight
  // to this enum.
  enum class Kind { none, integer, real, boolean, string, point, object, component };

  Value() = default;
  Value(int v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(static_cast<float>(v)) {}
  Value(bool v) : v_(v) {}
  // Without this overload a string literal would convert to bool, which C++ prefers over building
  // a std::string.
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(const Vec3& v) : v_(v) {}
  Value(Object* o);
  Value(Component* c);

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_none() const { return kind() == Kind::none; }
  bool is_number() const { return kind() == Kind::integer || kind() == Kind::real; }

  int as_int() const;  // reals truncate toward zero
  float as_float() const;
  bool as_bool() const { return std::get<bool>(v_); }
  const std::string& as_string() const { return std::get<std::string>(v_); }
  const Vec3& as_point() const { return std::get<Vec3>(v_); }
  Object* as_object() const;  // null when it was removed
  Component* as_component() const;

  static const char* kind_name(Kind k);

 private:
  // Two wrapper types around the same Handle give objects and components separate variant indices.
  struct ObjectId {
    Handle h;
  };
  struct ComponentId {
    Handle h;
  };
  std::variant<std::monostate, int, float, bool, std::string, Vec3, ObjectId, ComponentId> v_;
};

}  // namespace engine
