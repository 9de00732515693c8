#pragma once
// Reaching a component's declared fields and handlers by name, for code that
// finds a component by class name and cannot include its class.
#include <optional>
#include <string_view>

#include "engine/scene/Name.h"
#include "engine/scene/Value.h"

namespace engine {

class Component;

// The value of a plain field (bool, int, float, string, point); empty when
// the class declares no such field or it is of another kind.
std::optional<Value> get_field(const Component& c, std::string_view field);
// False when there is no such plain field or the value does not fit it.
bool set_field(Component& c, std::string_view field, const Value& value);
// Runs one handler of this component alone; false when it has none of that name.
bool call_handler(Component& c, Name handler, const Value& argument = {});

}  // namespace engine
