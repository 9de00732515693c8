#pragma once
// Turns a member function into a type-erased handler taking a Value, with the
// numeric conversions of named messages: a real number reaching a whole-number
// parameter is truncated toward zero, a whole number reaching a real one is
// widened; a handler without a parameter ignores any argument.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/scene/Value.h"

namespace engine {
class Object;
class Component;

namespace detail {

template <class P>
struct Arg;

template <>
struct Arg<int> {
  static const char* name() { return "int"; }
  static bool ok(const Value& v) { return v.is_number(); }
  static int get(const Value& v) { return v.as_int(); }
};
template <>
struct Arg<float> {
  static const char* name() { return "float"; }
  static bool ok(const Value& v) { return v.is_number(); }
  static float get(const Value& v) { return v.as_float(); }
};
template <>
struct Arg<double> {
  static const char* name() { return "float"; }
  static bool ok(const Value& v) { return v.is_number(); }
  static double get(const Value& v) { return v.as_float(); }
};
template <>
struct Arg<bool> {
  static const char* name() { return "bool"; }
  static bool ok(const Value& v) { return v.kind() == Value::Kind::boolean; }
  static bool get(const Value& v) { return v.as_bool(); }
};
template <>
struct Arg<std::string> {
  static const char* name() { return "string"; }
  static bool ok(const Value& v) { return v.kind() == Value::Kind::string; }
  static const std::string& get(const Value& v) { return v.as_string(); }
};
template <>
struct Arg<std::string_view> : Arg<std::string> {};
template <>
struct Arg<Vec3> {
  static const char* name() { return "point"; }
  static bool ok(const Value& v) { return v.kind() == Value::Kind::point; }
  static const Vec3& get(const Value& v) { return v.as_point(); }
};
template <>
struct Arg<Value> {
  static const char* name() { return "any"; }
  static bool ok(const Value&) { return true; }
  static const Value& get(const Value& v) { return v; }
};
template <>
struct Arg<Object*> {
  static const char* name() { return "object"; }
  static bool ok(const Value& v) { return v.kind() == Value::Kind::object || v.kind() == Value::Kind::component; }
  static Object* get(const Value& v) { return v.as_object(); }
};

// Pointers to component classes: a component argument of that class, or an
// object argument carrying one.
template <class C>
requires std::is_base_of_v<Component, C>
struct Arg<C*> {
  static const char* name() { return "component"; }
  static bool ok(const Value& v) { return v.kind() == Value::Kind::component || v.kind() == Value::Kind::object; }
  static C* get(const Value& v);  // defined in Object.h
};

template <class M>
struct MethodTraits;

template <class R, class T>
struct MethodTraits<R (T::*)()> {
  using Class = T;
  static constexpr int arity = 0;
};
template <class R, class T, class A>
struct MethodTraits<R (T::*)(A)> {
  using Class = T;
  using Param = std::remove_cvref_t<A>;
  static constexpr int arity = 1;
};

template <auto Method>
struct HandlerThunk {
  using Traits = MethodTraits<decltype(Method)>;
  using Class = typename Traits::Class;

  static const char* parameter_name() {
    if constexpr (Traits::arity == 0)
      return "none";
    else
      return Arg<typename Traits::Param>::name();
  }

  static bool invoke(Component& target, const Value& v) {
    Class& self = static_cast<Class&>(target);
    if constexpr (Traits::arity == 0) {
      (self.*Method)();
      return true;
    } else {
      using P = typename Traits::Param;
      if (!Arg<P>::ok(v)) return false;
      (self.*Method)(Arg<P>::get(v));
      return true;
    }
  }
};

}  // namespace detail
}  // namespace engine
