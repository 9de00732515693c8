#include "core/ControlBindings.h"

#include <string>

namespace game::actions {
namespace {
using engine::InputBinding;

engine::ActionMap& map() {
  static engine::ActionMap m;
  return m;
}
}  // namespace

const std::vector<Default>& defaults() {
  static const std::vector<Default> table = {
      {fire, {InputBinding::mouse(0)}},
      {scope, {InputBinding::mouse(1)}},
      {zoom_in, {InputBinding::wheel(true), InputBinding::key_named("=")}},
      {zoom_out, {InputBinding::wheel(false), InputBinding::key_named("-")}},
      {next_weapon, {InputBinding::key_named("q"), InputBinding::key_named("tab")}},
      {reload, {InputBinding::key_named("r")}},
      {med_kit, {InputBinding::key_named("e")}},
      {air_strike, {InputBinding::key_named("g")}},
      {hold_breath, {InputBinding::key_named("left shift")}},
      {pause, {InputBinding::key_named("p")}},
      {back, {InputBinding::key_named("escape")}},
  };
  return table;
}

engine::ActionMap& bindings() {
  static const bool filled = [] {
    reset_to_defaults();
    return true;
  }();
  (void)filled;
  return map();
}

void reset_to_defaults() {
  for (const Default& d : defaults()) map().bind(std::string(d.action), d.inputs);
}

}  // namespace game::actions
