/*
 * Writes the class registry as JSON text straight to a stream. dump_classes() walks the registry,
 * and write_class() makes one component of each class, where it can, and lends it to the field
 * writers, which read the defaults from it. The component is destroyed once its class is written.
 * Each writer also puts out the comma or line end that follows its part, so the order of calls in
 * write_class() is part of the format, with write_handlers() last because it adds no comma.
 */
#include "app/ClassDump.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"

namespace app {
namespace {

std::string json_string(const std::string& s) {
  std::string out = "\"";
  // Unsigned, because a byte from 0x80 up could be negative as a plain char, pass the test for
  // control characters and index hex out of range. Such bytes, as in UTF-8 text, are copied as
  // they are.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static const char* hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The part of a registering file's path from its src/ (or tests/) folder on, so the
// dump is the same in every checkout.
std::string source_path(const char* file) {
  const std::string path = file;
  std::size_t at = std::string::npos;
  // The folder that starts furthest right wins: /src/game/tests/a.cpp becomes tests/a.cpp. A path
  // with neither folder is kept whole.
  for (const char* folder : {"/src/", "/tests/"})
    if (const auto found = path.rfind(folder); found != std::string::npos && (at == std::string::npos || found > at))
      at = found;
  return at == std::string::npos ? path : path.substr(at + 1);
}

std::string hooks_of(const engine::ClassInfo& c) {
  std::vector<std::string> names;
  // The names carry their JSON quotes already, so the loop below only joins them; a class with
  // none of these hooks gives [].
  if (c.hooks() & engine::kHookUpdate) names.push_back("\"update\"");
  if (c.hooks() & engine::kHookLateUpdate) names.push_back("\"late_update\"");
  if (c.hooks() & engine::kHookFixedUpdate) names.push_back("\"fixed_update\"");
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out + "]";
}

// The value of a field in a component made with the class's defaults.
std::string default_of(const engine::FieldInfo& f, const engine::Component* made) {
  // Empty both when there is no component or no text function and when the default itself is empty
  // text.
  return made && f.value_text ? f.value_text(*made) : "";
}

void write_fields(std::ostream& out, const engine::ClassInfo& c, const engine::Component* made) {
  out << "    \"fields\": [";
  // The separator goes before each entry and gains its comma after the first, so no comma trails
  // the last one. The other lists here work the same way.
  const char* sep = "\n";
  for (const engine::FieldInfo& f : c.own_fields()) {
    out << sep << "      {\"name\": " << json_string(f.name)
        << ", \"type\": " << json_string(f.type_text ? f.type_text() : f.type)
        << ", \"default\": " << json_string(default_of(f, made))
        << ", \"limit\": " << json_string(f.limit ? f.limit : "") << "}";
    sep = ",\n";
  }
  // Without fields the bracket closes on the same line, as [].
  out << (c.own_fields().empty() ? "" : "\n    ") << "],\n";
}

// Inherited fields whose default here differs from the class that declares
// them (or that class makes none), so a reader of the base learns what
// this class starts with.
void write_inherited_defaults(std::ostream& out, const engine::ClassInfo& c, const engine::Component* made) {
  out << "    \"inherited_defaults\": {";
  const char* sep = "";
  // Goes from the nearest base up to the root and compares with the class that declares the field,
  // not with the direct parent. If the root declares 1 and a class between sets 2, a class below
  // that keeps 2 lists it as well. Without a component the object stays empty.
  for (const engine::ClassInfo* base = c.base(); made && base; base = base->base()) {
    std::unique_ptr<engine::Component> base_made = base->create();
    for (const engine::FieldInfo& f : base->own_fields()) {
      const std::string here = default_of(f, made);
      // An empty text is left out whatever the base has.
      if (here.empty() || (base_made && here == default_of(f, base_made.get()))) continue;
      out << sep << json_string(f.name) << ": " << json_string(here);
      sep = ", ";
    }
  }
  out << "},\n";
}

void write_handlers(std::ostream& out, const engine::ClassInfo& c) {
  out << "    \"handlers\": [";
  const char* sep = "";
  // Only the class's own handlers and routines; a reader finds inherited ones by following "base".
  for (const engine::HandlerInfo& h : c.own_handlers()) {
    out << sep << "{\"name\": " << json_string(h.name.str()) << ", \"parameter\": " << json_string(h.parameter) << "}";
    sep = ", ";
  }
  out << "],\n    \"routines\": [";
  sep = "";
  for (const engine::RoutineInfo& r : c.own_routines()) {
    out << sep << json_string(r.name.str());
    sep = ", ";
  }
  out << "]\n";
}

void write_class(std::ostream& out, const engine::ClassInfo& c) {
  // May be null for a class that cannot be created; the writers below allow for that.
  std::unique_ptr<engine::Component> made = c.create();
  out << "  {\n    \"name\": " << json_string(c.name()) << ",\n";
  out << "    \"base\": " << json_string(c.base() ? c.base()->name() : "") << ",\n";
  out << "    \"source\": " << json_string(source_path(c.source())) << ",\n";
  out << "    \"creatable\": " << (c.can_create() ? "true" : "false") << ",\n";
  out << "    \"hooks\": " << hooks_of(c) << ",\n";
  write_fields(out, c, made.get());
  write_inherited_defaults(out, c, made.get());
  write_handlers(out, c);
  out << "  }";
}

}  // namespace

void dump_classes(std::ostream& out) {
  out << "{\"classes\": [\n";
  const char* sep = "";
  for (const engine::ClassInfo* c : engine::ClassRegistry::all()) {
    out << sep;
    write_class(out, *c);
    sep = ",\n";
  }
  out << "\n]}\n";
}

}  // namespace app
