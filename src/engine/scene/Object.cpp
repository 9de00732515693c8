/*
 * Keeps an object's tree links, transform and components, and delivers named messages to those
 * components. Local setters store a value and mark the subtree dirty; reading a world position or
 * rotation rebuilds the cached matrix and rotation on demand, parents first. World-space setters
 * convert into the parent's space and go through the local ones. Components are owned, while
 * children are plain pointers. For an object in the scene, changes of tag, active flag, parent and
 * added components are reported to the world after they are stored.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

Handle detail::handle_of(const Object* o) { return o->handle(); }

Object::Object(std::string name) : name_(std::move(name)), handle_(handles::acquire(this)) {}

Object::~Object() {
  // Components go while the handle still resolves, so a component's destructor can still reach
  // this object through a weak reference.
  components_.clear();
  handles::release(handle_);
}

void Object::set_tag(Tag tag) {
  if (tag == tag_) return;
  Tag old = tag_;
  tag_ = tag;
  if (in_scene_) world().on_tag_changed(*this, old);
}

void Object::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  if (in_scene_) world().on_set_active(*this);
}

void Object::set_parent(Object* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  // A cycle would make the walks up parent_ in root() and is_descendant_of() endless.
  if (parent && parent->is_descendant_of(this)) {
    log::error("cannot put " + name_ + " under its own descendant " + parent->name_);
    return;
  }
  // World values are read before the links change, because they depend on the old parent. Reading
  // them also cleans the object, so the mark_dirty() below is sure to raise the serial.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossy_scale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world) {
    Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3(1.f);
    // World scale divided by the parent's, axis by axis: 6 under a parent of 2 becomes 3. Where
    // the parent's axis is 0 the world number is kept, which avoids a division by zero. The field
    // is written directly, so mark_dirty() has to follow.
    local_scale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    mark_dirty();
    set_position(wp);
    set_rotation(wr);
  } else {
    mark_dirty();
  }
  if (in_scene_) world().on_set_active(*this);
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Object* Object::find_child(std::string_view path) const {
  const Object* cur = this;
  // Each turn takes one name and goes one level down. The first child of that name wins and there
  // is no going back: with two children called "arm", "arm/hand" is searched in the first alone.
  // An empty path gives this object.
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : cur->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

bool Object::is_descendant_of(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Transform.

// A clean object's ancestors are clean (reading a world matrix cleans the
// chain above it), so a dirty object's descendants are dirty already. The
// serial moves on when a clean object turns dirty: whoever read it since
// has read it clean, so any later move shows.
void Object::mark_dirty() {
  if (world_dirty_) return;
  world_dirty_ = true;
  ++transform_serial_;
  for (Object* c : children_) c->mark_dirty();
}

std::uint64_t Object::transform_serial() const {
  // Cleaning comes first: on an object left dirty, the next move would return early from
  // mark_dirty() and the serial would not change.
  if (world_dirty_) update_world();
  return transform_serial_;
}

void Object::update_world() const {
  // translate * rotate * scale, written out (the same numbers as the three
  // matrix products, a third of the work: transforms are updated a lot).
  Mat4 local = glm::mat4_cast(local_rotation_);
  local[0] *= local_scale_.x;
  local[1] *= local_scale_.y;
  local[2] *= local_scale_.z;
  local[3] = Vec4(local_position_, 1.f);
  if (parent_) {
    // world_matrix() brings the parent up to date, which is why its world_rotation_ can be read
    // directly afterwards. Keep this order.
    world_matrix_ = parent_->world_matrix() * local;
    world_rotation_ = parent_->world_rotation_ * local_rotation_;
  } else {
    world_matrix_ = local;
    world_rotation_ = local_rotation_;
  }
  world_dirty_ = false;
}

const Mat4& Object::world_matrix() const {
  if (world_dirty_) update_world();
  return world_matrix_;
}

// Writing the value already there (animation does, every frame) changes nothing.
void Object::set_local_position(const Vec3& p) {
  if (p == local_position_) return;
  local_position_ = p;
  mark_dirty();
}
void Object::set_local_rotation(const Quat& r) {
  const Quat n = glm::normalize(r);
  if (n == local_rotation_) return;
  local_rotation_ = n;
  mark_dirty();
}
void Object::set_local_scale(const Vec3& s) {
  if (s == local_scale_) return;
  local_scale_ = s;
  mark_dirty();
}

Vec3 Object::position() const { return Vec3(world_matrix()[3]); }

void Object::set_position(const Vec3& p) {
  if (parent_)
    set_local_position(Vec3(glm::inverse(parent_->world_matrix()) * Vec4(p, 1.f)));
  else
    set_local_position(p);
}

Quat Object::rotation() const {
  if (world_dirty_) update_world();
  return world_rotation_;
}

void Object::set_rotation(const Quat& r) {
  if (parent_)
    set_local_rotation(glm::inverse(parent_->rotation()) * r);
  else
    set_local_rotation(r);
}

void Object::set_position_and_rotation(const Vec3& p, const Quat& r) {
  set_position(p);
  set_rotation(r);
}

// Scales are multiplied axis by axis and rotation is ignored, so below a rotated, unevenly scaled
// parent the result is only approximate.
Vec3 Object::lossy_scale() const { return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_; }

Vec3 Object::forward() const { return rotation() * vec::forward; }
Vec3 Object::right() const { return rotation() * vec::right; }
Vec3 Object::up() const { return rotation() * vec::up; }

Vec3 Object::transform_point(const Vec3& p) const { return Vec3(world_matrix() * Vec4(p, 1.f)); }
Vec3 Object::inverse_transform_point(const Vec3& p) const { return Vec3(glm::inverse(world_matrix()) * Vec4(p, 1.f)); }
Vec3 Object::transform_direction(const Vec3& d) const { return rotation() * d; }
Vec3 Object::inverse_transform_direction(const Vec3& d) const { return glm::inverse(rotation()) * d; }

void Object::look_at(const Vec3& target, const Vec3& up) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction, so the rotation is left alone.
  if (glm::length(dir) > 1e-6f) set_rotation(look_rotation(dir, up));
}

void Object::translate(const Vec3& delta, Space space) {
  set_position(position() + (space == Space::self ? rotation() * delta : delta));
}

void Object::rotate(const Vec3& e, Space space) {
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::self)
    set_local_rotation(local_rotation_ * euler(e));
  else
    set_rotation(euler(e) * rotation());
}

// Components.

Component* Object::add(const ClassInfo& cls) {
  auto c = cls.create();
  if (!c) {
    log::error("cannot add a component of the abstract class " + cls.name());
    return nullptr;
  }
  Component* raw = c.get();
  // create() gets no arguments, so owner and class are filled in here, before the world is told of
  // the component.
  raw->object_ = this;
  raw->class_ = &cls;
  components_.push_back(std::move(c));
  if (in_scene_) world().on_component_added(*this, *raw);
  return raw;
}

Component* Object::get(const ClassInfo& cls) const {
  // The earliest added match wins. Derived classes match too, and a component awaiting removal is
  // passed over.
  for (auto& c : components_)
    if (!c->destroy_pending_ && c->info().is_a(cls)) return c.get();
  return nullptr;
}

void Object::collect(const ClassInfo& cls, bool include_inactive, bool first_only, std::vector<Component*>& out) const {
  // Outside the scene the object's own flag is used: stored template objects are never active in
  // the hierarchy, so a search for active ones would find nothing.
  bool active = in_scene_ ? active_in_hierarchy_ : active_self_;
  if (!include_inactive && !active) return;
  for (auto& c : components_)
    if (!c->destroy_pending_ && c->info().is_a(cls)) {
      out.push_back(c.get());
      if (first_only) return;
    }
  for (Object* child : children_) {
    if (!include_inactive && !child->active_self_) continue;
    child->collect(cls, include_inactive, first_only, out);
    // All levels of the recursion share out, so one find deep down ends the search at each level
    // above.
    if (first_only && !out.empty()) return;
  }
}

// Messages.

bool Object::deliver(Name method, const Value& argument) {
  bool received = false;
  // By index: a handler may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // This reference survives growth of the vector, because the components are held by pointer.
    Component& c = *components_[i];
    const HandlerInfo* h = c.info().handler(method);
    if (!h) continue;
    // Set before the call, so a handler that refuses the argument still counts as a receiver and
    // no "no receiver" error follows the mismatch error.
    received = true;
    if (!h->invoke(c, argument))
      log::error("SendMessage " + method.str() + ": " + c.class_info().name() + "." + method.str() + " takes " +
                 h->parameter + ", not " + Value::kind_name(argument.kind()));
  }
  return received;
}

void Object::send_message(Name method, const Value& argument, Send mode) {
  bool received = deliver(method, argument);
  if (!received && mode == Send::require_receiver) log::error("SendMessage " + method.str() + " has no receiver!");
}

void Object::send_message_upwards(Name method, const Value& argument, Send mode) {
  bool received = false;
  // deliver() stands left of || so that it runs on every ancestor, even after one has received the
  // message.
  for (Object* o = this; o; o = o->parent_) received = o->deliver(method, argument) || received;
  if (!received && mode == Send::require_receiver) log::error("SendMessage " + method.str() + " has no receiver!");
}

}  // namespace engine
