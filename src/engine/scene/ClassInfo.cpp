/*
 * Keeps what component classes declare and answers lookups by name, walking from a class through
 * its bases. Adding a field or handler, or registering a class, raises one counter shared by all
 * classes; handler tables and field lists are caches, rebuilt on their next use once their stamp
 * differs from it. These caches point into the classes' own vectors, so the counter must change
 * whenever a vector may have moved its elements.
 */
#include "engine/scene/ClassInfo.h"

#include <algorithm>
#include <map>

#include "engine/scene/Component.h"

namespace engine {

unsigned ClassInfo::generation_ = 1;

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, Factory factory, unsigned hooks)
    : name_(std::move(name)), base_(base), factory_(factory), hooks_(hooks) {}

bool ClassInfo::is_a(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    if (c == &other) return true;
  return false;
}

std::unique_ptr<Component> ClassInfo::create() const { return factory_ ? factory_() : nullptr; }

bool ClassInfo::rebuild_table() const {
  table_.assign(Name::count(), nullptr);
  // Walk from the root class down so that derived handlers overwrite.
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = this; c; c = c->base_) chain.push_back(c);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const HandlerInfo& h : (*it)->handlers_) table_[h.name.id()] = &h;
  table_generation_ = generation_;
  return true;
}

const FieldInfo* ClassInfo::field(std::string_view name) const {
  // Nearest class first, so a derived field hides a base field of the same name; all_fields()
  // lists both.
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const FieldInfo& f : c->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const std::vector<const FieldInfo*>& ClassInfo::all_fields() const {
  if (fields_generation_ == generation_) return all_fields_;
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = this; c; c = c->base_) chain.push_back(c);
  all_fields_.clear();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& f : (*it)->fields_) all_fields_.push_back(&f);
  fields_generation_ = generation_;
  return all_fields_;
}

const RoutineInfo* ClassInfo::routine(Name name) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    for (const RoutineInfo& r : c->routines_)
      if (r.name == name) return &r;
  return nullptr;
}

void ClassInfo::add_field(FieldInfo f) {
  fields_.push_back(std::move(f));
  ++generation_;
}

void ClassInfo::add_handler(HandlerInfo h) {
  // A repeated name replaces the earlier handler and keeps its place in declaration order.
  auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const HandlerInfo& o) { return o.name == h.name; });
  if (it != handlers_.end())
    *it = h;
  else
    handlers_.push_back(h);
  ++generation_;
}

void ClassInfo::add_routine(RoutineInfo r) { routines_.push_back(r); }

namespace {
std::map<std::string, const ClassInfo*, std::less<>>& registry() {
  // Built on first call, because classes register from static initialisers in other source files,
  // whose order is not fixed.
  static std::map<std::string, const ClassInfo*, std::less<>> r;
  return r;
}
}  // namespace

void ClassRegistry::add(const ClassInfo& info) {
  // Keeps only the address, so the class must outlive the registry; a repeated name replaces the
  // earlier entry.
  registry()[info.name()] = &info;
  ++ClassInfo::generation_;
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::all() {
  std::vector<const ClassInfo*> out;
  for (auto& [_, c] : registry()) out.push_back(c);
  return out;
}

}  // namespace engine
