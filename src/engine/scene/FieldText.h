#pragma once
// A field's type and value as text, for the class reference the program can
// write (`farshot --dump-classes`). Types without a text form here (the
// modules' asset types) show only their type name.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

namespace field_text {
std::string number(double v);
std::string numbers(const float* v, int count);
std::string tag(Tag t);
std::string rotation(const Quat& q);
std::string quoted(const std::string& s);
std::string joined(const std::vector<std::string>& parts);
}  // namespace field_text

template <class F>
struct FieldText {
  static std::string type() {
    if constexpr (requires { EnumNames<F>::names; }) {
      std::vector<std::string> names;
      for (const char* n : EnumNames<F>::names) names.emplace_back(n);
      return "enum (" + field_text::joined(names) + ")";
    } else {
      return FieldCodec<F>::type_name();
    }
  }
  static constexpr bool kShown = std::is_arithmetic_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string> ||
                                 std::is_same_v<F, Tag> || std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> ||
                                 std::is_same_v<F, Vec4> || std::is_same_v<F, Quat>;
  // Empty when the type has no text form.
  static std::string value(const F& v) {
    if constexpr (std::is_same_v<F, bool>) {
      return v ? "true" : "false";
    } else if constexpr (std::is_enum_v<F>) {
      if constexpr (requires { EnumNames<F>::names; }) {
        int i = 0;
        for (const char* n : EnumNames<F>::names)
          if (i++ == static_cast<int>(v)) return field_text::quoted(n);
      }
      return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_arithmetic_v<F>) {
      return field_text::number(static_cast<double>(v));
    } else if constexpr (std::is_same_v<F, std::string>) {
      return field_text::quoted(v);
    } else if constexpr (std::is_same_v<F, Tag>) {
      return field_text::tag(v);
    } else if constexpr (std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Vec4>) {
      return field_text::numbers(&v.x, static_cast<int>(F::length()));
    } else if constexpr (std::is_same_v<F, Quat>) {
      return field_text::rotation(v);
    } else {
      return "";
    }
  }
};

template <class T>
struct FieldText<std::vector<T>> {
  static constexpr bool kShown = false;  // no lists of lists in the reference
  static std::string type() { return "list of " + FieldText<T>::type(); }
  static std::string value(const std::vector<T>& v) {
    if (v.empty()) return "[]";
    if constexpr (!FieldText<T>::kShown) {
      return "";
    } else {
      std::vector<std::string> parts;
      for (const T& e : v) parts.push_back(FieldText<T>::value(e));
      return "[" + field_text::joined(parts) + "]";
    }
  }
};

template <class C>
struct FieldText<Ref<C>> {
  static constexpr bool kShown = false;
  static std::string type() {
    if constexpr (std::is_same_v<C, Object>) return "object";
    // Named when asked, never while classes register: two classes may refer to each other.
    else
      return C::static_class().name() + " component";
  }
  static std::string value(const Ref<C>& v) { return v.get() ? "" : "null"; }
};

template <>
struct FieldText<Template> {
  static constexpr bool kShown = false;
  static std::string type() { return "template"; }
  static std::string value(const Template& v) { return v ? "" : "null"; }
};

}  // namespace engine
