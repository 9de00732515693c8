/*
 * Keeps a single in-memory action map, built from the default table, and translates it to and from
 * the text saved in the preferences. Loading resets the map and lays the stored choices over it
 * entry by entry; rebinding edits the map first and then saves the whole of it. First use of the
 * map gives the defaults alone, so load_stored() must run before saved choices take effect.
 */
#include "core/ControlBindings.h"

#include <algorithm>
#include <string>

#include "core/PrefKeys.h"
#include "engine/base/Log.h"

namespace game::actions {
namespace {
using engine::InputBinding;

engine::ActionMap make_defaults();

// Filled with the defaults the first time anything reaches it, by whichever way.
engine::ActionMap& map() {
  // As a function local the map is filled even for code that runs during static initialisation.
  // Resetting assigns into this same object, which keeps references handed out by bindings()
  // valid.
  static engine::ActionMap m = make_defaults();
  return m;
}

bool g_listening = false;

const Default* default_of(std::string_view action) {
  for (const Default& d : defaults())
    if (d.action == action) return &d;
  return nullptr;
}

// The action's gamepad buttons from the table with `chosen` before them.
std::vector<InputBinding> with_pad_defaults(std::string_view action, std::vector<InputBinding> chosen) {
  // The action must be in the table, as the lookup result is used directly; load_entry() has
  // checked that with rebindable().
  for (const InputBinding& b : default_of(action)->inputs)
    if (b.is_pad()) chosen.push_back(b);
  return chosen;
}

// The parts are views into the text, which must outlive them. Empty parts in the middle are kept,
// but a trailing separator adds none: "a;;b;" yields "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const auto end = text.find(at);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

void warn(const std::string& what) { engine::log::warning("saved \"key_bindings\": " + what); }

// One "action=input,input" of the stored text into the map.
void load_entry(std::string_view entry) {
  const auto eq = entry.find('=');
  const std::string_view action = entry.substr(0, eq);
  if (eq == std::string_view::npos || !rebindable(action)) {
    if (!entry.empty()) warn("\"" + std::string(entry) + "\" names no action; it is skipped");
    return;
  }
  std::vector<InputBinding> chosen;
  for (std::string_view text : split(entry.substr(eq + 1), ',')) {
    const auto input = InputBinding::parse(text);
    // One bad input drops the entire entry, since bind() is reached only after all of them pass.
    // In "reload=key:t,key:f3" the good key goes too, because f3 is reserved.
    if (!input || input->is_pad() || reserved(*input)) {
      warn("\"" + std::string(text) + "\" is not a key or mouse input; " + std::string(action) + " keeps its default");
      return;
    }
    chosen.push_back(*input);
  }
  // Nothing after the equals sign is valid: "reload=" leaves chosen empty, so the action ends up
  // with just its gamepad button x.
  map().bind(std::string(action), with_pad_defaults(action, chosen));
}

}  // namespace

const std::vector<Default>& defaults() {
  static const std::vector<Default> table = {
      {fire, {InputBinding::mouse(0), InputBinding::pad("righttrigger")}},
      {scope, {InputBinding::mouse(1), InputBinding::pad("lefttrigger")}},
      {zoom_in, {InputBinding::wheel(true), InputBinding::key_named("="), InputBinding::pad("rightshoulder")}},
      {zoom_out, {InputBinding::wheel(false), InputBinding::key_named("-"), InputBinding::pad("leftshoulder")}},
      {next_weapon, {InputBinding::key_named("q"), InputBinding::key_named("tab"), InputBinding::pad("y")}},
      {reload, {InputBinding::key_named("r"), InputBinding::pad("x")}},
      {med_kit, {InputBinding::key_named("e"), InputBinding::pad("dpup")}},
      {air_strike, {InputBinding::key_named("g"), InputBinding::pad("dpright")}},
      {hold_breath, {InputBinding::key_named("left shift"), InputBinding::pad("leftstick")}},
      {pause, {InputBinding::key_named("p"), InputBinding::pad("start")}},
      {back, {InputBinding::key_named("escape"), InputBinding::pad("b")}},
  };
  return table;
}

namespace {
engine::ActionMap make_defaults() {
  engine::ActionMap m;
  for (const Default& d : defaults()) m.bind(std::string(d.action), d.inputs);
  return m;
}
}  // namespace

engine::ActionMap& bindings() { return map(); }

void reset_to_defaults() { map() = make_defaults(); }

void load_stored() {
  reset_to_defaults();
  const std::string stored = get(keys::key_bindings);
  for (std::string_view entry : split(stored, ';')) load_entry(entry);
}

std::string stored_text() {
  std::string text;
  for (const Default& d : defaults()) {
    // load_entry() would reject "back", so it is not written. An action left without keys still
    // is, as "reload=", or the next load would give it its default key again.
    if (!rebindable(d.action)) continue;
    std::string inputs;
    for (const InputBinding& b : bindings().inputs(d.action))
      if (!b.is_pad()) inputs += (inputs.empty() ? "" : ",") + b.text();
    text += (text.empty() ? "" : ";") + std::string(d.action) + "=" + inputs;
  }
  return text;
}

void rebind(std::string_view action, const InputBinding& input) {
  if (!rebindable(action) || input.is_pad() || reserved(input)) return;
  // Every action is visited so that the input ends up on one alone. Binding q to reload turns
  // next_weapon from q, tab, pad y into tab, pad y, and reload from r, pad x into q, pad x.
  for (const Default& d : defaults()) {
    std::vector<InputBinding> inputs = bindings().inputs(d.action);
    std::erase(inputs, input);
    if (d.action == action) {
      std::erase_if(inputs, [](const InputBinding& b) { return !b.is_pad(); });
      inputs.insert(inputs.begin(), input);
    }
    map().bind(std::string(d.action), inputs);
  }
  set(keys::key_bindings, stored_text());
}

void reset_stored() {
  reset_to_defaults();
  set(keys::key_bindings, stored_text());
}

bool rebindable(std::string_view action) { return action != back && default_of(action); }

bool reserved(const InputBinding& input) {
  // The names are compared for keys only, so a mouse or wheel input is never reserved.
  static constexpr std::string_view kReserved[] = {"escape", "f3", "f11", "f12"};
  return input.kind == InputBinding::Kind::key &&
         std::find(std::begin(kReserved), std::end(kReserved), input.key) != std::end(kReserved);
}

bool listening() { return g_listening; }
void set_listening(bool listening) { g_listening = listening; }

}  // namespace game::actions
