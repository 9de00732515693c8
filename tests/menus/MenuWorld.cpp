/*
 * The menu scene is put together as JSON text by small functions that nest into one another,
 * written to a file and loaded like a shipped scene. Parts refer to each other as "#id", so an id
 * in one function must match the references in another. The two probes take the place of the
 * receivers of the menu's messages and keep what they get for the tests to read.
 */
#include "menus/MenuWorld.h"

#include "engine/base/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "menus/main_menu_1.h"
#include "player/MouseLook.h"

namespace menu_test {

// The string is the name under which a message reaches the method, so it must equal the name the
// sender uses.
FARSHOT_REGISTER(StoreProbe) { c.handler<&Self::set_prev_panel>("set_prev_panel"); }
FARSHOT_REGISTER(ClickProbe) { c.handler<&Self::Click>("Click"); }

namespace {

// The id and the name are the same, so "#main" in a field and named("main") in a test mean one
// object. The extra text goes in just before the closing brace and must therefore begin with a
// comma.
std::string panel(const std::string& id, bool active = false, const std::string& extra = "") {
  return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "active": )" + (active ? "true" : "false") + extra + "}";
}

// An element of the given width, placed from its parent's left edge.
std::string element(const std::string& id, float x, float width, const std::string& more_components = "",
                    const std::string& children = "") {
  return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "position": [)" + std::to_string(x) +
         R"(, 0, 0], "components": [{"type": "RectTransform", "anchor_min": [0, 0.5], "anchor_max": [0, 0.5],
           "pivot": [0, 0.5], "size": [)" +
         std::to_string(width) + R"(, 80]})" + more_components + R"(], "children": [)" + children + "]}";
}

// Slot p of the level list: its open button and its locked look, 100 units apart.
std::string slot(int p) {
  const std::string n = std::to_string(p);
  // Slot 1 starts at 0 and slot 40 at 3900, ending at 3980, within the content's width of 4000.
  // Both looks share the place, since one replaces the other.
  const float x = 100.f * static_cast<float>(p - 1);
  return element("open_" + n, x, 80, R"(, {"type": "Animator", "controller": "level_button"})") + "," +
         element("locked_" + n, x, 80);
}

// Both reference lists begin with null so that index p is slot p; without it each level would
// drive its neighbour's button.
std::string level_list() {
  std::string slots, open = "null", locked = "null";
  for (int p = 1; p <= 40; ++p) {
    // The comma goes before each slot but the first, as JSON allows none at the end.
    slots += (p > 1 ? "," : "") + slot(p);
    open += ", \"#open_" + std::to_string(p) + "\"";
    locked += ", \"#locked_" + std::to_string(p) + "\"";
  }
  // The viewport is 1000 wide, so about ten of the 40 slots fit in it at a time.
  return R"({"id": "list", "name": "list", "components": [{"type": "level_selection_locking",
      "unlocked_levels": [)" +
         open + R"(], "locked_levels": [)" + locked + R"(]}],
     "children": [{"id": "viewport", "name": "viewport", "components": [
       {"type": "RectTransform", "size": [1000, 100]},
       {"type": "LevelSelectionScroll", "Com1": "#newest", "panel": "#content", "frames": 20}],
      "children": [)" +
         element("newest", 0, 80) + "," + element("content", 0, 4000, "", slots) + "]}]}";
}

// The object is both sender and receiver: its Slider reports a change to the settings component
// beside it, which in turn holds a reference to that same Slider.
std::string slider(const std::string& id, const std::string& component) {
  return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "components": [
      {"type": "Slider", "on_value_changed": [{"target": "#)" +
         id + R"(", "method": "on_slider_change"}]},
      {"type": ")" +
         component + R"(", "sen_slider": "#)" + id + R"("}]})";
}

// The panels under the menu start inactive, so one that a test finds shown was opened by the
// controller. The four mission entries start active instead, and the locking component has to hide
// the wrong ones.
std::string scene() {
  return R"({"objects": [
    {"name": "camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "ClickProbe"}]},
    {"id": "menu", "name": "menu", "components": [{"type": "Canvas"},
      {"type": "main_menu_1", "main_menu_panel": "#main", "setting_menu_panel": "#settings",
       "level_selection_panel": "#levels", "Weapon_Selection": "#weapons", "rate_us_panel": "#rate_us",
       "want_to_rate": "#want_to_rate", "store_panel": "#store", "loading_panel": "#loading"}],
     "children": [)" +
         panel("main") + "," +
         panel("settings", false,
               R"(, "children": [)" + slider("sensitivity", "sensitivity_value") + "," +
                   slider("music", "music_senstivity_value") + "]") +
         "," +
         panel("levels", false,
               R"(, "children": [{"id": "missions", "name": "missions", "components": [{"type": "mission_sel_locking",
                    "mission_unlocked": ["#m0", "#m1"], "mission_locked": ["#m0_locked", "#m1_locked"]}],
                  "children": [)" +
                   panel("m0", true) + "," + panel("m1", true) + "," + panel("m0_locked", true) + "," +
                   panel("m1_locked", true) + "]}, " + level_list() + "]") +
         "," + panel("weapons") + "," + panel("rate_us") + "," + panel("want_to_rate") + "," +
         R"({"id": "store", "name": "store", "tag": "store", "active": false, "components": [{"type": "StoreProbe"}]},)" +
         panel("loading") + "]}]}";
}

}  // namespace

// The base class comes first, as the asset is written into the world it prepares. The controller
// declares the "unlocked" parameter that the level buttons' animators use.
void MenuWorld::SetUp() {
  GameWorld::SetUp();
  write_asset("animators/level_button.json", R"({"parameters": {"unlocked": "bool"},
    "layers": [{"name": "base", "states": [{"name": "still", "length": 1, "loop": true}]}]})");
  game::main_menu_1::mission_no = 0;
}

// These values are static and would otherwise leak into the next test.
void MenuWorld::TearDown() {
  engine::application::clear_quit();
  game::main_menu_1::mission_no = 0;
  game::MouseLook::sensitivity = 1;
  GameWorld::TearDown();
}

// Each call writes a file under a new name, menu1, then menu2, so a second visit is a separate
// scene. The frame that follows lets the menu settle before a test looks at it.
void MenuWorld::open_menu() {
  const std::string name = "menu" + std::to_string(++opened_);
  write_asset("scenes/" + name + ".json", scene());
  engine::scenes().load(name);
  frames(1);
}

engine::Object* MenuWorld::named(const std::string& name) { return engine::world().find_object(name); }

// Returns the first match, or nullptr when there is none. The world keeps ownership, so the
// pointer is good only while the object lives.
engine::Object* MenuWorld::any_named(const std::string& name) {
  for (auto& o : engine::world().objects())
    if (o->name() == name) return o.get();
  return nullptr;
}

// Counts from the last open_menu(), since each scene brings a new probe starting at 0. A menu
// scene must be loaded, as the result of the search is not checked.
int MenuWorld::clicks() { return engine::world().find_component<ClickProbe>()->clicks; }

}  // namespace menu_test
