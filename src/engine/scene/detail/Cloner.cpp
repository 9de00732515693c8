/*
 * Builds a copy in two passes over the source trees. The first makes objects and components and
 * leaves in each source a pointer to its copy, marked with the stamp of the current pass; the
 * second copies the fields, while remap swaps a marked reference for that copy. The marks sit in
 * the sources and the stamp is global, so one copy must finish before the next begins.
 */
#include "engine/scene/detail/Cloner.h"

#include <cstdint>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
// Raising the stamp makes the marks of earlier copies stale at once, so they never need clearing.
std::uint32_t g_stamp = 0;  // stamp of the last copy
bool g_copying = false;     // remapping applies only during a copy

}  // namespace

struct Cloner::Pair {
  const Component* from;
  Component* to;
};

Object* Cloner::remap(Object* o) {
  if (g_copying && o && o->clone_stamp_ == g_stamp) return o->clone_target_;
  return o;
}

Component* Cloner::remap(Component* c) {
  if (g_copying && c && c->clone_stamp_ == g_stamp) return c->clone_target_;
  return c;
}

Object* detail::remap_target(Object* o) { return Cloner::remap(o); }
Component* detail::remap_target(Component* c) { return Cloner::remap(c); }

Object* Cloner::copy_tree(const Object& src, Object* parent, Cloner::Copy& out, std::vector<Pair>& comps,
                          bool is_root) {
  auto dst = std::make_unique<Object>(src.name());
  Object* d = dst.get();
  d->tag_ = src.tag_;
  d->layer_ = src.layer_;
  d->active_self_ = src.active_self_;
  d->local_position_ = src.local_position_;
  d->local_rotation_ = src.local_rotation_;
  d->local_scale_ = src.local_scale_;
  // Only the copy marks are written through this cast; the source's own data stays as it is.
  Object& s = const_cast<Object&>(src);
  s.clone_target_ = d;
  s.clone_stamp_ = g_stamp;
  if (parent) {
    d->parent_ = parent;
    parent->children_.push_back(d);
  }
  for (auto& c : src.components_) {
    // A skipped component gets no mark, so references to it keep pointing at the original.
    if (c->destroy_pending_) continue;
    auto copy = c->class_info().create();
    if (!copy) continue;
    copy->object_ = d;
    copy->class_ = &c->class_info();
    copy->enabled_ = c->enabled_;
    c->clone_target_ = copy.get();
    c->clone_stamp_ = g_stamp;
    comps.push_back({c.get(), copy.get()});
    d->components_.push_back(std::move(copy));
  }
  // Ownership moves to `out`, but the object stays where it is, so `d` remains valid as the
  // children's parent.
  if (is_root)
    out.root = std::move(dst);
  else
    out.rest.push_back(std::move(dst));
  for (Object* child : src.children_)
    if (!child->destroy_pending_) copy_tree(*child, d, out, comps, false);
  return d;
}

Cloner::Copy Cloner::copy(const Object& original) {
  std::vector<Object*> one{const_cast<Object*>(&original)};
  return std::move(copy(one).front());
}

std::vector<Cloner::Copy> Cloner::copy(const std::vector<Object*>& originals) {
  ++g_stamp;
  std::vector<Copy> out(originals.size());
  // One list serves all the trees.
  std::vector<Pair> comps;
  for (std::size_t i = 0; i < originals.size(); ++i) copy_tree(*originals[i], nullptr, out[i], comps, true);
  // Fields after every object exists, so references can find their copies.
  g_copying = true;
  for (const Pair& p : comps)
    for (const FieldInfo* f : p.from->info().all_fields()) f->copy(*p.from, *p.to);
  g_copying = false;
  return out;
}

}  // namespace engine
