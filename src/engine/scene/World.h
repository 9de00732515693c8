#pragma once
// The running scene: every live object, the tag index, the tick lists and
// the frame loop.
//
// Order within a frame:
//   1. systems: begin_frame (input)
//   2. physics steps (0..n at the fixed step, from scaled time): starts due,
//      fixed_update ticks, then the physics system with its contact events
//   3. starts due, update ticks
//   4. systems: after_update (animation, navigation)
//   5. late_update ticks
//   6. delayed calls and routines that are due
//   7. systems: end_frame (audio, drawing)
//   8. removals requested this frame, then a requested scene change
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"
#include "engine/scene/System.h"
#include "engine/scene/Tag.h"
#include "engine/scene/detail/RoutineRunner.h"
#include "engine/scene/detail/Scheduler.h"

namespace engine {

class SceneManager;
class TemplateLibrary;

// A typed view of World::live_components; copy it into a vector before
// enabling or disabling components of its class while walking it.
template <class T>
class LiveComponents {
 public:
  explicit LiveComponents(const std::vector<Component*>& items) : items_(&items) {}
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;
    explicit iterator(std::vector<Component*>::const_iterator at) : at_(at) {}
    T* operator*() const { return static_cast<T*>(*at_); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    std::vector<Component*>::const_iterator at_;
  };
  iterator begin() const { return iterator(items_->begin()); }
  iterator end() const { return iterator(items_->end()); }
  std::size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }

 private:
  const std::vector<Component*>* items_;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;

  // Objects.
  Object* create_object(std::string name = "Object", Object* parent = nullptr);
  // Copies a template or any object into the scene at a place in the world.
  Object* instantiate(Object* original, const Vec3& position, const Quat& rotation, Object* parent = nullptr);
  Object* instantiate(Object* original, Object* parent = nullptr);
  void destroy(Object* object, float delay_seconds = 0);
  void destroy(Component* component);
  void survive_scene_change(Object* object);
  // Adopts a tree built outside the scene (a copy) and wakes it.
  void attach(std::unique_ptr<Object> root, std::vector<std::unique_ptr<Object>> rest);
  // The two halves of attach, for several trees that wake together.
  void adopt(std::unique_ptr<Object> root, std::vector<std::unique_ptr<Object>> rest);
  void activate(const std::vector<Object*>& roots) { activate_trees(roots); }

  // Look-ups over active objects.
  Object* find_with_tag(Tag tag) const;
  std::vector<Object*> find_all_with_tag(Tag tag) const;
  std::size_t count_with_tag(Tag tag) const;
  Object* find_object(std::string_view name) const;  // active, by name
  std::vector<Component*> find_all_components(const ClassInfo& cls, bool include_inactive = false) const;
  template <class T>
  std::vector<T*> find_all_components(bool include_inactive = false) const {
    std::vector<T*> out;
    for (Component* c : find_all_components(T::static_class(), include_inactive)) out.push_back(static_cast<T*>(c));
    return out;
  }
  template <class T>
  T* find_component() const {
    auto all = find_all_components<T>();
    return all.empty() ? nullptr : all.front();
  }
  // The live components of a class and its subclasses (enabled, on active
  // objects, not being removed), in the order they went live. The list is
  // kept up to date as components are enabled, disabled and removed, so a
  // system that visits them every frame (drawing, the interface) scans no
  // objects; the first call for a class lists the ones live already.
  const std::vector<Component*>& live_components(const ClassInfo& cls);
  template <class T>
  LiveComponents<T> live_components() {
    return LiveComponents<T>(live_components(T::static_class()));
  }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  std::vector<Object*> roots() const;

  // Frame loop.
  void frame(float real_seconds);
  Scheduler& scheduler() { return scheduler_; }
  RoutineRunner& routines() { return routines_; }
  void add_system(std::unique_ptr<System> system);
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // Runs pending removals now (tests, scene changes).
  void flush_removals();
  // Removes every object that does not survive scene changes.
  void clear_scene();
  void notify_scene_loaded();
  void notify_scene_unloading();
  // Game code that acts after every scene load; the id unsubscribes.
  std::uint64_t subscribe_scene_loaded(std::function<void()> handler);
  void unsubscribe_scene_loaded(std::uint64_t id);

  // Used by Object and Component.
  void on_tag_changed(Object& o, Tag old_tag);
  void on_set_active(Object& o);
  void on_set_enabled(Component& c);
  void on_component_added(Object& o, Component& c);
  bool in_frame() const { return in_frame_; }
  SceneManager& scenes() { return *scenes_; }

 private:
  enum TickList { kUpdate, kLate, kFixed };

  void activate_tree(Object& o);
  void activate_trees(const std::vector<Object*>& roots);
  void deactivate_tree(Object& o);
  void go_live(Component& c);
  void go_dead(Component& c);
  void list_live(Component& c);
  void unlist_live(Component& c);
  void index_tag(Object& o);
  void unindex_tag(Object& o);
  void add_ticks(Component& c);
  void remove_ticks(Component& c);
  void run_starts();
  void tick(TickList list);
  void destroy_now(Object& o);
  void destroy_component_now(Component& c);

  std::vector<std::unique_ptr<Object>> objects_;
  std::unordered_map<std::uint32_t, std::vector<Object*>> tag_index_;  // by tag id
  struct LiveList {
    const ClassInfo* cls;
    std::vector<Component*> items;
  };
  std::deque<LiveList> live_lists_;  // a few classes; a deque keeps the lists in place
  std::vector<Component*> ticks_[3];
  bool ticks_have_holes_[3] = {false, false, false};
  std::vector<Ref<Component>> pending_starts_;
  std::vector<Ref<Object>> pending_removals_;
  std::vector<Ref<Component>> pending_component_removals_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> scene_loaded_handlers_;
  std::uint64_t next_scene_loaded_id_ = 1;
  Scheduler scheduler_;
  RoutineRunner routines_;
  std::unique_ptr<SceneManager> scenes_;
  bool in_frame_ = false;
};

// The running world; tests replace it with a fresh one.
World& world();
void reset_world();
// Ends the world now, while every service its objects call on the way out
// still exists. Programs call it before they return from main: left to the
// exit, the world would end after whichever statics were made after it.
void shutdown_world();
SceneManager& scenes();

// Short forms used all over the game code.
inline Object* find_with_tag(Tag t) { return world().find_with_tag(t); }
inline std::vector<Object*> find_all_with_tag(Tag t) { return world().find_all_with_tag(t); }
inline Object* instantiate(const Template& t, const Vec3& p, const Quat& r, Object* parent = nullptr) {
  return t ? world().instantiate(t.get(), p, r, parent) : nullptr;
}
inline Object* instantiate(Object* original, const Vec3& p, const Quat& r, Object* parent = nullptr) {
  return world().instantiate(original, p, r, parent);
}
inline void destroy(Object* o, float delay = 0) { world().destroy(o, delay); }
inline void destroy(Component* c) { world().destroy(c); }
inline Object* create_object(std::string name = "Object", Object* parent = nullptr) {
  return world().create_object(std::move(name), parent);
}

}  // namespace engine
