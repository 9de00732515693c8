#pragma once
// How each field type is read from data files and remapped when copied.
// Modules add their own asset types by specialising FieldCodec.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tag.h"

namespace engine {

class Object;
class Component;
class ClassInfo;

// Resolves references while a data file is decoded.
class DecodeContext {
 public:
  virtual ~DecodeContext() = default;
  // "#id" or "#id/child/grandchild" within the file being read.
  virtual Object* resolve_object(const DataNode& at, const std::string& ref) = 0;
  // A template from assets/templates/, by name.
  virtual Object* resolve_template(const DataNode& at, const std::string& name) = 0;
  // Fails at `at` unless a template of that name can be read; a template
  // field only decodes the template when it is first used.
  virtual void require_template(const DataNode& at, const std::string& name) { resolve_template(at, name); }
};

// A stored object tree that can be copied into the scene (a template from
// assets/templates/, or any object).
class Template {
 public:
  Template() = default;
  Template(Object* root) : root_(root) {}
  // A template of assets/templates/ by name, decoded when get() is first
  // called: a mission's table of battlefields costs only the one it plays.
  static Template named(std::string name);
  // Throws DataError when a named template does not decode.
  Object* get() const;
  explicit operator bool() const { return !name_.empty() || root_.get() != nullptr; }
  bool operator==(const Template& o) const { return name_ == o.name_ && (!name_.empty() || root_ == o.root_); }
  // The library name of a template given by name; empty otherwise.
  const std::string& name() const { return name_; }

 private:
  mutable Ref<Object> root_;  // for a named template, once decoded
  std::string name_;
};

namespace detail {
// During a copy: the copy of an object or component inside the copied tree,
// or the original when it lies outside it.
Object* remap_target(Object* original);
Component* remap_target(Component* original);
Object* resolve_ref_string(const DataNode& n, DecodeContext& ctx);
Component* find_component(Object* o, const ClassInfo& cls);
}  // namespace detail

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
struct NoRemap {
  static void remap(T&) {}
};

template <>
struct FieldCodec<bool> : NoRemap<bool> {
  static const char* type_name() { return "bool"; }
  static void decode(const DataNode& n, bool& v, DecodeContext&) { v = n.as_bool(); }
};
template <>
struct FieldCodec<int> : NoRemap<int> {
  static const char* type_name() { return "int"; }
  static void decode(const DataNode& n, int& v, DecodeContext&) { v = n.as_int(); }
};
template <>
struct FieldCodec<float> : NoRemap<float> {
  static const char* type_name() { return "float"; }
  static void decode(const DataNode& n, float& v, DecodeContext&) { v = n.as_float(); }
};
template <>
struct FieldCodec<double> : NoRemap<double> {
  static const char* type_name() { return "float"; }
  static void decode(const DataNode& n, double& v, DecodeContext&) { v = n.as_double(); }
};
template <>
struct FieldCodec<std::string> : NoRemap<std::string> {
  static const char* type_name() { return "string"; }
  static void decode(const DataNode& n, std::string& v, DecodeContext&) { v = n.as_string(); }
};

namespace detail {
// A registered tag by its text; refuses an unknown one where it stands.
Tag decode_tag(const DataNode& n);
}  // namespace detail
template <>
struct FieldCodec<Tag> : NoRemap<Tag> {
  static const char* type_name() { return "tag"; }
  static void decode(const DataNode& n, Tag& v, DecodeContext&) { v = detail::decode_tag(n); }
};

namespace detail {
void decode_floats(const DataNode& n, float* out, int count, int min_count, const char* what);
Color decode_color(const DataNode& n);
}  // namespace detail

template <>
struct FieldCodec<Vec2> : NoRemap<Vec2> {
  static const char* type_name() { return "vec2"; }
  static void decode(const DataNode& n, Vec2& v, DecodeContext&) {
    detail::decode_floats(n, &v.x, 2, 2, "a list of 2 numbers");
  }
};
template <>
struct FieldCodec<Vec3> : NoRemap<Vec3> {
  static const char* type_name() { return "vec3"; }
  static void decode(const DataNode& n, Vec3& v, DecodeContext&) {
    detail::decode_floats(n, &v.x, 3, 3, "a list of 3 numbers");
  }
};
// Colours: [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Vec4> : NoRemap<Vec4> {
  static const char* type_name() { return "color"; }
  static void decode(const DataNode& n, Vec4& v, DecodeContext&) { v = detail::decode_color(n); }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> : NoRemap<Quat> {
  static const char* type_name() { return "rotation"; }
  static void decode(const DataNode& n, Quat& v, DecodeContext&) {
    Vec3 e;
    detail::decode_floats(n, &e.x, 3, 3, "Euler angles: a list of 3 numbers");
    v = euler(e);
  }
};

// Enumerations: their number, or a name when EnumNames<E> lists them.
template <class E>
struct EnumNames;

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : NoRemap<E> {
  static const char* type_name() { return "enum"; }
  static void decode(const DataNode& n, E& v, DecodeContext&) {
    if constexpr (requires { EnumNames<E>::names; }) {
      if (n.is_string()) {
        std::string s = n.as_string();
        int i = 0;
        for (const char* name : EnumNames<E>::names) {
          if (s == name) {
            v = static_cast<E>(i);
            return;
          }
          ++i;
        }
        std::string all;
        for (const char* name : EnumNames<E>::names) all += std::string(all.empty() ? "" : ", ") + name;
        n.expect("one of " + all);
      }
    }
    v = static_cast<E>(n.as_int());
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static const char* type_name() { return "list"; }
  static void decode(const DataNode& n, std::vector<T>& v, DecodeContext& ctx) {
    if (!n.is_array()) n.expect(std::string("a list of ") + FieldCodec<T>::type_name());
    v.clear();
    v.resize(n.size());
    for (std::size_t i = 0; i < n.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        FieldCodec<bool>::decode(n.at(i), b, ctx);
        v[i] = b;
      } else {
        FieldCodec<T>::decode(n.at(i), v[i], ctx);
      }
    }
  }
  static void remap(std::vector<T>& v) {
    if constexpr (!std::is_same_v<T, bool>)
      for (auto& e : v) FieldCodec<T>::remap(e);
  }
};

// A scene object: "#id" (or "#id/child"), or null.
template <>
struct FieldCodec<Ref<Object>> {
  static const char* type_name() { return "object"; }
  static void decode(const DataNode& n, Ref<Object>& v, DecodeContext& ctx) {
    v = n.is_null() ? nullptr : detail::resolve_ref_string(n, ctx);
  }
  static void remap(Ref<Object>& v) {
    if (Object* o = v.get()) v = detail::remap_target(o);
  }
};

template <>
struct FieldCodec<Template> {
  static const char* type_name() { return "template"; }
  // A template name, or "#id" for an object of the same file.
  static void decode(const DataNode& n, Template& v, DecodeContext& ctx) {
    if (n.is_null()) {
      v = Template();
      return;
    }
    std::string s = n.as_string();
    if (s.starts_with("#")) {
      v = Template(detail::resolve_ref_string(n, ctx));
      return;
    }
    ctx.require_template(n, s);
    v = Template::named(std::move(s));
  }
  // A library template lies outside every copied tree: it stays as it is.
  static void remap(Template& v) {
    if (!v.name().empty()) return;
    if (Object* o = v.get()) v = Template(detail::remap_target(o));
  }
};

// A component: "#id" names the object; its first component of the class.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static const char* type_name() { return "component"; }
  static void decode(const DataNode& n, Ref<C>& v, DecodeContext& ctx) {
    if (n.is_null()) {
      v = nullptr;
      return;
    }
    Object* o = detail::resolve_ref_string(n, ctx);
    Component* c = detail::find_component(o, C::static_class());
    if (!c) n.fail("expected an object carrying a " + C::static_class().name() + " component");
    v = static_cast<C*>(c);
  }
  static void remap(Ref<C>& v) {
    if (C* c = v.get()) v = static_cast<C*>(detail::remap_target(static_cast<Component*>(c)));
  }
};

}  // namespace engine
