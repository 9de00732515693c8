#pragma once
// What the engine knows of one component class: its name in data files, its
// base class, how to make one, its data fields and its named handlers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Name.h"
#include "engine/scene/Value.h"

namespace engine {

class Component;
class DataNode;
class DecodeContext;
class Routine;

struct FieldInfo {
  std::string name;
  const char* type = "";  // for error texts and docs
  void (*decode)(Component& target, const DataNode& value, DecodeContext& ctx) = nullptr;
  // Copies the field and remaps references into the copy being made.
  void (*copy)(const Component& from, Component& to) = nullptr;
  // Plain fields (bool, int, float, string, point) only; null for the others.
  Value (*read)(const Component& from) = nullptr;
  // False when the value cannot become the field's type.
  bool (*write)(Component& to, const Value& value) = nullptr;
  // For the class reference: the type in full ("list of float") and a
  // component's value as data would write it (empty when it has no text form).
  std::string (*type_text)() = nullptr;
  std::string (*value_text)(const Component& from) = nullptr;
  // What the class accepts or does with a value out of range, when it says.
  const char* limit = nullptr;
};

struct HandlerInfo {
  Name name;
  const char* parameter = "none";  // the declared parameter type
  // False when the argument cannot become the parameter's type.
  bool (*invoke)(Component& target, const Value& argument) = nullptr;
};

struct RoutineInfo {
  Name name;
  Routine (*start)(Component& target) = nullptr;
};

enum Hook : unsigned {
  kHookUpdate = 1,
  kHookLateUpdate = 2,
  kHookFixedUpdate = 4,
};

class ClassInfo {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  ClassInfo(std::string name, const ClassInfo* base, Factory factory, unsigned hooks);

  const std::string& name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  bool is_a(const ClassInfo& other) const;
  bool can_create() const { return factory_ != nullptr; }
  std::unique_ptr<Component> create() const;
  unsigned hooks() const { return hooks_; }

  // Own or inherited; the most derived declaration wins.
  const HandlerInfo* handler(Name name) const {
    if (table_generation_ != generation_ && !rebuild_table()) return nullptr;
    return name.id() < table_.size() ? table_[name.id()] : nullptr;
  }
  const FieldInfo* field(std::string_view name) const;
  // Base-class fields first, in declaration order.
  const std::vector<const FieldInfo*>& all_fields() const;
  const RoutineInfo* routine(Name name) const;
  // What this class itself declares, in declaration order (its bases' apart).
  const std::vector<FieldInfo>& own_fields() const { return fields_; }
  const std::vector<HandlerInfo>& own_handlers() const { return handlers_; }
  const std::vector<RoutineInfo>& own_routines() const { return routines_; }
  // The source file that registers the class.
  const char* source() const { return source_; }
  void set_source(const char* file) { source_ = file; }

  void add_field(FieldInfo f);
  void add_handler(HandlerInfo h);
  void add_routine(RoutineInfo r);

 private:
  bool rebuild_table() const;

  std::string name_;
  const ClassInfo* base_;
  Factory factory_;
  unsigned hooks_;
  std::vector<FieldInfo> fields_;
  std::vector<HandlerInfo> handlers_;
  std::vector<RoutineInfo> routines_;
  const char* source_ = "";
  mutable std::vector<const HandlerInfo*> table_;
  mutable unsigned table_generation_ = 0;
  mutable std::vector<const FieldInfo*> all_fields_;
  mutable unsigned fields_generation_ = 0;

  static unsigned generation_;  // bumped whenever any class gains a handler
  friend class ClassRegistry;
};

class ClassRegistry {
 public:
  static void add(const ClassInfo& info);
  static const ClassInfo* find(std::string_view name);
  static std::vector<const ClassInfo*> all();
};

}  // namespace engine
