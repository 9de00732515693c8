#pragma once
// Templates from assets/templates/<name>.json, decoded on first use and kept
// for the rest of the run.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/detail/PrototypeSet.h"

namespace engine {

class TemplateLibrary {
 public:
  static TemplateLibrary& instance();
  // The stored root object of the template; throws DataError.
  Object* get(const std::string& name);
  // Throws the DataError get() would for a bad name or a missing file,
  // without decoding the template.
  void check(const std::string& name) const;
  bool contains(const std::string& name) const { return sets_.count(name) > 0; }
  // A template from text instead of a file (tests, generated content).
  Object* define(const std::string& name, std::string_view json_text);
  void clear();

 private:
  std::map<std::string, std::unique_ptr<PrototypeSet>> sets_;
  std::set<std::string> loading_;
};

inline Template load_template(const std::string& name) { return Template(TemplateLibrary::instance().get(name)); }

}  // namespace engine
