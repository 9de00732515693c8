#pragma once
// The engine's class registry as JSON: every component class data files may
// name, with its base, frame hooks, fields (type, default, limit), named
// handlers and routines. tools/make_class_reference.py turns it into
// docs/class-reference.md.
#include <iosfwd>

namespace app {

void dump_classes(std::ostream& out);

}  // namespace app
