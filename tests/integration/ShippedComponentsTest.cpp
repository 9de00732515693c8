// Every registered component is reached by the shipped game: a scene or a
// template names it, code makes it for a shipped object, or it is the base
// of one that is. The few left out are named below with their reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/DataNode.h"
#include "engine/scene/ClassInfo.h"
#include "testing/TestWorld.h"

namespace fs = std::filesystem;
using engine::DataNode;

namespace {

// Components the shipped game makes in code for objects the data places.
const std::map<std::string, std::string> kMadeByCode = {
    {"DebrisPiece", "the pieces a DestructibleModel shatters into"},
    {"HingeJoint", "the ragdoll kit's joints of forearms and shins"},
    {"CharacterJoint", "the ragdoll kit's other joints"},
    {"bullet_manager", "the golden bullet's single instance, made on first use"},
    {"ScreenshotKey", "F12 of every windowed run: the executable puts it on an object of its own"},
};

// Components a Part calls optional, unused or without behaviour.
const std::map<std::string, std::string> kLeftOut = {
    {"draw_gizmos", "drawn in the scene editor only; the game has no editor"},
    {"NewBehaviourScript", "no behaviour; a marker only"},
    {"player_start", "no behaviour; a marker only"},
    {"test_enemy_script", "serves only as a test target"},
    {"simple_bullet_mover", "a plain alternative to the golden bullet's own mover, which the golden bullet uses"},
    {"camerarotate", "not driven by touch; which look component a scene uses is the scene's decision (MouseLook)"},
    {"ZoomInOut", "a legacy on-screen texture button; the HUD's zoom buttons call the gun instead"},
    {"MeshCollider", "the mission's scene toner removes every mesh collider; shipped scenes use other colliders"},
    {"change_textures", "soldiers are drawn in flat face colours; their models carry no texture to change"},
    {"texture_no", "relays texture changes to change_textures, which no soldier carries"},
};

// Carries the result of one walk over the shipped data. Keys are component type names as the JSON
// spells them, so they compare directly with ClassInfo names and with the keys of the two tables
// above.
struct Placed {
  std::map<std::string, std::string> first_file;  // class -> file that names it first
};

// Recurses through arrays element by element, and through objects by way of their components and
// then their "children" and "objects" lists. A scalar ends the branch. A component named under
// some other key is not found.
void collect(const DataNode& n, const std::string& file, Placed& placed) {
  if (n.is_array()) {
    for (std::size_t i = 0; i < n.size(); ++i) collect(n.at(i), file, placed);
    return;
  }
  if (!n.is_object()) return;
  if (n.has("components")) {
    DataNode comps = n["components"];
    // emplace does nothing when the class is already a key, so the file visited first stays on
    // record. Entries that are not objects or have no "type" are passed over.
    for (std::size_t i = 0; i < comps.size(); ++i)
      if (comps.at(i).is_object() && comps.at(i).has("type"))
        placed.first_file.emplace(comps.at(i)["type"].as_string(), file);
  }
  for (const char* list : {"children", "objects"})
    if (n.has(list)) collect(n[list], file, placed);
}

Placed shipped() {
  Placed placed;
  // Scenes are read before templates, so a class found in both is reported under a scene. Within a
  // folder directory_iterator promises no order, so the reported file may differ between machines
  // while the test's verdict does not.
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : fs::directory_iterator(testing_support::repo_assets() / folder)) {
      if (entry.path().extension() != ".json" || entry.path().filename() == "build.json") continue;
      auto doc = engine::DataDocument::load(entry.path().string());
      collect(doc->root(), std::string(folder) + "/" + entry.path().filename().string(), placed);
    }
  return placed;
}

}  // namespace

TEST(ShippedComponents, EveryComponentIsPlacedInTheShippedGame) {
  const Placed placed = shipped();
  std::vector<const engine::ClassInfo*> classes = engine::ClassRegistry::all();
  std::sort(classes.begin(), classes.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
  // Gives the derived class that comes first by name, as the list is sorted by now, or an empty
  // string. A derived class counts when a file places it or kMadeByCode lists it; one that is
  // merely in kLeftOut does not vouch for its base.
  auto base_of_placed = [&](const engine::ClassInfo& base) -> std::string {
    for (const auto* c : classes)
      if (c != &base && c->is_a(base) && (placed.first_file.count(c->name()) || kMadeByCode.count(c->name())))
        return c->name();
    return {};
  };
  std::cout << "component -> where the shipped game has it\n";
  // Classes the test programs register for themselves are never shipped.
  const std::string tests_folder = fs::path(__FILE__).parent_path().parent_path().string() + "/";
  for (const auto* c : classes) {
    const std::string& name = c->name();
    // The prefix is this source's path with two levels taken off, plus a slash so that a sibling
    // folder whose name merely starts with "tests" does not match. Both paths must be spelled the
    // same way for the comparison to work.
    if (std::string_view(c->source()).starts_with(tests_folder)) continue;
    std::string where;
    if (auto it = placed.first_file.find(name); it != placed.first_file.end())
      where = it->second;
    else if (auto made = kMadeByCode.find(name); made != kMadeByCode.end())
      where = "made by code: " + made->second;
    else if (std::string derived = base_of_placed(*c); !derived.empty())
      where = "base of " + derived;
    // Looked up after the search, so that an entry goes stale loudly: once a scene places the
    // class, the expectation below fails. The reason then replaces the empty result, which lets
    // the final check pass.
    auto left_out = kLeftOut.find(name);
    if (left_out != kLeftOut.end()) {
      EXPECT_TRUE(where.empty()) << name << " is left out as \"" << left_out->second << "\" but is placed: " << where;
      where = "left out: " + left_out->second;
    }
    EXPECT_FALSE(where.empty()) << name << " is registered but no shipped scene or template places it";
    std::cout << "  " << name << " -> " << where << "\n";
  }
  // Checks the other direction: a class that is renamed or removed must leave kLeftOut too.
  for (const auto& [name, reason] : kLeftOut) EXPECT_TRUE(engine::ClassRegistry::find(name)) << name;
}
