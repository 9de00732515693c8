#pragma once
// Base of everything attached to a scene object.
//
// Lifecycle, in order: awake (when its object first becomes active in the
// scene) -> on_enable -> start (once, before its first frame or physics tick)
// -> fixed_update / update / late_update while active and enabled ->
// on_disable -> on_destroy. Disabled components still receive named messages.
#include <cstdint>
#include <string_view>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Name.h"
#include "engine/scene/Value.h"

namespace engine {

class Object;
class Collider;
class Routine;
struct Contact;

class Component {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  static const ClassInfo& static_class();
  virtual const ClassInfo& class_info() const { return static_class(); }
  // The same, without a virtual call (cached when the component is added).
  const ClassInfo& info() const { return class_ ? *class_ : class_info(); }

  Object& object() const { return *object_; }
  Handle handle() const { return handle_; }
  // Counts up as components are made, never reused (handles are): the same
  // from run to run, so what needs an order between components (contacts)
  // takes it from here, never from addresses.
  std::uint64_t serial() const { return serial_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and its object active in the scene.
  bool is_active_and_enabled() const;

  // Runs one of this component's own handlers by name after game seconds.
  void invoke(Name method, float delay_seconds);
  // Starts a routine; it runs until its first wait before this returns.
  std::uint64_t start_routine(Routine routine);
  // Starts a routine registered under this name.
  std::uint64_t start_routine(Name name);
  void stop_routine(std::uint64_t id);
  void stop_all_routines();

  // Hooks.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_collision_enter(const Contact&) {}
  virtual void on_collision_exit(const Contact&) {}

 private:
  friend class Object;
  friend class World;
  friend class Cloner;

  Object* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  Handle handle_;
  std::uint64_t serial_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // enabled hooks ran and it sits in the tick lists
  bool destroy_pending_ = false;
  int tick_slot_[3] = {-1, -1, -1};
  Component* clone_target_ = nullptr;
  std::uint32_t clone_stamp_ = 0;
};

}  // namespace engine
