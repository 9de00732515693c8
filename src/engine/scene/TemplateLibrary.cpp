/*
 * Finds templates by name and decodes them once. A named Template asks the library on first use;
 * the library returns the stored root, or checks the name, loads the file and keeps the decoded
 * set that owns the objects.
 */
#include "engine/scene/TemplateLibrary.h"

#include <filesystem>

#include "engine/base/Assets.h"
#include "engine/scene/Object.h"
#include "engine/scene/detail/SceneDecoder.h"

namespace engine {

PrototypeSet::~PrototypeSet() = default;

TemplateLibrary& TemplateLibrary::instance() {
  static TemplateLibrary lib;
  return lib;
}

namespace {
std::filesystem::path checked_file(const std::string& name) {
  if (!assets::is_plain_name(name))
    throw DataError(
        assets::path("templates").string(), "",
        "expected a template name of letters, digits, '_', '-' and '.', found \"" + printable_bytes(name) + "\"");
  std::filesystem::path file = assets::path("templates/" + name + ".json");
  if (!std::filesystem::exists(file))
    throw DataError(file.string(), "", "expected the file of the template \"" + name + "\"");
  return file;
}
}  // namespace

Template Template::named(std::string name) {
  Template t;
  t.name_ = std::move(name);
  return t;
}

Object* Template::get() const {
  if (name_.empty()) return root_.get();
  Object* root = root_.get();
  if (!root) {  // not decoded yet, or the library was cleared since
    root = TemplateLibrary::instance().get(name_);
    // Remembered so that later calls skip the library until this reference reads null.
    root_ = root;
  }
  return root;
}

void TemplateLibrary::check(const std::string& name) const {
  // A stored template passes without a file, since define() may have made it from text.
  if (!sets_.count(name)) checked_file(name);
}

Object* TemplateLibrary::get(const std::string& name) {
  auto it = sets_.find(name);
  if (it != sets_.end()) return it->second->roots.front();
  std::filesystem::path file = checked_file(name);
  // A name already in the set is still being decoded further up the call stack, so a cycle ends in
  // this error instead of endless recursion.
  if (!loading_.insert(name).second)
    throw DataError(file.string(), "", "expected a template that does not contain itself");
  try {
    auto set = SceneDecoder::decode_template(DataDocument::load(file.string()));
    set->name = name;
    loading_.erase(name);
    Object* root = set->roots.front();
    sets_[name] = std::move(set);
    return root;
  } catch (...) {
    // Without this a failed decode would make the next attempt look like a cycle.
    loading_.erase(name);
    throw;
  }
}

Object* TemplateLibrary::define(const std::string& name, std::string_view json_text) {
  auto set = SceneDecoder::decode_template(DataDocument::parse("template " + name, json_text));
  set->name = name;
  Object* root = set->roots.front();
  // Redefining a name drops its previous set, so raw pointers from before must not be used.
  sets_[name] = std::move(set);
  return root;
}

void TemplateLibrary::clear() { sets_.clear(); }

}  // namespace engine
