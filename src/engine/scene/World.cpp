/*
 * Owns the scene objects and drives them through the frame. One flat vector owns them, while
 * parent and child links are plain pointers beside it. A component goes from awake() to
 * on_enable() to start() and then to its ticks; go_live() and go_dead() are the gates that keep
 * the live lists and tick lists in step with it. destroy() only queues, and flush_removals() does
 * the removing, so a destroyed object stays valid until then.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/detail/Cloner.h"

namespace engine {

namespace {
std::unique_ptr<World>& world_slot() {
  static std::unique_ptr<World> w;
  return w;
}

void walk(Object& o, const std::function<void(Object&)>& fn) {
  fn(o);
  auto kids = o.children();
  for (Object* k : kids) walk(*k, fn);
}
}  // namespace

World& world() {
  auto& w = world_slot();
  if (!w) w = std::make_unique<World>();
  return *w;
}

void shutdown_world() { world_slot().reset(); }

void reset_world() {
  auto& w = world_slot();
  w.reset();
  time().reset();
  w = std::make_unique<World>();
}

World::World() : scenes_(std::make_unique<SceneManager>(*this)) {
  for (SystemFactory make : system_factories()) add_system(make());
}

// Routines and systems are cleared while the objects still exist; the objects go last.
World::~World() {
  routines_.clear();
  systems_.clear();
  objects_.clear();
}

// Objects.

Object* World::create_object(std::string name, Object* parent) {
  auto o = std::make_unique<Object>(std::move(name));
  Object* raw = o.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
  }
  attach(std::move(o), {});
  return raw;
}

void World::adopt(std::unique_ptr<Object> root, std::vector<std::unique_ptr<Object>> rest) {
  auto take = [&](std::unique_ptr<Object> p) {
    p->in_scene_ = true;
    // world_slot_ is the object's index in objects_, which lets destroy_now() remove it without a
    // search.
    p->world_slot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(p));
  };
  take(std::move(root));
  for (auto& p : rest) take(std::move(p));
}

void World::attach(std::unique_ptr<Object> root, std::vector<std::unique_ptr<Object>> rest) {
  Object* r = root.get();
  // The whole tree is adopted before any of it wakes, since activation skips objects whose
  // in_scene_ is not set.
  adopt(std::move(root), std::move(rest));
  activate_tree(*r);
}

Object* World::instantiate(Object* original, const Vec3& position, const Quat& rotation, Object* parent) {
  if (!original) return nullptr;
  Cloner::Copy copy = Cloner::copy(*original);
  Object* r = copy.root.get();
  if (parent) {
    r->parent_ = parent;
    parent->children_.push_back(r);
  }
  // The copy is linked and placed before attach(), so its awake() hooks already see the final
  // parent and position.
  r->set_position(position);
  r->set_rotation(rotation);
  attach(std::move(copy.root), std::move(copy.rest));
  return r;
}

Object* World::instantiate(Object* original, Object* parent) {
  if (!original) return nullptr;
  Cloner::Copy copy = Cloner::copy(*original);
  Object* r = copy.root.get();
  if (parent) {
    r->parent_ = parent;
    parent->children_.push_back(r);
    r->mark_dirty();
  }
  attach(std::move(copy.root), std::move(copy.rest));
  return r;
}

void World::destroy(Object* o, float delay) {
  if (!o || o->destroy_pending_) return;
  if (!o->in_scene_) {
    log::error("Destroying assets is not permitted to avoid data loss (" + o->name() + ")");
    return;
  }
  // A delayed object is not marked yet, so it can still be destroyed sooner. With a frame time of
  // 10 and a delay of 2 it is due at 12.
  if (delay > 0) {
    scheduler_.remove_later(*o, time().frame_time() + delay);
    return;
  }
  // Marking the whole tree makes a later destroy() of a child do nothing and keeps
  // activate_trees() from waking any part of it.
  walk(*o, [](Object& x) { x.destroy_pending_ = true; });
  pending_removals_.push_back(Ref<Object>(o));
}

void World::destroy(Component* c) {
  if (!c || c->destroy_pending_) return;
  c->destroy_pending_ = true;
  // It leaves the live lists at once, but live_ and its ticks stay until flush_removals(), so it
  // can still be ticked in this frame.
  unlist_live(*c);
  pending_component_removals_.push_back(Ref<Component>(c));
}

void World::survive_scene_change(Object* o) {
  // The flag goes on the root because clear_scene() looks at roots only; the whole tree around the
  // object survives with it.
  if (o) o->root()->survives_scene_change_ = true;
}

// Activation: first every object of the tree is marked active and listed
// under its tag, then the components wake, so that a component looking up a
// tag while it wakes finds every active object of the tree.

void World::on_set_active(Object& o) {
  // An object is active only if its own switch is on and its parent is active, so switching on a
  // child of an inactive parent changes nothing yet.
  bool want = o.in_scene_ && o.active_self_ && (!o.parent_ || o.parent_->active_in_hierarchy_);
  if (want && !o.active_in_hierarchy_)
    activate_tree(o);
  else if (!want && o.active_in_hierarchy_)
    deactivate_tree(o);
}

void World::activate_tree(Object& root) { activate_trees({&root}); }

void World::activate_trees(const std::vector<Object*>& roots) {
  std::vector<Object*> woken;
  std::function<void(Object&)> mark = [&](Object& o) {
    bool want = o.in_scene_ && o.active_self_ && (!o.parent_ || o.parent_->active_in_hierarchy_);
    // Returning here also skips the children, which cannot be active below an object that is not.
    if (!want || o.active_in_hierarchy_ || o.destroy_pending_) return;
    o.active_in_hierarchy_ = true;
    index_tag(o);
    woken.push_back(&o);
    for (Object* k : o.children_) mark(*k);
  };
  for (Object* r : roots) mark(*r);
  // Hooks run from here on and may remove objects, so the list is held as references that read
  // null afterwards.
  std::vector<Ref<Object>> refs(woken.begin(), woken.end());
  for (Ref<Object>& ref : refs) {
    Object* o = ref.get();
    if (!o) continue;
    // Going by index with the size read each time lets a hook add components to this object during
    // the loop.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->active_in_hierarchy_) break;  // a hook switched it off
      Component& c = *o->components_[i];
      if (c.destroy_pending_) continue;
      if (!c.awoken_) {
        // Set before the call, so that switching enabled_ inside awake() does not wake the
        // component a second time.
        c.awoken_ = true;
        c.awake();
      }
      // awake() may have switched off the object or the component, or already made it live through
      // on_set_enabled(), so everything is tested again.
      if (o->active_in_hierarchy_ && c.enabled_ && !c.live_) go_live(c);
    }
  }
}

void World::deactivate_tree(Object& o) {
  if (!o.active_in_hierarchy_) return;
  o.active_in_hierarchy_ = false;
  unindex_tag(o);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.live_) go_dead(c);
  }
  routines_.stop_all(o);
  // Taken as a copy, because on_disable() hooks further down may change the child list.
  auto kids = o.children_;
  for (Object* k : kids) deactivate_tree(*k);
}

void World::go_live(Component& c) {
  c.live_ = true;
  list_live(c);
  c.on_enable();
  // live_ was set before on_enable(), so a component that disables itself there has already gone
  // through go_dead() and must not be queued.
  if (!c.live_) return;  // disabled itself
  // A component that has started ticks again at once; a new one waits for run_starts(), so its
  // start() comes before its first tick.
  if (c.started_)
    add_ticks(c);
  else
    pending_starts_.push_back(Ref<Component>(&c));
}

void World::go_dead(Component& c) {
  c.live_ = false;
  unlist_live(c);
  remove_ticks(c);
  c.on_disable();
}

void World::on_set_enabled(Component& c) {
  Object& o = *c.object_;
  // On an inactive object only the flag changes; activate_trees() reads it when the object becomes
  // active.
  if (!o.active_in_hierarchy_ || c.destroy_pending_) return;
  if (c.enabled_ && !c.live_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    go_live(c);
  } else if (!c.enabled_ && c.live_) {
    go_dead(c);
  }
}

void World::on_component_added(Object& o, Component& c) {
  if (!o.active_in_hierarchy_) return;
  c.awoken_ = true;
  c.awake();
  if (o.active_in_hierarchy_ && c.enabled_ && !c.live_ && !c.destroy_pending_) go_live(c);
}

// Tag index.

void World::index_tag(Object& o) {
  // A slot of -1 means not listed. Only active objects are listed, so the tag lookups do not find
  // inactive ones.
  if (o.tag_slot_ >= 0) return;
  auto& list = tag_index_[o.tag_.id()];
  o.tag_slot_ = static_cast<int>(list.size());
  list.push_back(&o);
}

void World::unindex_tag(Object& o) {
  if (o.tag_slot_ < 0) return;
  auto& list = tag_index_[o.tag_.id()];
  // The last entry fills the gap: removing a from [a, b, c] leaves [c, b]. List order is therefore
  // not creation order, and find_with_tag() may return another object after a removal. The slot of
  // o is cleared last because o may itself be the last entry.
  Object* last = list.back();
  list[o.tag_slot_] = last;
  last->tag_slot_ = o.tag_slot_;
  list.pop_back();
  o.tag_slot_ = -1;
}

void World::on_tag_changed(Object& o, Tag old_tag) {
  if (o.tag_slot_ < 0) return;
  Tag now = o.tag_;
  // unindex_tag() picks its list by the object's tag, so the old tag is put back for that call.
  o.tag_ = old_tag;
  unindex_tag(o);
  o.tag_ = now;
  index_tag(o);
}

Object* World::find_with_tag(Tag tag) const {
  auto it = tag_index_.find(tag.id());
  return it == tag_index_.end() || it->second.empty() ? nullptr : it->second.front();
}

std::vector<Object*> World::find_all_with_tag(Tag tag) const {
  auto it = tag_index_.find(tag.id());
  return it == tag_index_.end() ? std::vector<Object*>() : it->second;
}

std::size_t World::count_with_tag(Tag tag) const {
  auto it = tag_index_.find(tag.id());
  return it == tag_index_.end() ? 0 : it->second.size();
}

Object* World::find_object(std::string_view name) const {
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

std::vector<Component*> World::find_all_components(const ClassInfo& cls, bool include_inactive) const {
  std::vector<Component*> out;
  for (auto& o : objects_) {
    if (!include_inactive && !o->active_in_hierarchy_) continue;
    for (auto& c : o->components_)
      if (!c->destroy_pending_ && c->info().is_a(cls)) out.push_back(c.get());
  }
  return out;
}

const std::vector<Component*>& World::live_components(const ClassInfo& cls) {
  for (LiveList& l : live_lists_)
    if (l.cls == &cls) return l.items;
  // The first request for a class scans all objects; from then on list_live() and unlist_live()
  // keep its list current. Callers get that list itself, so it changes under them as components go
  // live or dead.
  LiveList& l = live_lists_.emplace_back(LiveList{&cls, {}});
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_ && !c->destroy_pending_ && c->info().is_a(cls)) l.items.push_back(c.get());
  return l.items;
}

void World::list_live(Component& c) {
  for (LiveList& l : live_lists_)
    if (c.info().is_a(*l.cls)) l.items.push_back(&c);
}

void World::unlist_live(Component& c) {
  for (LiveList& l : live_lists_) {
    if (!c.info().is_a(*l.cls)) continue;
    auto it = std::find(l.items.begin(), l.items.end(), &c);
    // A destroyed component comes here twice, from destroy() and later from go_dead(), so not
    // finding it is normal.
    if (it != l.items.end()) l.items.erase(it);
  }
}

std::vector<Object*> World::roots() const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->parent_) out.push_back(o.get());
  return out;
}

// Ticks.

void World::add_ticks(Component& c) {
  unsigned hooks = c.info().hooks();
  const unsigned bits[3] = {kHookUpdate, kHookLateUpdate, kHookFixedUpdate};
  for (int l = 0; l < 3; ++l) {
    // The slot test keeps a component from being listed twice for the same tick.
    if (!(hooks & bits[l]) || c.tick_slot_[l] >= 0) continue;
    c.tick_slot_[l] = static_cast<int>(ticks_[l].size());
    ticks_[l].push_back(&c);
  }
}

void World::remove_ticks(Component& c) {
  for (int l = 0; l < 3; ++l) {
    if (c.tick_slot_[l] < 0) continue;
    // The entry is blanked instead of erased, because tick() may be walking this list and the
    // other slots must stay valid.
    ticks_[l][c.tick_slot_[l]] = nullptr;
    c.tick_slot_[l] = -1;
    ticks_have_holes_[l] = true;
  }
}

void World::tick(TickList l) {
  auto& list = ticks_[l];
  const std::size_t n = list.size();  // components added now wait for the next pass
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    switch (l) {
      case kUpdate:
        c->update();
        break;
      case kLate:
        c->late_update();
        break;
      case kFixed:
        c->fixed_update();
        break;
    }
  }
  // Blanked entries are squeezed out after the pass, keeping the order: [a, null, c] becomes [a,
  // c] and the slot of c goes from 2 to 1.
  if (!ticks_have_holes_[l]) return;
  std::size_t w = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[i]->tick_slot_[l] = static_cast<int>(w);
    list[w++] = list[i];
  }
  list.resize(w);
  ticks_have_holes_[l] = false;
}

void World::run_starts() {
  if (pending_starts_.empty()) return;
  // The queue is taken whole, so components that go live during a start() wait for the next
  // run_starts().
  auto batch = std::move(pending_starts_);
  pending_starts_.clear();
  for (Ref<Component>& ref : batch) {
    Component* c = ref.get();
    // Switching a component off and on before its start queues it twice; started_ drops the second
    // entry. One that is off now is dropped too, and go_live() queues it again.
    if (!c || c->started_ || !c->live_ || c->destroy_pending_) continue;
    c->started_ = true;
    c->start();
    if (c->live_) add_ticks(*c);
  }
}

// Removal.

void World::flush_removals() {
  // on_destroy() and on_disable() hooks may destroy more, so this repeats until both queues are
  // empty.
  while (!pending_removals_.empty() || !pending_component_removals_.empty()) {
    auto comps = std::move(pending_component_removals_);
    pending_component_removals_.clear();
    for (auto& ref : comps)
      if (Component* c = ref.get()) destroy_component_now(*c);
    auto objs = std::move(pending_removals_);
    pending_removals_.clear();
    for (auto& ref : objs)
      if (Object* o = ref.get()) destroy_now(*o);
  }
}

void World::destroy_component_now(Component& c) {
  Object& o = *c.object_;
  if (c.live_) go_dead(c);
  routines_.stop_all(c);
  // Only components that woke get on_destroy(). The erase below frees c, so nothing may use it
  // afterwards.
  if (c.awoken_) c.on_destroy();
  routines_.collect();
  auto& list = o.components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::destroy_now(Object& root) {
  // Removal runs in stages over the whole tree: all is switched off, then every on_destroy() runs
  // while all its objects still exist, and only then are they freed.
  deactivate_tree(root);
  std::vector<Object*> tree;
  walk(root, [&](Object& o) { tree.push_back(&o); });
  for (Object* o : tree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_) c.on_destroy();
    }
  // Stopped again here because deactivate_tree() skips objects that were already inactive, and an
  // on_destroy() hook may have started a routine.
  for (Object* o : tree) routines_.stop_all(*o);
  routines_.collect();
  if (Object* p = root.parent_) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
    root.parent_ = nullptr;
  }
  // The walk lists parents before children, so going backwards frees children first.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    Object* o = *it;
    unindex_tag(*o);
    int slot = o->world_slot_;
    if (slot < 0) continue;
    std::unique_ptr<Object> dead = std::move(objects_[slot]);
    // The last object moves into the gap: with five objects and slot 1, the one at index 4 moves
    // to 1. If the dead one is itself last, its entry is already empty and is just popped.
    if (slot != static_cast<int>(objects_.size()) - 1) {
      objects_[slot] = std::move(objects_.back());
      objects_[slot]->world_slot_ = slot;
    }
    objects_.pop_back();
    // The dead object is freed at the end of this pass, so no tick list may still point to its
    // components.
    for (auto& c : dead->components_) remove_ticks(*c);
  }
}

void World::clear_scene() {
  for (Object* r : roots())
    if (!r->survives_scene_change_) destroy(r);
  flush_removals();
}

// Systems and the frame.

void World::add_system(std::unique_ptr<System> s) {
  systems_.push_back(std::move(s));
  // The stable sort keeps systems of equal order in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

void World::notify_scene_loaded() {
  for (auto& s : systems_) s->scene_loaded();
  // A copy: a handler may subscribe or unsubscribe while they run.
  auto handlers = scene_loaded_handlers_;
  for (auto& [id, handler] : handlers) {
    // A handler that an earlier one unsubscribed is skipped, and one subscribed during the pass
    // waits for the next scene.
    const bool still = std::any_of(scene_loaded_handlers_.begin(), scene_loaded_handlers_.end(),
                                   [id = id](auto& h) { return h.first == id; });
    if (still) handler();
  }
}

std::uint64_t World::subscribe_scene_loaded(std::function<void()> handler) {
  const std::uint64_t id = next_scene_loaded_id_++;
  scene_loaded_handlers_.emplace_back(id, std::move(handler));
  return id;
}

void World::unsubscribe_scene_loaded(std::uint64_t id) {
  std::erase_if(scene_loaded_handlers_, [id](auto& h) { return h.first == id; });
}

void World::notify_scene_unloading() {
  for (auto& s : systems_) s->scene_unloading();
}

void World::frame(float real_seconds) {
  in_frame_ = true;
  Time& t = time();
  t.begin_frame(real_seconds);
  for (auto& s : systems_) s->begin_frame();
  // Whole physics steps are run to catch up with the frame clock. With steps of 0.02 s a first
  // frame of 0.05 s runs two, and the remaining 0.01 s carries over.
  while (t.begin_fixed_step()) {
    // Starts run before each step, so a component made in one step has had start() before its
    // first fixed_update() in the next.
    run_starts();
    tick(kFixed);
    for (auto& s : systems_) s->fixed_step();
    t.end_fixed_step();
  }
  run_starts();
  tick(kUpdate);
  for (auto& s : systems_) s->after_update();
  tick(kLate);
  // The physics steps are over, so time() is the frame clock here, the same one destroy() adds its
  // delay to.
  scheduler_.run_due(t.time(), *this);
  routines_.run_due();
  for (auto& s : systems_) s->end_frame();
  flush_removals();
  // Cleared before frame_done(), so a scene change made there no longer counts as inside the
  // frame.
  in_frame_ = false;
  scenes_->frame_done();
}

SceneManager& scenes() { return world().scenes(); }

}  // namespace engine
