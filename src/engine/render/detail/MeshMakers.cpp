/*
 * Connects mesh names such as "sphere:16,24" to the code that builds them. Each maker registered
 * with the mesh library receives the whole name, takes the text after the colon, parses or checks
 * it and returns a newly built mesh. Registration runs during static initialisation, through the
 * `registered` constant.
 */
#include "engine/render/detail/MeshMakers.h"

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geometry/MeshLibrary.h"
#include "engine/render/ModelFile.h"
#include "engine/render/Terrain.h"
#include "engine/render/detail/Shapes.h"

namespace engine {
namespace {
// The result is a view into `name` and must not outlive it. A name without a colon gives an empty
// view, which leaves the defaults in force.
std::string_view rest_of(const std::string& name) {
  std::size_t colon = name.find(':');
  return colon == std::string::npos ? std::string_view() : std::string_view(name).substr(colon + 1);
}

// "a,b,..." as whole numbers in [lo, hi]; missing entries keep their defaults.
std::vector<int> whole_numbers(const std::string& name, std::vector<int> values, int lo, int hi) {
  // "sphere:16" with defaults {8, 12} gives {16, 12}. A third number, an empty entry before a
  // comma, or an item not consumed to its end, such as "8x", throws.
  std::string_view text = rest_of(name);
  for (std::size_t i = 0; !text.empty(); ++i) {
    std::size_t comma = text.find(',');
    std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    int v = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
    if (i >= values.size() || ec != std::errc() || end != item.data() + item.size() || v < lo || v > hi)
      throw std::invalid_argument("\"" + name + "\" expects up to " + std::to_string(values.size()) +
                                  " whole numbers from " + std::to_string(lo) + " to " + std::to_string(hi) +
                                  " after the colon");
    values[i] = v;
  }
  return values;
}

using Shape = MeshData (*)(int);
void lathe_maker(const char* prefix, Shape make) {
  MeshLibrary::register_maker(prefix, [make](const std::string& name) {
    return std::make_shared<MeshData>(make(whole_numbers(name, {10}, 3, 64)[0]));
  });
}

[[maybe_unused]] const bool registered = (register_mesh_makers(), true);
}  // namespace

void register_mesh_makers() {
  // Lambdas fit the one-argument Shape pointer, which Shapes::capsule with its second, defaulted
  // parameter would not.
  lathe_maker("cylinder", [](int s) { return Shapes::cylinder(s); });
  lathe_maker("cone", [](int s) { return Shapes::cone(s); });
  lathe_maker("capsule", [](int s) { return Shapes::capsule(s); });
  MeshLibrary::register_maker("sphere", [](const std::string& name) {
    // Both numbers share the lower limit of 2, but Shapes::sphere raises segments to 3, so
    // "sphere:2,2" has three.
    auto v = whole_numbers(name, {8, 12}, 2, 64);
    return std::make_shared<MeshData>(Shapes::sphere(v[0], v[1]));
  });
  MeshLibrary::register_maker("rock", [](const std::string& name) {
    int seed = whole_numbers(name, {1}, 0, 1 << 30)[0];
    return std::make_shared<MeshData>(Shapes::rock(static_cast<std::uint32_t>(seed)));
  });
  MeshLibrary::register_maker("terrain", [](const std::string& name) {
    return std::make_shared<MeshData>(Terrain::build(TerrainParams::parse(rest_of(name))));
  });
  MeshLibrary::register_maker("model", [](const std::string& name) {
    std::string_view model = rest_of(name);
    if (model.empty()) throw std::invalid_argument("\"model:\" expects a model name");
    return std::make_shared<MeshData>(ModelFile::load(std::string(model)));
  });
}

}  // namespace engine
