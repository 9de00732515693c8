#pragma once
// A field's type and value as text, for the class reference the program can
// write (`farshot --dump-classes`). Types without a text form here (the
// modules' asset types) show only their type name. The work is out of line:
// every component's registration includes this.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

namespace field_text {
std::string of(bool v);
std::string of(int v);
std::string of(float v);
std::string of(double v);
std::string of(const std::string& v);
std::string of(Tag v);
std::string of(const Vec2& v);
std::string of(const Vec3& v);
std::string of(const Vec4& v);
std::string of(const Quat& v);  // Euler degrees, each in -180..180
std::string enum_value(int v, const char* const* names, std::size_t count);
std::string enum_type(const char* const* names, std::size_t count);
std::string list(const std::vector<std::string>& items);

template <class F>
inline constexpr bool kHasText =
    std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> || std::is_same_v<F, double> ||
    std::is_same_v<F, std::string> || std::is_same_v<F, Tag> || std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> ||
    std::is_same_v<F, Vec4> || std::is_same_v<F, Quat> || std::is_enum_v<F>;
}  // namespace field_text

template <class F>
struct FieldText {
  static std::string type() {
    if constexpr (requires { EnumNames<F>::names; })
      return field_text::enum_type(EnumNames<F>::names, std::size(EnumNames<F>::names));
    else
      return FieldCodec<F>::type_name();
  }
  // Empty when the type has no text form.
  static std::string value(const F& v) {
    if constexpr (std::is_enum_v<F>) {
      if constexpr (requires { EnumNames<F>::names; })
        return field_text::enum_value(static_cast<int>(v), EnumNames<F>::names, std::size(EnumNames<F>::names));
      else
        return field_text::of(static_cast<int>(v));
    } else if constexpr (field_text::kHasText<F>) {
      return field_text::of(v);
    } else {
      return "";
    }
  }
};

template <class T>
struct FieldText<std::vector<T>> {
  static std::string type() { return "list of " + FieldText<T>::type(); }
  static std::string value(const std::vector<T>& v) {
    if (v.empty()) return "[]";
    if constexpr (!field_text::kHasText<T>) {
      return "";
    } else {
      std::vector<std::string> items;
      items.reserve(v.size());
      for (const T& e : v) items.push_back(FieldText<T>::value(e));
      return field_text::list(items);
    }
  }
};

template <class C>
struct FieldText<Ref<C>> {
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
  static std::string type() { return "template"; }
  static std::string value(const Template& v) { return v ? "" : "null"; }
};

}  // namespace engine
