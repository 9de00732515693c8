#pragma once
// A scene object: name, one tag, a layer, an active flag, a place in the
// hierarchy, a transform and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Name.h"
#include "engine/scene/Tag.h"
#include "engine/scene/Value.h"
#include "engine/scene/detail/HandlerThunk.h"

namespace engine {

enum class Send { require_receiver, dont_require_receiver };
enum class Space { world, self };

class Object {
 public:
  explicit Object(std::string name = "Object");
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  Handle handle() const { return handle_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  Tag tag() const { return tag_; }
  void set_tag(Tag tag);
  bool compare_tag(Tag tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer & 31; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  // A template's stored object: never active, never ticked.
  bool is_prototype() const { return !in_scene_; }
  bool in_scene() const { return in_scene_; }
  bool destroy_pending() const { return destroy_pending_; }
  bool survives_scene_change() const { return survives_scene_change_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  std::size_t child_count() const { return children_.size(); }
  Object* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // keep_world: the object stays where it is in the world.
  void set_parent(Object* parent, bool keep_world = true);
  Object* root();
  // Descendant by names separated by '/', e.g. "arm/hand".
  Object* find_child(std::string_view path) const;
  bool is_descendant_of(const Object* ancestor) const;
  int sibling_index() const;

  // Transform, local to the parent.
  const Vec3& local_position() const { return local_position_; }
  void set_local_position(const Vec3& p);
  const Quat& local_rotation() const { return local_rotation_; }
  void set_local_rotation(const Quat& r);
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_scale(const Vec3& s);
  Vec3 local_euler_angles() const { return engine::euler_angles(local_rotation_); }
  void set_local_euler_angles(const Vec3& e) { set_local_rotation(euler(e)); }
  // Transform in the world.
  Vec3 position() const;
  void set_position(const Vec3& p);
  Quat rotation() const;
  void set_rotation(const Quat& r);
  Vec3 euler_angles() const { return engine::euler_angles(rotation()); }
  void set_euler_angles(const Vec3& e) { set_rotation(euler(e)); }
  void set_position_and_rotation(const Vec3& p, const Quat& r);
  Vec3 lossy_scale() const;
  const Mat4& world_matrix() const;
  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  // Changes whenever the world transform may have changed (a move of this
  // object or an ancestor, a new parent), so a mirror of the transform
  // (physics, drawing) can skip what did not move. Unchanged means unmoved.
  std::uint64_t transform_serial() const;
  Vec3 transform_point(const Vec3& local) const;
  Vec3 inverse_transform_point(const Vec3& world) const;
  Vec3 transform_direction(const Vec3& local) const;
  Vec3 inverse_transform_direction(const Vec3& world) const;
  void look_at(const Vec3& target, const Vec3& up = vec::up);
  void translate(const Vec3& delta, Space space = Space::self);
  void rotate(const Vec3& euler_degrees, Space space = Space::self);

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* add(const ClassInfo& cls);
  template <class T>
  T* add() {
    return static_cast<T*>(add(T::static_class()));
  }
  Component* get(const ClassInfo& cls) const;
  template <class T>
  T* get() const {
    return static_cast<T*>(get(T::static_class()));
  }
  template <class T>
  std::vector<T*> get_all() const;
  // This object first, then its descendants depth-first.
  template <class T>
  T* get_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_all_in_children(bool include_inactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* get_in_parent() const;

  // Named messages: every component with a handler of that name runs it
  // before the call returns, disabled ones included.
  void send_message(Name method, const Value& argument = {}, Send mode = Send::require_receiver);
  void send_message(Name method, Send mode) { send_message(method, Value(), mode); }
  // The same, then to each ancestor in turn.
  void send_message_upwards(Name method, const Value& argument = {}, Send mode = Send::require_receiver);

 private:
  friend class World;
  friend class Cloner;
  friend class Component;

  bool deliver(Name method, const Value& argument);
  void mark_dirty();
  void update_world() const;
  void collect(const ClassInfo& cls, bool include_inactive, bool first_only, std::vector<Component*>& out) const;

  std::string name_;
  Handle handle_;
  Tag tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool in_scene_ = false;
  bool destroy_pending_ = false;
  bool survives_scene_change_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 local_position_{0.f};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1.f};
  mutable bool world_dirty_ = true;
  mutable Mat4 world_matrix_{1.f};
  mutable Quat world_rotation_{1, 0, 0, 0};
  std::uint64_t transform_serial_ = 0;

  int world_slot_ = -1;  // index in the world's object list
  int tag_slot_ = -1;    // index in the tag index, -1 when not listed
  Object* clone_target_ = nullptr;
  std::uint32_t clone_stamp_ = 0;
};

template <class T>
std::vector<T*> Object::get_all() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (c->class_info().is_a(T::static_class())) out.push_back(static_cast<T*>(c.get()));
  return out;
}

template <class T>
T* Object::get_in_children(bool include_inactive) const {
  std::vector<Component*> found;
  collect(T::static_class(), include_inactive, true, found);
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}

template <class T>
std::vector<T*> Object::get_all_in_children(bool include_inactive) const {
  std::vector<Component*> found;
  collect(T::static_class(), include_inactive, false, found);
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(static_cast<T*>(c));
  return out;
}

template <class T>
T* Object::get_in_parent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (T* c = o->get<T>()) return c;
  return nullptr;
}

template <class C>
requires std::is_base_of_v<Component, C> C* detail::Arg<C*>::get(const Value& v) {
  if (v.kind() == Value::Kind::component) {
    Component* c = v.as_component();
    return c && c->class_info().is_a(C::static_class()) ? static_cast<C*>(c) : nullptr;
  }
  Object* o = v.as_object();
  return o ? o->get<C>() : nullptr;
}

}  // namespace engine
