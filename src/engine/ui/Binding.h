#pragma once
// A call that interface data makes: a named message to a target object, with
// an optional argument. In data files:
//
//   {"target": "#menu", "method": "level_btn_pressed", "arg": 3}
//
// "arg" is a number, true/false, a string, or {"object": "#id"} for an
// object (the handler may also take a component of that object). Numbers
// reach the handler as the type it declares. A binding without "arg" passes
// the control's own value where it has one (a slider's new value), else none.
// A missing target or handler logs the usual no-receiver error.
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Name.h"
#include "engine/scene/Value.h"

namespace engine {

struct Binding {
  Ref<Object> target;
  Name method;
  bool has_arg = false;
  Value arg;
  Ref<Object> arg_object;  // when the argument is an object

  // `value`: the control's own value, passed when the binding has no argument.
  void invoke(const Value& value = {}) const;
};

void invoke_all(const std::vector<Binding>& bindings, const Value& value = {});

template <>
struct FieldCodec<Binding> {
  static const char* type_name() { return "binding"; }
  static void decode(const DataNode& n, Binding& v, DecodeContext& ctx);
  static void remap(Binding& v);
};

}  // namespace engine
