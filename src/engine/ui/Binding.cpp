/*
 * Turns bindings read from interface data into messages sent to objects. FieldCodec::decode fills
 * a Binding and rejects malformed input, remap passes its object references through
 * detail::remap_target, and invoke chooses the value to pass and sends it. invoke_all does this
 * for a whole list.
 */
#include "engine/ui/Binding.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

void Binding::invoke(const Value& value) const {
  // Tests the handle rather than get(), so a binding given an argument object still passes that
  // reference's result when get() yields null, instead of falling back to the empty `arg`.
  Value a = !has_arg ? value : arg_object.handle() != Handle{} ? Value(arg_object.get()) : arg;
  Object* t = target.get();
  if (!t) {
    log::error("SendMessage " + method.str() + " has no receiver! (the binding has no target object)");
    return;
  }
  t->send_message(method, a);
}

void invoke_all(const std::vector<Binding>& bindings, const Value& value) {
  // A handler may change the list (a copy of the control, a new scene).
  std::vector<Binding> copy = bindings;
  for (const Binding& b : copy) b.invoke(value);
}

void FieldCodec<Binding>::decode(const DataNode& n, Binding& v, DecodeContext& ctx) {
  if (!n.is_object()) n.expect("a binding {\"target\": \"#id\", \"method\": \"name\", \"arg\": ...}");
  for (const std::string& k : n.keys())
    if (k != "target" && k != "method" && k != "arg")
      n[k].fail("unknown key \"" + k + "\" (a binding has \"target\", \"method\" and \"arg\")");
  // Starts from a fresh binding so that decoding over an old one cannot keep its `has_arg` or
  // argument.
  v = Binding();
  DataNode t = n["target"];
  v.target = t.is_null() ? nullptr : detail::resolve_ref_string(t, ctx);
  std::string method = n["method"].as_string();
  if (method.empty()) n["method"].expect("a method name");
  v.method = Name(method);
  auto a = n.find("arg");
  if (!a) return;
  v.has_arg = true;
  // Integers are tested before general numbers, so 3 stays an int while 0.5 becomes a float.
  if (a->is_bool())
    v.arg = Value(a->as_bool());
  else if (a->is_integer())
    v.arg = Value(a->as_int());
  else if (a->is_number())
    v.arg = Value(a->as_float());
  else if (a->is_string())
    v.arg = Value(a->as_string());
  else if (a->is_object() && a->has("object") && a->size() == 1)
    v.arg_object = detail::resolve_ref_string((*a)["object"], ctx);
  else
    a->expect("a number, true or false, a string or {\"object\": \"#id\"}");
}

void FieldCodec<Binding>::remap(Binding& v) {
  if (Object* o = v.target.get()) v.target = detail::remap_target(o);
  if (Object* o = v.arg_object.get()) v.arg_object = detail::remap_target(o);
}

}  // namespace engine
